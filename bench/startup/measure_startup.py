#!/usr/bin/env python3
"""Start-up of the desktop program against a fair floor: a plain Qt program showing the same first screen.

The fair floor (zanbarud_startup_floor FILE) is a Qt Widgets program set up as the program sets up its own
(right to left, the Fusion style, the control face as the default font) with one window of the main window's
size that shows, as plain QLabels, every text the main window shows at its first paint, in the same faces,
sizes and places, and nothing else. It links nothing of the program's: the texts, faces and places come from
a file the program itself writes at its first paint (ZANBARUD_FIRST_SCREEN_FILE), taken once per platform
before the timed runs. So what the ratio shows is the program's own work (its windows, controls, pictures and
figures), not the cost of shaping and painting the Arabic texts and the fallback faces any program showing
them must load. For reference the program is also compared with the bare window (zanbarud_startup_floor
--bare: one short label, the program's faces loaded), the floor of earlier measurements.

Each program starts, paints its window once and quits: the real one because ZANBARUD_QUIT_AFTER_PAINT=1 makes
it quit once its main window has painted with every figure computed. Each run is timed on the wall clock
around the child process, and its peak resident memory is read from the rusage the kernel reports when the
child is reaped. The runs alternate (bare, fair floor, program, bare, ...) so that a slow spell of the machine
weighs on all alike, after one untimed run of each to bring the libraries and fonts into the page cache. The
same platform serves all: QT_QPA_PLATFORM=offscreen, then, when xvfb-run is installed, the xcb platform on
one Xvfb server started once for all the runs, so that the server's own start is not measured.

When valgrind is installed, one run of each under callgrind gives its instruction count: repeatable whatever
else the machine is doing, the noise-free figure beside the clock's.

Printed: per platform, the median wall time and the median and highest peak RSS of each program; the
start-up and peak memory ratios program / fair floor beside their targets and program / bare window for
reference, one per line; the instruction counts. The exit status is 0 whatever the ratios (this is a
report); it is 1 when a program cannot be run, exits with a failure, or does not quit within the time limit.
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

STARTUP_RATIO_TARGET = 1.10
MEMORY_RATIO_TARGET = 1.10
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


def first_screen(platform, program, work_dir, timeout):
    """Has the program write what its main window shows at the first paint; returns the file's path."""
    path = os.path.join(work_dir, f"first-screen-{platform}.txt")
    env = dict(os.environ, QT_QPA_PLATFORM=platform, ZANBARUD_QUIT_AFTER_PAINT="1",
               ZANBARUD_FIRST_SCREEN_FILE=path)
    run_once([program], env, timeout)
    with open(path, encoding="utf-8") as texts:
        count = sum(1 for _ in texts) - 1
    if count <= 0:
        raise RunFailure(f"{program}: wrote no first-screen texts to {path}")
    return path, count


def subjects_for(platform, floor, program, screen_file):
    env = dict(os.environ, QT_QPA_PLATFORM=platform)
    env.pop("ZANBARUD_QUIT_AFTER_PAINT", None)
    env.pop("ZANBARUD_FIRST_SCREEN_FILE", None)
    program_env = dict(env, ZANBARUD_QUIT_AFTER_PAINT="1")
    return [("bare", [floor, "--bare"], env), ("fair floor", [floor, screen_file], env),
            ("zanbarud", [program], program_env)]


def measure(subjects, runs, timeout):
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


def instructions(argv, env, timeout):
    """The instructions one run executes, counted by callgrind; None without valgrind."""
    valgrind = shutil.which("valgrind")
    if valgrind is None:
        return None
    command = [valgrind, "--tool=callgrind", "--callgrind-out-file=/dev/null", *argv]
    result = subprocess.run(command, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, timeout=timeout * 20, check=False)
    errors = result.stderr.decode("utf-8", "replace")
    if result.returncode != 0:
        raise RunFailure(f"{argv[0]} under callgrind: exit status {result.returncode}\n{errors[-2000:]}")
    match = re.search(r"Collected\s*:\s*(\d+)", errors)
    if match is None:
        raise RunFailure(f"{argv[0]} under callgrind: no instruction count in its report")
    return int(match.group(1))


def report(platform, runs, subjects, times, rss, timeout):
    print(f"{platform}: {runs} alternating runs of each")
    print(f"  {'':10} {'median wall':>12} {'min':>9} {'max':>9} {'median RSS':>12} {'peak RSS':>10}")
    for name, _, _ in subjects:
        t = times[name]
        r = rss[name]
        print(f"  {name:10} {statistics.median(t) * 1000:9.1f} ms {min(t) * 1000:6.1f} ms {max(t) * 1000:6.1f} ms"
              f" {statistics.median(r):8.0f} KiB {max(r):6d} KiB")

    def ratio(figures, floor):
        return statistics.median(figures["zanbarud"]) / statistics.median(figures[floor])

    over = []
    for what, figures, target in (("start-up", times, STARTUP_RATIO_TARGET), ("peak memory", rss, MEMORY_RATIO_TARGET)):
        value = ratio(figures, "fair floor")
        print(f"{what} ratio against the fair floor, {platform}: {value:.2f} (target ≤ {target:.2f})")
        if value > target:
            over.append(f"{what}, {platform}")
    for what, figures in (("start-up", times), ("peak memory", rss)):
        print(f"{what} ratio against the bare window, {platform}: {ratio(figures, 'bare'):.2f} (for reference)")

    counts = {}
    for name, argv, subject_env in subjects:
        counts[name] = instructions(argv, subject_env, timeout)
    if None in counts.values():
        print(f"instructions, {platform}: not counted, valgrind is not installed")
    else:
        print(f"instructions, {platform}: zanbarud {counts['zanbarud']:,}, fair floor {counts['fair floor']:,}, "
              f"bare {counts['bare']:,}; ratio against the fair floor {counts['zanbarud'] / counts['fair floor']:.3f}")
    if over:
        print(f"  over target: {'; '.join(over)}")
    sys.stdout.flush()


def measure_platform(platform, floor, program, runs, timeout):
    with tempfile.TemporaryDirectory(prefix="zanbarud-startup-") as work_dir:
        screen_file, count = first_screen(platform, program, work_dir, timeout)
        print(f"{platform}: the fair floor shows the program's {count} first-screen texts")
        subjects = subjects_for(platform, floor, program, screen_file)
        times, rss = measure(subjects, runs, timeout)
        report(platform, runs, subjects, times, rss, timeout)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--floor", default=os.path.join(DEFAULT_BUILD, "bench", "startup", "zanbarud_startup_floor"),
                        help="the floor program, fair and bare (default: %(default)s)")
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
            measure_platform("xcb", floor, program, args.runs, args.timeout)
            return 0

        print(f"floors:   {floor}")
        print(f"zanbarud: {program} with ZANBARUD_QUIT_AFTER_PAINT=1")
        for path in (floor, program):
            if not os.access(path, os.X_OK):
                raise RunFailure(f"{path}: not built")

        if args.platform in ("all", "offscreen"):
            measure_platform("offscreen", floor, program, args.runs, args.timeout)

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
