#!/usr/bin/env python3
"""Whether a screenshot of the game shows the screen of a reference picture.

    look-matches.py REFERENCE.ppm SHOT.ppm X Y W H [WHOLE_LIMIT BOX_LIMIT]

Both pictures are binary PPMs of the same size (scripts/idle-cpu.sh takes
the reference from bench/screen_look, the shot from the game's window). A
pixel differs when one of its channels is more than TOLERANCE apart: the
two are drawn by the same renderer, so what differs is what moves (a
clock, an animation, the pointer), not the look. Prints the share of
differing pixels in the whole picture and in the box (the distinctive part
of the screen: the name dialog, the clock of the level's HUD), in per cent, and exits 0
when neither is above its limit (defaults 15 and 5), 1 when one is, 2 when
the pictures cannot be read or differ in size.
"""

import sys

TOLERANCE = 24


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = []
    at = 0
    # Magic, width, height, maximum: whitespace-separated, '#' comments allowed.
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at) + 1
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    at += 1  # the one whitespace byte before the pixels
    if fields[0] != b"P6" or int(fields[3]) != 255:
        raise ValueError(f"{path}: not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    pixels = data[at:at + width * height * 3]
    if len(pixels) != width * height * 3:
        raise ValueError(f"{path}: cut short")
    return width, height, pixels


def differing_share(a, b, width, box):
    x, y, w, h = box
    differing = 0
    for row in range(y, y + h):
        start = (row * width + x) * 3
        ra, rb = a[start:start + w * 3], b[start:start + w * 3]
        for i in range(0, w * 3, 3):
            if (abs(ra[i] - rb[i]) > TOLERANCE or abs(ra[i + 1] - rb[i + 1]) > TOLERANCE
                    or abs(ra[i + 2] - rb[i + 2]) > TOLERANCE):
                differing += 1
    return 100.0 * differing / max(1, w * h)


def main(argv):
    if len(argv) not in (7, 9):
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    try:
        width, height, reference = read_ppm(argv[1])
        shot_width, shot_height, shot = read_ppm(argv[2])
    except (OSError, ValueError) as error:
        print(f"look-matches: {error}", file=sys.stderr)
        return 2
    if (width, height) != (shot_width, shot_height):
        print(f"look-matches: the shot is {shot_width} x {shot_height}, the reference {width} x {height}",
              file=sys.stderr)
        return 2
    x, y, w, h = (int(v) for v in argv[3:7])
    x, y = max(0, min(x, width - 1)), max(0, min(y, height - 1))
    box = (x, y, max(1, min(w, width - x)), max(1, min(h, height - y)))
    whole_limit, box_limit = (float(v) for v in argv[7:9]) if len(argv) == 9 else (15.0, 5.0)
    whole = differing_share(reference, shot, width, (0, 0, width, height))
    inside = differing_share(reference, shot, width, box)
    print(f"{whole:.1f} % of the window and {inside:.1f} % of the box {box[2]} x {box[3]} at ({box[0]}, {box[1]}) "
          f"differ from the look (limits {whole_limit:g} % and {box_limit:g} %)")
    return 0 if whole <= whole_limit and inside <= box_limit else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
