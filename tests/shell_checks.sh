# Sourced by the shell tests: a scratch folder $work removed at exit, fail MESSAGE to note a failed check
# and go on, and finish NAME to end with status 1 when any check failed.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

finish() {
  [ "$failures" -eq 0 ] || exit 1
  echo "$1 ok"
}
