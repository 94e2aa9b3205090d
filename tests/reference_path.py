#!/usr/bin/env python3
"""The walker's first steps worked out on their own, for the table in tests/click_test.cpp.

Written apart from the C++ handler, from the rules it follows: Python's floats are IEEE doubles,
singles are rounded with struct, exact values are Fractions. math.tan, cos and sin call the same
C library as the program does.

    python3 tests/reference_path.py [WIDTH HEIGHT STEPS]
"""
import math
import struct
import sys
from fractions import Fraction


def single(value):
    """The single nearest to a double."""
    return struct.unpack("f", struct.pack("f", value))[0]


def single_of_fraction(exact):
    """The single nearest to an exact value, ties to even, rounded once."""
    guess = single(float(exact))
    candidates = [guess]
    for step in (-1, 1):
        bits = struct.unpack("I", struct.pack("f", guess))[0] + step * (1 if guess >= 0 else -1)
        candidates.append(struct.unpack("f", struct.pack("I", bits))[0])
    def key(c):
        even = struct.unpack("I", struct.pack("f", c))[0] % 2
        return (abs(Fraction(c) - exact), even)
    return min(candidates, key=key)


def run(width, height, steps):
    W, H = single(width), single(height)
    x, x_single = single(W / 2), True
    y, y_single = single(H / 2), True
    t = 0.0
    r = single_of_fraction(Fraction(H) / 2 + Fraction(W) / 10)
    s = single_of_fraction(Fraction(H) / 2 + Fraction(H) / 10)
    rows = []
    for step in range(1, steps + 1):
        # 3 * x: a single while x is one (the exact product rounded once), else a double.
        x = (single(3 * x) if x_single else 3 * x) * math.tan(y)
        x_single = False
        y = (single(2 * y) if y_single else 2 * y) * math.tan(x)
        y_single = False
        if x != r:
            x = math.cos(y) * W
        if y != s:
            y = math.sin(x) * H
        t += 0.25
        if x < 0:
            x, x_single = H, True
        if y < 0:
            y, y_single = H, True
        if x > W:
            x, x_single = W, True
        if y > H:
            y, y_single = H, True
        sample = (single(x + 4), single(y - 2))
        aspect = single(float(round(t) % 32))
        rows.append((step, x, x_single, y, y_single, sample, single(x), single(y), single(t / 3), aspect))
        if t > W * 0.5:
            break
    return rows


def main():
    width, height, steps = (int(a) for a in sys.argv[1:4]) if len(sys.argv) == 4 else (1016, 741, 20)
    print("// step, x, x is single, y, y is single, sample x, sample y, centre x, centre y, radius, aspect")
    for step, x, xs, y, ys, (px, py), cx, cy, radius, aspect in run(width, height, steps):
        print(f"    {{{step}, {x!r}, {str(xs).lower()}, {y!r}, {str(ys).lower()}, "
              f"{px!r}f, {py!r}f, {cx!r}f, {cy!r}f, {radius!r}f, {aspect!r}f}},")


if __name__ == "__main__":
    main()
