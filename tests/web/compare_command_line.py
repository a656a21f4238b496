#!/usr/bin/env python3
"""The WebAssembly command line under node must print exactly what the native program prints.

Runs every command on both programs (every rank of every scale for the per-rank commands, the usage
errors, and every session of tests/scripts from a file and from standard input) and compares standard
output, standard error and the exit status byte for byte."""

import argparse
import concurrent.futures
import json
import pathlib
import subprocess
import sys

DATE = ["--date", "2026-12-22"]
SCRIPT_CLOCK = ["--date", "2026-12-22", "--time", "12:00:00"]


def run(program, args, stdin=None):
    done = subprocess.run([program, *args], input=stdin, capture_output=True, timeout=120)
    return done.returncode, done.stdout, done.stderr


def command_lines(native, scripts):
    """(arguments, standard input) of every case."""
    status, out, _ = run(native, ["catalogue"])
    if status != 0:
        sys.exit("the native program does not run: " + native)
    catalogue = json.loads(out)
    cases = [
        (["--help"], None), (["--version"], None), (["catalogue"], None), (["misc"], None),
        (["misc", "--category", "99"], None), (["misc", "--category", "99", "--sub", "1"], None),
        (["misc", "--category", "99", "--sub", "1", "--position", "0"], None),
        (["nonsense"], None), (["ladder", "--scale", "999", "--rank", "1"], None),
        (["step", "--scale", "1", "--rank", "6", "--step", "99"], None),
        (["ladder", "--scale", "1", "--rank", "6", "--rate", "7"], None),
        (["ladder", "--scale", "1", "--rank", "6", "--date", "2026-02-30"], None),
        (["script", "/nonexistent/zanbarud.txt"], None),
        # The three rates of the cost of living chosen by the date's Hijri year, and one beyond the table.
        (["ladder", "--scale", "1", "--rank", "6", "--with-allowance", "--date", "2008-06-01"], None),
        (["ladder", "--scale", "1", "--rank", "6", "--with-allowance", "--date", "2009-06-01"], None),
        (["ladder", "--scale", "1", "--rank", "6", "--with-allowance", "--date", "2190-06-01"], None),
        (["ladder", "--scale", "1", "--rank", "6", "--format", "csv", *DATE], None),
        (["ladder", "--scale", "1", "--rank", "6", "--format", "tsv", "--rate", "5", *DATE], None),
    ]
    for sector in catalogue["Sectors"]:
        for scale in sector["Scales"]:
            for position, rank in enumerate(scale["Ranks"]):
                who = ["--scale", str(scale["ScaleCode"]), "--rank", str(rank["Code"])]
                cases += [
                    (["ladder", *who, "--format", "json", "--with-allowance", *DATE], None),
                    (["step", *who, "--step", "all", *DATE], None),
                    (["notes", *who, *DATE], None),
                ]
                if position == 0:  # their figures are the step's, which "step" shows already
                    cases += [
                        (["params", *who, "--step", "1", *DATE], None),
                        (["rates", *who, "--step", "1", *DATE], None),
                    ]
    for script in sorted(pathlib.Path(scripts).glob("*.txt")):
        cases.append((["script", str(script), *SCRIPT_CLOCK], None))
        cases.append((["script", *SCRIPT_CLOCK], script.read_bytes()))
    return cases


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--native", required=True)
    parser.add_argument("--node", required=True)
    parser.add_argument("--scripts", required=True)
    parser.add_argument("--jobs", type=int, default=6)
    options = parser.parse_args()
    for program in (options.native, options.node):
        if not pathlib.Path(program).is_file():
            sys.exit(f"{program} is missing: build the native program (make build) and the web edition (make web)")

    cases = command_lines(options.native, options.scripts)

    def compare(case):
        args, stdin = case
        native = run(options.native, args, stdin)
        node = run(options.node, args, stdin)
        return case, native, node

    failures = 0
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        for (args, stdin), native, node in pool.map(compare, cases):
            if native == node:
                continue
            failures += 1
            shown = " ".join(args) + (" < stdin" if stdin is not None else "")
            for what, a, b in zip(("status", "stdout", "stderr"), native, node):
                if a != b:
                    print(f"{shown}: {what} differs\n  native: {a!r:.400}\n  node:   {b!r:.400}")
    print(f"{len(cases) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
