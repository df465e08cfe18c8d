#!/bin/bash
# Drives the real program in its own X server where nothing owns the
# clipboard or the primary selection (the program that copied has ended, no
# clipboard manager runs): every way of pasting, in every box, must leave the
# program running and paste nothing; the paste button still clears the input.
# Usage: empty_clipboard_e2e.sh PATH-TO-VELKARO
set -euo pipefail
velkaro=$1
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh" xdotool xclip

start_program "$velkaro"
xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"
menu=$((HEIGHT - 527))

# Client coordinates below the menu bar.
at() { xdotool mousemove --window "$window" --sync "$1" $((menu + $2)) "${@:3}"; }
alive() { kill -0 "$app" 2>/dev/null || fail "the program ended after $1: $(cat "$work/velkaro.log")"; }

# Copies through xclip, whose owner ends once the copy has been read: the
# clipboard is left with no owner, as when the copying program has closed.
orphan_clipboard() {
  printf 'gone' | xclip -quiet -selection clipboard -i -loops 1 >/dev/null 2>&1 &
  sleep 0.3
  xclip -o -selection clipboard >/dev/null
  wait $!
}
clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }

orphan_clipboard
[[ -z $(clipboard) ]] || fail "the clipboard still has an owner"

at 156 320 click 1 && xdotool type --delay 20 'abc'    # BeforeMemo
xdotool key ctrl+v && sleep 0.3 && alive "Ctrl+V in the input box"
at 156 320 click 2 && sleep 0.3 && alive "a middle click in the input box"
at 468 320 click 1 && xdotool key ctrl+v && sleep 0.3 && alive "Ctrl+V in the result box"
at 468 320 click 2 && sleep 0.3 && alive "a middle click in the result box"
at 372 18 click 1 && xdotool key ctrl+v && sleep 0.3 && alive "Ctrl+V in the title"

# Nothing was pasted: the input box holds what was typed, copied out whole.
at 156 320 click 1 && xdotool key ctrl+a ctrl+c && sleep 0.3
[[ $(clipboard) == abc ]] || fail "the input box holds '$(clipboard)', not 'abc'"

# The paste button with no owner again clears the box and pastes nothing:
# copying from the empty box then copies nothing.
orphan_clipboard
[[ -z $(clipboard) ]] || fail "the clipboard still has an owner: '$(clipboard)'"
at 148 504 click 1 && sleep 0.3 && alive "the paste button"
at 156 320 click 1 && xdotool key ctrl+a ctrl+c && sleep 0.3
[[ -z $(clipboard) ]] || fail "the paste button left '$(clipboard)' in the input box"

kill "$app"
echo "PASS: pastes from a clipboard with no owner paste nothing, and the program runs on"
