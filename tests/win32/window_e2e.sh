#!/bin/bash
# Drives the real velkaro.exe under Wine in an X server, with real keys and
# clicks (xdotool), the real X clipboard (xclip) reaching Wine's, and the
# real save dialog: a Japanese list pasted, the disc title and artist typed,
# converted, saved by typing a Z:\ path; the file must be the Linux
# converter's byte for byte. Then the About box opens and closes, and the
# program quits from its menu. Also times the start to a shown window beside
# a minimal Win32 window.
# Usage: window_e2e.sh VELKARO.EXE MINIMAL_WINDOW.EXE LINUX-VELKARO-CONVERT
# Environment: DISPLAY (an X server without window manager), WINEPREFIX (set
# up by tools/test-windows, with "Managed"="N"), WINE (the wine64 loader).
set -euo pipefail
velkaro=$1
minimal=$2
convert=$3
wine=${WINE:-/usr/lib/wine/wine64}

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts $1 and waits for a visible window named $2: sets window, app and
# seconds (from the start to the shown window).
start_window() {
  local started
  started=$(date +%s.%N)
  "$wine" "$1" >"$work/wine.log" 2>&1 &
  app=$!
  pids+=("$app")
  # Polled finely: search --sync looks only every half second.
  window=
  for _ in $(seq 1500); do
    window=$(xdotool search --onlyvisible --name "$2" 2>/dev/null | head -n1) && [[ -n $window ]] && break
    sleep 0.02
  done
  [[ -n $window ]] || return 1
  seconds=$(awk -v from="$started" -v to="$(date +%s.%N)" 'BEGIN { printf "%.2f", to - from }')
}

# The yardstick first, with the Wine server already running as it is for the
# rest; the first window of a run pays for Wine's set-up, so it is not timed.
for round in warm-up timed; do
  start_window "$minimal" '^Minimal$' || fail "the minimal window did not show ($round)"
  yard_seconds=$seconds
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
done

printf '1. 夜明け / 歌手\r\n2. Ｆｉｎａｌｅ〜 / ゲスト\r\n\r\n4. ソ表 / Band\r\n' >"$work/list.txt"
xclip -quiet -selection clipboard -t UTF8_STRING -i "$work/list.txt" >/dev/null 2>&1 &
pids+=($!)

start_window "$velkaro" '^Velkaro$' || fail "velkaro.exe showed no window: $(cat "$work/wine.log")"
echo "start to shown window: velkaro.exe ${seconds}s, a minimal Win32 window ${yard_seconds}s"
xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"
# The X window holds Wine's own frame: 3 pixels of border, then the caption
# and the menu bar above the 626 x 527 client area.
border=$(((WIDTH - 626) / 2))
top=$((HEIGHT - 527 - border))
click() {
  xdotool mousemove --window "$window" $((border + $1)) $((top + $2)) click 1
  sleep 0.3
}

# The input box has the focus at start.
xdotool key ctrl+v
sleep 0.5
click $((128 + 100)) $((8 + 10))   # TitleEdit
xdotool type --delay 50 'Best'
click $((128 + 100)) $((32 + 10))  # ArtistEdit
xdotool type --delay 50 'Band'
click $((272 + 40)) $((488 + 16))  # ConvertButton
click $((496 + 57)) $((488 + 16))  # BitBtn1: the save dialog
sleep 1
target=$work/saved.txt
xdotool type --delay 30 "Z:${target//\//\\}"
xdotool key Return
for _ in $(seq 50); do [[ -s $target ]] && break; sleep 0.1; done
[[ -s $target ]] || fail "nothing was saved"

"$convert" -t Best -a Band -o "$work/linux.txt" "$work/list.txt"
cmp "$work/linux.txt" "$target" || fail "velkaro.exe saved other bytes than the Linux converter"
echo "ok: saved $(wc -c <"$target") bytes, as the Linux build writes them"

# Help menu, About: the box shows; Enter closes it.
xdotool windowfocus --sync "$window"
xdotool key alt+h
sleep 0.3
xdotool key a
about=$(timeout 10 xdotool search --sync --onlyvisible --name '^VELKAROについて$' | head -n1) || fail "no About box"
sleep 0.3
xdotool key Return
for _ in $(seq 30); do
  xdotool search --onlyvisible --name '^VELKAROについて$' >/dev/null 2>&1 || break
  sleep 0.1
done
if xdotool search --onlyvisible --name '^VELKAROについて$' >/dev/null 2>&1; then fail "the About box stayed open"; fi
echo "ok: the About box ($about) opened and closed"

# File menu, End: the program ends without a question.
xdotool windowfocus --sync "$window"
xdotool key F10 Return
sleep 0.3
xdotool key e
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then fail "velkaro.exe did not end from its menu"; fi
echo "ok: quit from the menu"
