# Sourced by the end-to-end tests: checks their tools (exit 77, CTest's skip,
# when one is missing), starts an X server of their own on a free display and
# gives them a home of their own, so nothing of the user's is read or written.
# Sets work (a temporary folder, removed at exit) and pids (ended at exit),
# and defines fail and start_program.
# Usage: source x_session.sh TOOL...
for tool in Xvfb "$@"; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xvfb.sh"
if ! start_xvfb "$work"; then
  pids+=("$xvfb_pid")
  fail "no X server"
fi
pids+=("$xvfb_pid")

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# No language named: the program's Japanese default, whatever the caller's.
export QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_ALL=C.UTF-8
unset QT_QPA_PLATFORMTHEME LANGUAGE

# Starts the program at $1; sets app (its process) and window (its main window).
start_program() {
  "$1" >"$work/velkaro.log" 2>&1 &
  app=$!
  pids+=("$app")
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Velkaro$' | head -n1) ||
    fail "no window: $(cat "$work/velkaro.log")"
}
