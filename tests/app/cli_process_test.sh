#!/usr/bin/env bash
# The command line as a process: output that cannot be written, scripts that cannot be read, and the
# memory of a script that is one endless line.
set -uo pipefail
bin=$1
source "$(dirname "$0")/../shell_checks.sh"

# expect STATUS MESSAGE -- COMMAND...: the status, and MESSAGE within its stderr.
expect() {
  local status=$1 message=$2
  shift 3
  "$@" 2>"$work/err"
  local got=$?
  [ "$got" -eq "$status" ] || fail "$* exited $got, not $status: $(cat "$work/err")"
  [ -z "$message" ] || grep -qF -- "$message" "$work/err" || fail "$* said '$(cat "$work/err")', not '$message'"
}

lost="the output could not be written"
expect 1 "$lost" -- sh -c '"$0" catalogue >/dev/full' "$bin"
expect 1 "$lost" -- sh -c '"$0" --version >/dev/full' "$bin"
expect 1 "$lost" -- sh -c '"$0" ladder --scale 1 --rank 6 >&-' "$bin"
expect 1 "$lost" -- sh -c 'echo print | "$0" script >&-' "$bin"
expect 1 "$lost" -- sh -c 'echo print | "$0" script >/dev/full' "$bin"
# Nothing to write and nothing lost: a closed stdout is no failure then.
expect 0 "" -- sh -c 'printf "# nothing\n" | "$0" script >&-' "$bin"

expect 2 "cannot read the script '$work': Is a directory" -- "$bin" script "$work"
expect 2 "cannot read the standard input: Is a directory" -- sh -c '"$0" script <"$1"' "$bin" "$work"

# An endless line: refused once, and memory stays where it was while the reading goes on.
"$bin" script /dev/zero 2>"$work/zero.err" &
pid=$!
sleep 1
early=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
sleep 1.5
late=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
kill "$pid"
wait "$pid" 2>/dev/null
[ -n "$early" ] && [ -n "$late" ] || fail "script /dev/zero ended by itself"
if [ -n "$early" ] && [ -n "$late" ]; then
  [ $((late - early)) -lt 16384 ] || fail "script /dev/zero grew from $early kB to $late kB"
  [ "$late" -lt 262144 ] || fail "script /dev/zero holds $late kB"
fi
grep -qx $'error\t1\tthe line is longer than 1048576 bytes (1 MiB) and is not run' "$work/zero.err" ||
  fail "script /dev/zero said '$(cat "$work/zero.err")'"

finish "process checks"
