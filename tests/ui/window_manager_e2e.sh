#!/bin/bash
# Drives the real program under a real window manager (openbox) in its own X
# server, by keyboard only: the main window keeps its designed client area,
# Enter presses the focused buttons, the save dialog is captioned in Japanese,
# Alt alone and F10 reach the menus, and the About box comes up at its
# designed place with its designed outer size at once, frame included.
# Usage: window_manager_e2e.sh PATH-TO-VELKARO
set -euo pipefail
velkaro=$1
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh" openbox xdotool xprop xwininfo xev

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "openbox did not start: $(cat "$work/openbox.log")"

# Every window the manager configures, to see the About box's frame never change size.
xev -root -event substructure >"$work/xev.log" 2>&1 &
pids+=($!)

start_program "$velkaro"
xdotool windowactivate --sync "$window"

# Sets X, Y (the inside's top left on the screen), WIDTH, HEIGHT and the
# frame's LEFT, RIGHT, TOP, BOTTOM of a window.
measure() {
  local info extents
  info=$(xwininfo -id "$1")
  X=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  Y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
  WIDTH=$(awk '/Width:/ {print $NF}' <<<"$info")
  HEIGHT=$(awk '/Height:/ {print $NF}' <<<"$info")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS)
  [[ $extents =~ =\ ([0-9]+),\ ([0-9]+),\ ([0-9]+),\ ([0-9]+) ]] || fail "no frame extents: $extents"
  LEFT=${BASH_REMATCH[1]} RIGHT=${BASH_REMATCH[2]} TOP=${BASH_REMATCH[3]} BOTTOM=${BASH_REMATCH[4]}
}

measure "$window"
((TOP > 0)) || fail "the main window has no title bar"
[[ $WIDTH -eq 626 ]] || fail "client width $WIDTH"
menu=$((HEIGHT - 527))
((menu > 10 && menu < 40)) || fail "client height $HEIGHT: menu bar height $menu"

# Focus starts in the input box; two tabs reach the convert button, whose
# Enter fills the result box. Four more reach the save button: its Enter
# brings up the save dialog, which an empty result box would not.
xdotool key --delay 100 Tab Tab Return Tab Tab Tab Tab Return
dialog=$(timeout 20 xdotool search --sync --onlyvisible --name '^名前を付けて保存$' | head -n1) ||
  fail "no save dialog captioned in Japanese: $(xdotool search --onlyvisible --name . getwindowname %@ 2>&1)"
xdotool windowactivate --sync "$dialog"
xdotool key Escape
for _ in $(seq 50); do xdotool search --onlyvisible --name '^名前を付けて保存$' >/dev/null || break; sleep 0.1; done
xdotool windowactivate --sync "$window"

# Alt alone enters the menu bar at "ファイル"; Right twice, past "編集(&E)",
# to "ヘルプ(&H)", Down opens it at its one item, Return chooses the About box.
xdotool key --delay 200 alt Right Right Down Return
about=$(timeout 20 xdotool search --sync --onlyvisible --name '^VELKAROについて$' | head -n1) ||
  fail "no About box: $(xdotool search --onlyvisible --name . getwindowname %@ 2>&1)"
# openbox maps the box before it has placed it, and a busy machine can take
# a while: wait for the place, up to 10 s. The sizes the frame took, below,
# still show any jump.
for _ in $(seq 100); do
  if xprop -id "$about" _NET_FRAME_EXTENTS | grep -q '='; then
    measure "$about"
    outer="$((X - LEFT)),$((Y - TOP)) $((WIDTH + LEFT + RIGHT))x$((HEIGHT + TOP + BOTTOM))"
    [[ $outer == "201,133 367x313" ]] && break
  fi
  sleep 0.1
done
measure "$about"
outer="$((X - LEFT)),$((Y - TOP)) $((WIDTH + LEFT + RIGHT))x$((HEIGHT + TOP + BOTTOM))"
[[ $outer == "201,133 367x313" ]] ||
  fail "About box at $outer, frame included (inside ${WIDTH}x$HEIGHT, frame $LEFT $RIGHT $TOP $BOTTOM)"
frame=$(xwininfo -tree -id "$about" | awk '/Parent window id/ {print $4}')
# The frame window is made 1 × 1 and then given its size; any other size
# before the right one would have shown as a jump.
sizes=$(grep -A2 '^ConfigureNotify' "$work/xev.log" | grep -F "window $frame," |
  grep -oE 'width [0-9]+, height [0-9]+' | grep -v 'width 1, height 1' | sort -u)
[[ $sizes == "width 367, height 313" ]] || fail "the About box's frame took the sizes: $sizes"
# Enter presses its OK button.
xdotool key Return
for _ in $(seq 50); do xdotool search --onlyvisible --name '^VELKAROについて$' >/dev/null || break; sleep 0.1; done
xdotool search --onlyvisible --name '^VELKAROについて$' >/dev/null && fail "Enter left the About box open"

# F10 opens "ファイル"; its third item ends the program.
xdotool windowactivate --sync "$window"
xdotool key --delay 200 F10 Down Down Down Return
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "F10, Down, Down, Down, Return did not end the program"
status=0
wait "$app" || status=$?
((status == 0)) || fail "the program ended with status $status: $(cat "$work/velkaro.log")"
echo "PASS: the windows keep their designed sizes under openbox, and the keyboard reaches every command"
