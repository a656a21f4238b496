#!/usr/bin/env python3
"""Start-up of the desktop program against the floor of a minimal Qt Widgets program.

Both programs start, paint their window once and quit: the floor (zanbarud_startup_floor, one window with one
Arabic label) by itself, the real program because ZANBARUD_QUIT_AFTER_PAINT=1 makes it quit once its main
window has painted with every figure computed. Each run is timed on the wall clock around the child process,
and its peak resident memory is read from the rusage the kernel reports when the child is reaped.

The runs alternate (floor, program, floor, program, ...) so that a slow spell of the machine weighs on both
alike, after one untimed run of each to bring the libraries and fonts into the page cache. The same platform
serves both: QT_QPA_PLATFORM=offscreen, then, when xvfb-run is installed, the xcb platform on one Xvfb server
started once for all the runs of both programs, so that the server's own start is not measured.

The floor is made fair: it sets up its QApplication as the program does (right to left, the Fusion style,
Noto Sans Arabic UI at 11 px as the default font), loads the program's two other faces (the bold control face
and Noto Naskh Arabic, the reading face), and its window has the main window's size, so what the ratios show
is the program's own work: its windows, controls, icons, figures and the font sizes and fallback faces its
captions need. It sets no window icon and has no compiled-in resources.

Printed: per platform, the median wall time and the median and highest peak RSS of each program, and the two
ratios program / floor beside their targets. The exit status is 0 whatever the ratios (this is a report);
it is 1 when a program cannot be run, exits with a failure, or does not quit within the time limit.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

STARTUP_RATIO_TARGET = 1.3
MEMORY_RATIO_TARGET = 1.3
MIN_RUNS = 10

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
DEFAULT_BUILD = os.path.join(REPO, "build", "default")


class RunFailure(Exception):
    pass


def run_once(argv, env, timeout):
    """Runs argv to its end; returns (wall seconds, peak RSS in KiB)."""
    with tempfile.TemporaryFile() as errors:
        start = time.perf_counter()
        try:
            child = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                     stderr=errors)
        except OSError as error:
            raise RunFailure(f"{argv[0]}: cannot start: {error}") from error
        # A blocking wait, so the clock stops when the child ends; a timer kills a child that never quits.
        timer = threading.Timer(timeout, child.kill)
        timer.start()
        try:
            _, status, usage = os.wait4(child.pid, 0)
        finally:
            timer.cancel()
        elapsed = time.perf_counter() - start
        child.returncode = os.waitstatus_to_exitcode(status)  # reaped here, not by Popen
        if elapsed >= timeout and child.returncode < 0:
            raise RunFailure(f"{argv[0]}: did not quit within {timeout:g} s "
                             "(does it honour ZANBARUD_QUIT_AFTER_PAINT=1?)")
        if child.returncode != 0:
            errors.seek(0)
            tail = errors.read().decode("utf-8", "replace")[-2000:]
            raise RunFailure(f"{argv[0]}: exit status {child.returncode}\n{tail}")
        # ru_maxrss is in kilobytes on Linux.
        return elapsed, usage.ru_maxrss


def measure(platform, floor, program, runs, timeout):
    env = dict(os.environ)
    env["QT_QPA_PLATFORM"] = platform
    env.pop("ZANBARUD_QUIT_AFTER_PAINT", None)
    program_env = dict(env, ZANBARUD_QUIT_AFTER_PAINT="1")
    subjects = [("minimal", [floor], env), ("zanbarud", [program], program_env)]

    for _, argv, subject_env in subjects:  # warm-up, not counted
        run_once(argv, subject_env, timeout)
    times = {name: [] for name, _, _ in subjects}
    rss = {name: [] for name, _, _ in subjects}
    for _ in range(runs):
        for name, argv, subject_env in subjects:
            elapsed, peak = run_once(argv, subject_env, timeout)
            times[name].append(elapsed)
            rss[name].append(peak)
    return times, rss


def report(label, runs, times, rss):
    print(f"{label}: {runs} alternating runs of each")
    print(f"  {'':10} {'median wall':>12} {'min':>9} {'max':>9} {'median RSS':>12} {'peak RSS':>10}")
    for name in ("minimal", "zanbarud"):
        t = times[name]
        r = rss[name]
        print(f"  {name:10} {statistics.median(t) * 1000:9.1f} ms {min(t) * 1000:6.1f} ms {max(t) * 1000:6.1f} ms"
              f" {statistics.median(r):8.0f} KiB {max(r):6d} KiB")
    startup_ratio = statistics.median(times["zanbarud"]) / statistics.median(times["minimal"])
    memory_ratio = statistics.median(rss["zanbarud"]) / statistics.median(rss["minimal"])

    def verdict(ratio, target):
        return "within target" if ratio <= target else "OVER target"

    print(f"  start-up ratio zanbarud / minimal: {startup_ratio:.2f}  (target <= {STARTUP_RATIO_TARGET}, "
          f"{verdict(startup_ratio, STARTUP_RATIO_TARGET)})")
    print(f"  memory ratio   zanbarud / minimal: {memory_ratio:.2f}  (target <= {MEMORY_RATIO_TARGET}, "
          f"{verdict(memory_ratio, MEMORY_RATIO_TARGET)})")
    sys.stdout.flush()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--floor", default=os.path.join(DEFAULT_BUILD, "bench", "startup", "zanbarud_startup_floor"),
                        help="the minimal Qt program (default: %(default)s)")
    parser.add_argument("--program", default=os.path.join(DEFAULT_BUILD, "src", "app", "zanbarud"),
                        help="the desktop program (default: %(default)s)")
    parser.add_argument("--runs", type=int, default=15, help=f"timed runs of each, at least {MIN_RUNS} "
                        "(default: %(default)s)")
    parser.add_argument("--timeout", type=float, default=30.0, help="seconds one run may take (default: %(default)s)")
    parser.add_argument("--platform", choices=("all", "offscreen", "xvfb"), default="all",
                        help="offscreen, Xvfb, or both when xvfb-run is installed (default: %(default)s)")
    # Set when this script runs itself inside xvfb-run: measure on the server that is already there.
    parser.add_argument("--inside-xvfb", action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.runs < MIN_RUNS:
        parser.error(f"--runs must be at least {MIN_RUNS}")
    floor = os.path.abspath(args.floor)
    program = os.path.abspath(args.program)

    try:
        if args.inside_xvfb:
            times, rss = measure("xcb", floor, program, args.runs, args.timeout)
            report(f"Xvfb (xcb, display {os.environ.get('DISPLAY', '?')})", args.runs, times, rss)
            return 0

        print(f"minimal:  {floor}")
        print(f"zanbarud: {program} with ZANBARUD_QUIT_AFTER_PAINT=1")
        for path in (floor, program):
            if not os.access(path, os.X_OK):
                raise RunFailure(f"{path}: not built")

        if args.platform in ("all", "offscreen"):
            times, rss = measure("offscreen", floor, program, args.runs, args.timeout)
            report("offscreen", args.runs, times, rss)

        if args.platform in ("all", "xvfb"):
            xvfb_run = shutil.which("xvfb-run")
            if xvfb_run is None:
                print("Xvfb: not measured, xvfb-run is not installed")
            else:
                inner = [sys.executable, os.path.abspath(__file__), "--inside-xvfb", "--floor", floor,
                         "--program", program, "--runs", str(args.runs), "--timeout", str(args.timeout)]
                sys.stdout.flush()
                result = subprocess.run([xvfb_run, "-a", *inner], stdin=subprocess.DEVNULL)
                if result.returncode != 0:
                    return 1
    except RunFailure as failure:
        print(f"measure_startup: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
