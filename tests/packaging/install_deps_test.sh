#!/usr/bin/env bash
# The set-up asks for what a task needs and no more, and says what is needed where it cannot install:
# on a machine without apt, and offline.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
deps=$root/scripts/install-deps
source "$root/tests/shell_checks.sh"

# has GROUP PACKAGE... / lacks GROUP PACKAGE...
has() {
  local group=$1 p
  shift
  for p in "$@"; do grep -qx -- "$p" <<<"$("$deps" --list "$group")" || fail "$group lacks $p"; done
}
lacks() {
  local group=$1 p
  shift
  for p in "$@"; do ! grep -qx -- "$p" <<<"$("$deps" --list "$group")" || fail "$group asks for $p"; done
}

has run g++ cmake qt6-base-dev libicu-dev fonts-noto-core
lacks run libgtest-dev libbenchmark-dev clang-14 valgrind lintian xvfb qt6-qpa-plugins emscripten chromium
has web emscripten nodejs chromium-driver python3-selenium
has test emscripten chromium
has test libgtest-dev lintian xvfb dpkg-dev
lacks test libbenchmark-dev clang-14 libclang-rt-14-dev valgrind qt6-qpa-plugins
has bench libbenchmark-dev libgtest-dev
has fuzz clang-14 libclang-rt-14-dev
lacks fuzz libgtest-dev libbenchmark-dev
has clang clang-14 libgtest-dev
# Each group takes in the run group whole.
for group in package web test bench fuzz clang; do
  missing=$(comm -23 <("$deps" --list run | sort) <("$deps" --list "$group" | sort))
  [ -z "$missing" ] || fail "$group leaves out $missing"
done
"$deps" --list nothing >/dev/null 2>"$work/err" && fail "an unknown group passes"
grep -q "no group 'nothing'" "$work/err" || fail "unknown group: $(cat "$work/err")"

# make run builds the program alone; make test the rest.
make -n -C "$root" run >"$work/run.txt" 2>&1
grep -q "install-deps run" "$work/run.txt" || fail "make run does not install the run group"
! grep -q -- "--preset default\|install-deps test" "$work/run.txt" || fail "make run builds the tests"
make -n -C "$root" test >"$work/test.txt" 2>&1
grep -q "install-deps test" "$work/test.txt" || fail "make test does not install the test group"

# A machine without apt: the packages are named, nothing fails on a missing command.
mkdir "$work/bare"
for tool in bash env awk grep id cat; do ln -s "$(command -v "$tool")" "$work/bare/$tool"; done
PATH=$work/bare bash "$deps" test >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 0 ] || fail "without apt it exited $status"
grep -q "no apt-get" "$work/err" || fail "without apt it said: $(cat "$work/err")"
grep -q "libgtest-dev" "$work/err" || fail "without apt it did not name the packages: $(cat "$work/err")"
! grep -q "command not found" "$work/err" || fail "without apt: $(cat "$work/err")"

# Offline: nothing is installed, the archive cannot be reached; what is missing is named.
mkdir "$work/offline"
for tool in bash env awk grep cat; do ln -s "$(command -v "$tool")" "$work/offline/$tool"; done
printf '#!/bin/sh\nexit 1\n' >"$work/offline/dpkg-query"
printf '#!/bin/sh\necho "Temporary failure resolving deb.debian.org" >&2\nexit 100\n' >"$work/offline/apt-get"
printf '#!/bin/sh\necho 0\n' >"$work/offline/id"
chmod +x "$work"/offline/dpkg-query "$work"/offline/apt-get "$work"/offline/id
PATH=$work/offline bash "$deps" run >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 1 ] || fail "offline it exited $status"
grep -q "still missing: build-essential g++ cmake" "$work/err" || fail "offline it said: $(cat "$work/err")"

finish "install-deps checks"
