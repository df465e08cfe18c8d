#!/bin/bash
# Drives the real program in its own X server: a Japanese track list on the X
# clipboard, the paste and convert buttons, the Japanese block, the disc
# title and artist typed in, and a save through the real dialog with a name
# typed without extension. The saved file is checked byte for byte, and so is
# the same file opened again with Ctrl+O, converted and saved once more.
# Usage: main_window_e2e.sh PATH-TO-VELKARO
set -euo pipefail
velkaro=$1
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh" xdotool xclip

printf '1. 夜明け / 歌手\r\n2. \xe3\x80\x9c終曲\xe3\x80\x9c /\xe3\x80\x80ゲスト\n' >"$work/list.txt"
xclip -quiet -selection clipboard -t UTF8_STRING -i "$work/list.txt" >/dev/null 2>&1 &
pids+=($!)

start_program "$velkaro"
xdotool windowfocus --sync "$window"

eval "$(xdotool getwindowgeometry --shell "$window")"
[[ $WIDTH -eq 626 ]] || fail "client width $WIDTH"
menu=$((HEIGHT - 527))
((menu > 10 && menu < 40)) || fail "menu bar height $menu"

# Clicks at the middle of a control, in client coordinates below the menu bar.
click() {
  xdotool mousemove --window "$window" --sync "$1" $((menu + $2)) click 1
  sleep 0.3
}

click 148 504                 # BitBtn2: paste
click 372 18 && xdotool type --delay 20 'Best'    # TitleEdit
click 372 42 && xdotool type --delay 20 'Band'    # ArtistEdit
click 482 112                 # the second item of LanguageRadioGroup
click 312 504                 # ConvertButton
click 553 504                 # BitBtn1: save

# Qt's own texts are in Japanese too: the C locale names no language.
dialog=$(timeout 20 xdotool search --sync --onlyvisible --name '^名前を付けて保存$' | head -n1) ||
  fail "no save dialog captioned in Japanese: $(xdotool search --onlyvisible --name . getwindowname %@ 2>&1)"
xdotool windowfocus --sync "$dialog"
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 10 "$work/result"
xdotool key Return

saved=$work/result.txt
for _ in $(seq 100); do [[ -s $saved ]] && break; sleep 0.1; done
[[ -s $saved ]] || fail "nothing saved; files: $(ls "$work")"

expected=$work/expected.txt
printf '[JP]\r\n00M=Best\r\n00A=Band\r\n01M=\x96\xe9\x96\xbe\x82\xaf\r\n01A=\x89\xcc\x8e\xe8\r\n02M=\x81\x60\x8f\x49\x8b\xc8\x81\x60\r\n02A=\x83\x51\x83\x58\x83\x67\r\n' >"$expected"
if ! cmp "$saved" "$expected"; then
  echo "saved:" >&2; od -An -c "$saved" >&2
  fail "the saved file differs"
fi

# The saved file opened again with Ctrl+O through the real dialog, after the
# block was switched: converting and saving it gives the same bytes.
click 360 112                 # the first item of LanguageRadioGroup
xdotool key ctrl+o
opener=$(timeout 20 xdotool search --sync --onlyvisible --name '^(開く|Open)$' | head -n1) ||
  fail "no open dialog: $(xdotool search --onlyvisible --name . getwindowname %@ 2>&1)"
xdotool windowfocus --sync "$opener"
sleep 0.5
xdotool type --delay 10 "$saved"
xdotool key Return
for _ in $(seq 50); do xdotool search --onlyvisible --name '^(開く|Open)$' >/dev/null || break; sleep 0.1; done
xdotool windowfocus --sync "$window"
click 312 504                 # ConvertButton
click 553 504                 # BitBtn1: save
dialog=$(timeout 20 xdotool search --sync --onlyvisible --name '^名前を付けて保存$' | head -n1) || fail "no second save dialog"
xdotool windowfocus --sync "$dialog"
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 10 "$work/again"
xdotool key Return
again=$work/again.txt
for _ in $(seq 100); do [[ -s $again ]] && break; sleep 0.1; done
if ! cmp "$again" "$expected"; then
  echo "saved after opening:" >&2; od -An -c "$again" >&2 || true
  fail "the file opened and saved again differs"
fi

# The File menu's end command closes the program, which leaves nothing behind.
# A slow build (sanitizers) may take a while to open the menu, and to end.
for _ in 1 2 3; do
  xdotool mousemove --window "$window" --sync 25 $((menu / 2)) click 1
  sleep 1
  xdotool key e
  for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app" 2>/dev/null || break
done
if kill -0 "$app" 2>/dev/null; then fail "the program did not end"; fi
status=0
wait "$app" || status=$?
((status == 0)) || fail "the program ended with status $status: $(cat "$work/velkaro.log")"
left=$(find "$HOME" -type f)
[[ -z $left ]] || fail "files left in the home directory: $left"
echo "PASS: the saved file holds the expected bytes, opened and saved again too, and the program ended leaving nothing"
