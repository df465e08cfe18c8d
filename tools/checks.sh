# Sourced by the scripts that run a list of checks (tools/test-windows,
# tools/test-package), so that a failed check is counted and the next one
# still runs. step NAME heads a check; fail WHAT reports and counts a failure;
# as_root runs a command as root, through sudo unless the script is root;
# end_checks WHAT ends the script with the count, and status 1 after a failure.
failures=0

step() { printf '\n== %s\n' "$*"; }

fail() {
  printf 'FAIL: %s\n' "$*"
  failures=$((failures + 1))
}

as_root() { if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi; }

end_checks() {
  if ((failures)); then
    echo "$1 checks: $failures failed"
    exit 1
  fi
  echo "$1 checks: all passed"
}
