# Sourced by the scripts and end-to-end tests that need an X server of their
# own. start_xvfb DIR [SCREEN] starts Xvfb on a free display (it picks one
# itself and reports its number), sets xvfb_pid at once so the caller can end
# it, waits for it and exports DISPLAY; it returns 1, with Xvfb's own words,
# when the server does not come up. DIR keeps the display number and log.
# -noreset: by default the server resets when its last client leaves, and a
# client connecting just then (a window manager's probe disconnects) is refused.
start_xvfb() {
  local dir=$1 screen=${2:-1024x768x24}
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do [[ -s $dir/display ]] && break; sleep 0.1; done
  if [[ ! -s $dir/display ]]; then
    echo "Xvfb did not start: $(cat "$dir/xvfb.log")" >&2
    return 1
  fi
  export DISPLAY=":$(cat "$dir/display")"
}
