#!/usr/bin/env python3
"""Renders two PDFs page by page with pdftoppm and tells how their pixels differ.

  compare_pdf_pages.py OLD.pdf NEW.pdf [--dpi 150] [--first N] [--last M]

Prints one line per page that differs (pixels that differ, the largest difference of a channel,
the bounding box of the differences) and exits 1 when any page differs or the page counts do.
"""
import argparse
import glob
import os
import subprocess
import sys
import tempfile


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        start = at
        while not data[at:at + 1].isspace():
            at += 1
        fields.append(data[start:at])
    return int(fields[1]), int(fields[2]), data[at + 1:]


def render(pdf, folder, args):
    command = ["pdftoppm", "-r", str(args.dpi)]
    if args.first:
        command += ["-f", str(args.first)]
    if args.last:
        command += ["-l", str(args.last)]
    subprocess.run(command + [pdf, os.path.join(folder, "p")], check=True)
    return sorted(glob.glob(os.path.join(folder, "p-*.ppm")))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("--dpi", type=int, default=150)
    parser.add_argument("--first", type=int)
    parser.add_argument("--last", type=int)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as old_dir, tempfile.TemporaryDirectory() as new_dir:
        old_pages, new_pages = render(args.old, old_dir, args), render(args.new, new_dir, args)
        if len(old_pages) != len(new_pages):
            print(f"page counts differ: {len(old_pages)} against {len(new_pages)}")
            return 1
        differing = 0
        for number, (old, new) in enumerate(zip(old_pages, new_pages), start=args.first or 1):
            width, height, a = read_ppm(old)
            new_width, new_height, b = read_ppm(new)
            if (width, height) != (new_width, new_height):
                print(f"page {number}: sizes differ")
                differing += 1
                continue
            if a == b:
                continue
            count, largest, box = 0, 0, [width, height, -1, -1]
            for pixel in range(width * height):
                o, n = a[3 * pixel:3 * pixel + 3], b[3 * pixel:3 * pixel + 3]
                if o != n:
                    count += 1
                    largest = max(largest, *(abs(x - y) for x, y in zip(o, n)))
                    x, y = pixel % width, pixel // width
                    box = [min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y)]
            print(f"page {number}: {count} pixels differ, by up to {largest}, within x {box[0]}-{box[2]} y {box[1]}-{box[3]}")
            differing += 1
        print(f"{len(old_pages)} pages compared, {differing} differ")
        return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
