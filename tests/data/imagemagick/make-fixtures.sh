#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the pictures of this folder with ImageMagick 6.9 (run once; the tests use the files).
# The pattern: pixel (x, y) has face colour (x / 8 + 3 * (y / 10)) mod 8, integer division.
set -euo pipefail
cd "$(dirname "$0")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

python3 - "$work" <<'PY'
import sys
folder = sys.argv[1]
palette = [(0, 0, 0), (16, 64, 112), (176, 48, 0), (176, 112, 64),
           (32, 96, 16), (96, 128, 144), (224, 160, 128), (224, 208, 192)]
def colour(x, y):
    return palette[(x // 8 + 3 * (y // 10)) % 8]
def write(name, width, height, pixel):
    rows = [' '.join('%d %d %d' % pixel(x, y) for x in range(width)) for y in range(height)]
    with open(f'{folder}/{name}', 'w') as out:
        out.write(f'P3\n{width} {height}\n255\n' + '\n'.join(rows) + '\n')
write('pattern.ppm', 64, 80, colour)
off = {(0, 0): (10, 10, 10), (63, 0): (250, 250, 250), (0, 79): (180, 50, 5), (63, 79): (100, 130, 140)}
write('off.ppm', 64, 80, lambda x, y: off.get((x, y), colour(x, y)))
write('wide.ppm', 80, 64, lambda x, y: colour(y, x))
PY

convert "$work/pattern.ppm" -type Palette face-colours-4bit.bmp
convert "$work/pattern.ppm" -type TrueColor face-colours-24bit.bmp
convert "$work/off.ppm" off-colours-24bit.bmp
convert "$work/pattern.ppm" -flop PNG8:mirrored-foreign-palette.png
convert "$work/pattern.ppm" face-colours.gif
convert "$work/wide.ppm" PNG8:wrong-size-80x64.png
