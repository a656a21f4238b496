#!/usr/bin/env python3
"""Writes src/app/startup_code.txt: the code sections the desktop program runs from its start to its first paint.

The linker puts the sections listed there side by side ahead of the rest of the program's code (see
cmake/ZanbarudStartupLayout.cmake), so that the start touches a few 64 KiB stretches of the program's file
instead of every one of them. The program is run once under callgrind per platform (offscreen, and the xcb
platform under xvfb-run when it is installed), with ZANBARUD_QUIT_AFTER_PAINT=1; every instruction it executes
in its own file is looked up in the link map the build writes beside it (zanbarud.map), and the sections that
hold one are written in the order they now have. Run it again when the start runs other code: a function
missing from the list still works, it only lies with the code the start does not run.

  python3 bench/startup/order_startup_code.py [--program build/default/src/app/zanbarud]
"""

import argparse
import bisect
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
LIST = os.path.join(REPO, "src", "app", "startup_code.txt")
HEADER = """\
# The code sections the desktop program runs from its start to its first paint, offscreen and under X11, in
# the order the linker now lays them out. Written by bench/startup/order_startup_code.py from a callgrind run
# and the link map; the linker puts them ahead of the rest of the code (cmake/ZanbarudStartupLayout.cmake).
"""

INPUT_SECTION = re.compile(r"^ (\.text\.\S+)(?:\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+\S.*)?$")
PLACE = re.compile(r"^\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+\S")


def code_sections(map_path):
    """(start, end, name) of every function section the link map places, sorted by start."""
    sections = []
    pending = None
    with open(map_path, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            if pending is not None:
                place = PLACE.match(line)
                if place:
                    start, size = int(place.group(1), 16), int(place.group(2), 16)
                    if size:
                        sections.append((start, start + size, pending))
                pending = None
                continue
            match = INPUT_SECTION.match(line)
            if not match:
                continue
            if match.group(2) is None:  # a long name: the place follows on the next line
                pending = match.group(1)
            elif int(match.group(3), 16):
                start = int(match.group(2), 16)
                sections.append((start, start + int(match.group(3), 16), match.group(1)))
    sections.sort()
    return sections


def executed_addresses(program, platform):
    """The addresses callgrind saw executed in the program's own file during one start."""
    with tempfile.TemporaryDirectory(prefix="zanbarud-order-") as work:
        out = os.path.join(work, "callgrind.out")
        env = dict(os.environ, QT_QPA_PLATFORM=platform, ZANBARUD_QUIT_AFTER_PAINT="1")
        command = ["valgrind", "--tool=callgrind", "--dump-instr=yes", "--compress-pos=no",
                   "--compress-strings=no", f"--callgrind-out-file={out}", program]
        if platform == "xcb":
            command = ["xvfb-run", "-a", "-s", "-screen 0 1920x1080x24", *command]
        subprocess.run(command, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=True)
        addresses = set()
        own = False
        real = os.path.realpath(program)
        with open(out, encoding="utf-8", errors="replace") as lines:
            for line in lines:
                if line.startswith("ob="):
                    own = os.path.realpath(line[3:].strip()) == real
                elif own and line.startswith("0x"):
                    addresses.add(int(line.split(None, 1)[0], 16))
        return addresses


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default=os.path.join(REPO, "build", "default", "src", "app", "zanbarud"),
                        help="the desktop program, built with its link map beside it (default: %(default)s)")
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    map_path = program + ".map"
    for tool in ("valgrind",):
        if shutil.which(tool) is None:
            sys.exit(f"order_startup_code: {tool} is not installed")
    if not os.path.exists(map_path):
        sys.exit(f"order_startup_code: no link map {map_path} (is the program built on Linux with GNU ld?)")

    sections = code_sections(map_path)
    starts = [start for start, _, _ in sections]
    platforms = ["offscreen"] + (["xcb"] if shutil.which("xvfb-run") else [])
    run = set()
    for platform in platforms:
        for address in executed_addresses(program, platform):
            i = bisect.bisect_right(starts, address) - 1
            if i >= 0 and address < sections[i][1]:
                run.add(i)
    if not run:
        sys.exit("order_startup_code: no executed instruction falls in a listed section (a stale map?)")
    names = []
    for i in sorted(run):
        if sections[i][2] not in names:
            names.append(sections[i][2])
    with open(LIST, "w", encoding="utf-8") as out:
        out.write(HEADER)
        out.writelines(name + "\n" for name in names)
    size = sum(sections[i][1] - sections[i][0] for i in run)
    print(f"{LIST}: {len(names)} sections, {size / 1024:.0f} KiB, from {', '.join(platforms)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
