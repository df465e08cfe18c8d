# The link checks of tools/test-windows, which sources this file and calls
# them once the Wine prefix is made: the About box's link colours as read from
# Wine's registry, and the mail and web launchers through Wine's registry and
# shell, each against the recorder program. They use what the script has set
# up: step and fail (tools/checks.sh), wine, reg and key_exists, and $tools,
# the folder of the built test programs (link_driver.exe,
# record_command_line.exe).

check_link_colours() {
  step "Link colours from Wine's registry"
  browser='HKCU\Software\Microsoft\Internet Explorer'
  settings="$browser\\Settings"
  expect_settings() {
    local what=$1 expected=$2 actual
    actual=$(wine "$tools/link_driver.exe" settings </dev/null) || true
    if [[ $actual == "$expected" ]]; then
      echo "ok: $what"
    else
      fail "$what: got"$'\n'"$actual"$'\n'"expected"$'\n'"$expected"
    fi
  }
  defaults=$'Anchor Color=0,0,255\nAnchor Color Hover=255,0,0\nAnchor Color Visited=255,0,255\nUse Anchor Hover Color=no'

  if key_exists "$browser"; then reg delete "$browser" /f; fi
  expect_settings "no browser key: the defaults" "$defaults"
  if key_exists "$browser"; then
    echo "ok: the browser key was created"
    if key_exists "$settings"; then fail "the Settings subkey must not be created"; fi
  else
    fail "the browser key was not created"
  fi

  reg add "$settings" /f
  expect_settings "empty Settings key: the defaults" "$defaults"

  reg add "$settings" /v "Anchor Color" /t REG_SZ /d "10,20,30" /f
  reg add "$settings" /v "Anchor Color Hover" /t REG_SZ /d "40,50,60" /f
  reg add "$settings" /v "Anchor Color Visited" /t REG_EXPAND_SZ /d "70,80,90" /f
  reg add "$settings" /v "Use Anchor Hover Color" /t REG_SZ /d "yes" /f
  expect_settings "all four values" \
    $'Anchor Color=10,20,30\nAnchor Color Hover=40,50,60\nAnchor Color Visited=70,80,90\nUse Anchor Hover Color=yes'

  # Mended: a value that is not text stands for a missing one; an empty text stays.
  reg add "$settings" /v "Anchor Color" /t REG_DWORD /d 255 /f
  reg add "$settings" /v "Anchor Color Hover" /t REG_BINARY /d 3235352c302c30 /f
  reg add "$settings" /v "Use Anchor Hover Color" /t REG_SZ /d "" /f
  expect_settings "values that are not text, and an empty text" \
    $'Anchor Color=0,0,255\nAnchor Color Hover=255,0,0\nAnchor Color Visited=70,80,90\nUse Anchor Hover Color='
}

check_link_launchers() {
  step "Mail and web links through Wine's registry and shell"
  recorder=$(winepath -w "$tools/record_command_line.exe" 2>/dev/null)
  record=$tools/record_command_line.txt
  # Opens TEXT as a label's click does, then waits for the recorder's file.
  open_link() {
    rm -f "$record"
    wine "$tools/link_driver.exe" open "$1" </dev/null
    for _ in $(seq 50); do
      [[ -f $record ]] && return 0
      sleep 0.1
    done
    return 1
  }
  expect_run() {
    local what=$1 address=$2 expected=$3
    if ! open_link "$address"; then
      fail "$what: the handler did not run"
    elif [[ $(cat "$record") != "$expected" ]]; then
      fail "$what: the handler got"$'\n'"$(cat "$record")"$'\n'"expected"$'\n'"$expected"
    else
      echo "ok: $what"
    fi
  }
  expect_no_run() {
    local what=$1 address=$2
    if open_link "$address"; then
      fail "$what: a handler ran:"$'\n'"$(cat "$record")"
    else
      echo "ok: $what"
    fi
  }

  mail='mailto\shell\open\command'
  reg add "HKCR\\$mail" /ve /d "\"$recorder\" \"%1\"" /f
  expect_run "mail: the quoted placeholder goes, the bare address follows" "someone@example.com" \
    "\"$recorder\" someone@example.com"$'\n'"someone@example.com"
  # ソ and 表 end in 0x5C. The wave dash, which Windows' own table does not
  # encode, becomes 0x81 0x60, and Windows reads that back as U+FF5E.
  expect_run "mail: a Japanese address reaches the handler whole" 'ソフト表〜@example.jp' \
    "\"$recorder\" ソフト表～@example.jp"$'\n'"ソフト表～@example.jp"
  reg add "HKCR\\$mail" /ve /d "\"$recorder\" /m %1" /f
  expect_run "mail: a bare %1 goes with the blank before it" "someone@example.com" \
    "\"$recorder\" /m someone@example.com"$'\n'"/m"$'\n'"someone@example.com"
  reg add "HKCR\\$mail" /ve /d "\"$recorder\" /mailurl:%1" /f
  expect_run "mail: the byte before %1 goes even when it is no blank" "someone@example.com" \
    "\"$recorder\" /mailurl someone@example.com"$'\n'"/mailurl"$'\n'"someone@example.com"
  reg add "HKCR\\$mail" /ve /d "\"$recorder\"" /f
  expect_run "mail: a command without a placeholder gets the address appended" "someone@example.com" \
    "\"$recorder\" someone@example.com"$'\n'"someone@example.com"

  web='http://example.com/a?b=c&d=%20'
  # The shell substitutes the placeholder itself and keeps its quotes.
  reg add 'HKCR\http\shell\open\command' /ve /d "\"$recorder\" --web \"%1\"" /f
  expect_run "web: through ShellExecuteA to the http handler" "$web" \
    "\"$recorder\" --web \"$web\""$'\n'"--web"$'\n'"$web"
  expect_run "web: a Japanese address reaches the handler whole" 'http://example.jp/曲名ソ表〜' \
    "\"$recorder\" --web \"http://example.jp/曲名ソ表～\""$'\n'"--web"$'\n'"http://example.jp/曲名ソ表～"

  # With no http handler the shell fails, and the ".htm" class's command runs.
  reg delete 'HKCR\http' /f
  reg add 'HKCR\.htm' /ve /d "VelkaroTest.Page" /f
  reg add 'HKCR\VelkaroTest.Page\shell\open\command' /ve /d "\"$recorder\" --page \"%1\"" /f
  expect_run "web: the .htm handler's command when the shell fails" "$web" \
    "\"$recorder\" --page $web"$'\n'"--page"$'\n'"$web"

  reg delete 'HKCR\VelkaroTest.Page' /f
  expect_no_run "web: nothing runs when the .htm class has no command" "$web"
  # A 260-byte buffer holds a command of 259 bytes; a longer one would run cut off.
  # x's that make the command below N bytes long.
  filler() { printf "%$(($1 - ${#recorder} - 9))s" '' | tr ' ' x; }
  reg add "HKCR\\$mail" /ve /d "\"$recorder\" /$(filler 259) \"%1\"" /f
  expect_run "mail: a command of 259 bytes runs" "someone@example.com" \
    "\"$recorder\" /$(filler 259) someone@example.com"$'\n'"/$(filler 259)"$'\n'"someone@example.com"
  reg add "HKCR\\$mail" /ve /d "\"$recorder\" /$(filler 260) \"%1\"" /f
  expect_no_run "mail: a command of 260 bytes, too long for the buffer, is not run" "someone@example.com"
  reg delete 'HKCR\mailto' /f
  expect_no_run "mail: nothing runs with no mail handler" "someone@example.com"
}
