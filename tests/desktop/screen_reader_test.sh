#!/usr/bin/env bash
# The real program under a screen reader's eyes: a virtual X display, a D-Bus session with the AT-SPI bus
# and registry, the program with its accessibility bridge on, and screen_reader_session.py reading the
# accessible tree and the events a screen reader hears while it plays a session by keys.
set -euo pipefail
program=$1
session=$(dirname "$0")/screen_reader_session.py
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/inside.sh" <<'INSIDE'
set -u
program=$1; session=$2; work=$3
# The bus launcher starts the accessibility bus and its registry; both go when this session's bus goes.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
launcher=$!
cleanup() {
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  kill "$launcher" 2>/dev/null; wait "$launcher" 2>/dev/null
  return 0
}
trap cleanup EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0 XDG_RUNTIME_DIR=$work
# A session that hangs is played once more on a fresh start of the program; a session that fails is not. Now
# and then (about one run in fifteen here) the focus events of the keys stop reaching the session and it
# waits for them to its time limit, printing where it waited.
for attempt in 1 2; do
  "$program" >"$work/program.log" 2>&1 &
  pid=$!
  status=0
  timeout 60 /usr/bin/python3 "$session" --pid "$pid" || status=$?
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"; echo "the program ended during the session, status $?"; pid=""; status=1
  fi
  if [ "$status" -ne 0 ]; then echo "--- program log"; cat "$work/program.log"; fi
  [ "$status" -eq 124 ] && [ "$attempt" -eq 1 ] || break
  echo "--- the session hung; once more on a fresh start"
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; pid=""
done
exit $status
INSIDE

XDG_RUNTIME_DIR=$work timeout 140 xvfb-run -a -s "-screen 0 1280x1024x24" \
  dbus-run-session -- bash "$work/inside.sh" "$program" "$session" "$work"
