#!/usr/bin/env python3
"""Writes number_texts.tsv: awkward doubles (as their bits) with the texts FormatNumber, Round2 and
FormatFixed2 must give for them, worked out here in exact decimal arithmetic. The native and the
WebAssembly builds read the same file, so both must write the same text for every value."""

import math
import random
import struct
import sys
from decimal import Decimal, ROUND_HALF_EVEN

NOT_A_NUMBER = "خطأ"


def digits15(v):
    return Decimal("%.14e" % v)


def format_number(v):
    if not math.isfinite(v):
        return NOT_A_NUMBER
    if abs(v) < 5e-16:
        return "0"
    text = format(digits15(v).normalize(), "f")
    return text


def round2(v):
    if not math.isfinite(v) or v == 0.0:
        return v
    d = digits15(v)
    exponent = d.adjusted()
    if exponent + 3 >= 15:
        # Read back as ParseNumber reads: a text beyond the largest double reads as that double.
        back = float(format_number(v))
        return math.copysign(sys.float_info.max, v) if math.isinf(back) else back
    if exponent + 3 < 0:
        return 0.0
    return float(d.quantize(Decimal("0.01"), rounding=ROUND_HALF_EVEN))


def format_fixed2(v):
    if not math.isfinite(v):
        return NOT_A_NUMBER
    r = round2(v)
    if abs(r) >= 1e15:
        return format_number(r) + ".00"
    return "%.2f" % (0.0 if r == 0.0 else r)


def values():
    rng = random.Random(20261222)
    out = [0.0, -0.0, 5e-16, 4.9e-16, 1e20, 1.5e-7, 2.675, 5.475, 18215.625, 3474.375, 0.1 + 0.2,
           1e15, 999999999999999.5, 1e-300, 5e-324, 1.7976931348623157e308, math.inf, -math.inf, math.nan]
    for _ in range(1200):  # every magnitude
        out.append(rng.uniform(1, 10) * 10.0 ** rng.randint(-17, 22) * rng.choice((1, -1)))
    for _ in range(900):  # figures of money with a half cent, which binary seldom holds exactly
        out.append((rng.randint(0, 10**7) * 10 + 5) / 1000.0)
    for _ in range(500):  # exact eighths: true ties at the cent
        out.append(rng.randint(0, 10**8) / 8.0)
    for _ in range(400):  # salaries times the rates of the calculators
        out.append(rng.randint(1000, 40000) * rng.choice((0.91, 0.09, 0.025, 1 / 30, 0.15, 0.1, 1.5)))
    return out


def main():
    rows = []
    for v in values():
        bits = struct.unpack("<Q", struct.pack("<d", v))[0]
        rows.append(f"{bits:016x}\t{format_number(v)}\t{format_number(round2(v))}\t{format_fixed2(v)}")
    with open(__file__.replace("make_number_texts.py", "number_texts.tsv"), "w", encoding="utf-8") as f:
        f.write("# bits of the double\tFormatNumber\tFormatNumber(Round2)\tFormatFixed2\n")
        f.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()
