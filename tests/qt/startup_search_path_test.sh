#!/usr/bin/env bash
# Where the program looks for its libraries: never in the current folder (a run path entry that is empty, as
# CMake leaves at the end of a build tree's run path, is taken for it, so that every library the program
# needs was first looked for in whatever folder it was started from), and its print module lies where the
# program looks for it, at the installed place relative to itself.
set -euo pipefail
program=$1
module_from_program=$2
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

mkdir "$logs/started_here"
(cd "$logs/started_here" &&
  QT_QPA_PLATFORM=offscreen ZANBARUD_QUIT_AFTER_PAINT=1 LD_DEBUG=libs LD_DEBUG_OUTPUT="$logs/ld" "$program")
cat "$logs"/ld.* >"$logs/all"
grep -q "trying file=/" "$logs/all" || { echo "the loader's log names no library it looked for"; exit 1; }
if grep -q "trying file=[^/]" "$logs/all"; then
  echo "the program looks for libraries in the current folder:"
  grep -m 3 "trying file=[^/]" "$logs/all"
  exit 1
fi
module="$(dirname "$program")/$module_from_program/zanbarud_print.so"
[ -f "$module" ] || { echo "no print module at $module, where the program looks for it"; exit 1; }
echo "the program looks for no library in the current folder, and finds its print module"
