#!/usr/bin/env python3
"""The inputs of the merge-printing timings, and the cheapest honest PDF of the same job.

  merge_print_floor.py png OUT.png                 a 1754 x 1240 noisy RGB background
  merge_print_floor.py csv ROWS OUT.csv            six short Japanese fields a row, Shift-JIS
  merge_print_floor.py pdf PNG FONT CSV OUT.pdf    the floor: A4 landscape, one page per row

The floor passes the background's PNG data through once (FlateDecode with the PNG predictor),
embeds the font program once as it is, and writes each page's six fields as text, one Tm and one
TJ per field, compressed with zlib level 1. Standard library only.
"""
import functools
import random
import struct
import sys
import zlib

WIDTH, HEIGHT = 1754, 1240


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def write_png(path):
    rng = random.Random(1)
    rows = []
    for y in range(HEIGHT):
        base = 190 + y * 50 // HEIGHT
        table = bytes(min(255, base + b % 7) for b in range(256))
        rows.append(b"\0" + rng.randbytes(WIDTH * 3).translate(table))
    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
                  + chunk(b"IEND", b""))


FIELDS = [
    ["御祝", "内祝", "御礼", "寿", "御中元", "御歳暮"],
    ["令和八年"],
    None,  # the row's number
    ["山田太郎", "佐藤花子", "鈴木一郎", "高橋美咲", "田中健太", "渡辺陽子"],
    None,  # the company
    ["部長"],
]


def row_fields(i):
    return [FIELDS[0][i % 6], FIELDS[1][0], f"{i}号", FIELDS[3][i % 6], f"株式会社{i % 97}", FIELDS[5][0]]


def write_csv(count, path):
    with open(path, "w", encoding="cp932", newline="") as out:
        for i in range(count):
            out.write(",".join(row_fields(i)) + "\r\n")


def png_data(path):
    data = open(path, "rb").read()
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", data[16:29])
    assert depth == 8 and colour == 2 and interlace == 0, "the floor takes 8-bit RGB PNG only"
    idat, at = [], 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        if kind == b"IDAT":
            idat.append(data[at + 8:at + 8 + length])
        at += 12 + length
    return width, height, b"".join(idat)


def cmap_of(font):
    """Unicode to glyph id from the font's format 4 table."""
    tables = {font[12 + 16 * k:16 + 16 * k]: struct.unpack(">I", font[20 + 16 * k:24 + 16 * k])[0]
              for k in range(struct.unpack(">H", font[4:6])[0])}
    cmap = tables[b"cmap"]
    for k in range(struct.unpack(">H", font[cmap + 2:cmap + 4])[0]):
        platform, encoding, offset = struct.unpack(">HHI", font[cmap + 4 + 8 * k:cmap + 12 + 8 * k])
        table = cmap + offset
        if platform == 3 and encoding == 1 and struct.unpack(">H", font[table:table + 2])[0] == 4:
            break
    segments = struct.unpack(">H", font[table + 6:table + 8])[0] // 2
    def words(at):
        return struct.unpack(f">{segments}H", font[at:at + 2 * segments])
    ends = words(table + 14)
    starts = words(table + 16 + 2 * segments)
    deltas = words(table + 16 + 4 * segments)
    ranges_at = table + 16 + 6 * segments
    ranges = words(ranges_at)

    @functools.cache
    def glyph(code):
        for s in range(segments):
            if code <= ends[s]:
                if code < starts[s]:
                    return 0
                if ranges[s] == 0:
                    return (code + deltas[s]) & 0xFFFF
                at = ranges_at + 2 * s + ranges[s] + 2 * (code - starts[s])
                g = struct.unpack(">H", font[at:at + 2])[0]
                return (g + deltas[s]) & 0xFFFF if g else 0
        return 0
    return glyph


# Where each field goes on the 842 x 595 pt page: x, y of its first glyph, size, vertical.
PLACES = [(421, 520, 40, True), (700, 400, 14, True), (120, 400, 14, True),
          (421, 260, 34, True), (740, 200, 12, True), (100, 200, 12, True)]


def write_pdf(png, font_path, csv, path):
    width, height, idat = png_data(png)
    font = open(font_path, "rb").read()
    glyph = cmap_of(font)
    rows = open(csv, encoding="cp932").read().splitlines()
    out = open(path, "wb")
    offsets = {}
    position = 0

    def emit(data):
        nonlocal position
        out.write(data)
        position += len(data)

    def obj(number, body, stream=None):
        offsets[number] = position
        if stream is None:
            emit(b"%d 0 obj\n%s\nendobj\n" % (number, body))
        else:
            emit(b"%d 0 obj\n<<%s /Length %d>>\nstream\n" % (number, body, len(stream)) + stream
                 + b"\nendstream\nendobj\n")

    emit(b"%PDF-1.7\n%\xe2\xe3\xcf\xd3\n")
    obj(3, b" /Type /XObject /Subtype /Image /Width %d /Height %d /ColorSpace /DeviceRGB /BitsPerComponent 8"
        b" /Filter /FlateDecode /DecodeParms << /Predictor 15 /Colors 3 /BitsPerComponent 8 /Columns %d >>"
        % (width, height, width), idat)
    obj(4, b" /Length1 %d" % len(font), font)
    obj(5, b"<< /Type /FontDescriptor /FontName /Floor /Flags 4 /FontBBox [0 -141 1000 859] /ItalicAngle 0"
        b" /Ascent 859 /Descent -141 /CapHeight 859 /StemV 80 /FontFile2 4 0 R >>")
    obj(6, b"<< /Type /Font /Subtype /CIDFontType2 /BaseFont /Floor /CIDSystemInfo << /Registry (Adobe)"
        b" /Ordering (Identity) /Supplement 0 >> /FontDescriptor 5 0 R /CIDToGIDMap /Identity /DW 1000 >>")
    obj(7, b"<< /Type /Font /Subtype /Type0 /BaseFont /Floor /Encoding /Identity-V /DescendantFonts [6 0 R] >>")
    obj(2, b"<< /Font << /F1 7 0 R >> /XObject << /Im1 3 0 R >> >>")
    pages = []
    number = 8
    for row in rows:
        content = [b"q 842 0 0 595 0 0 cm /Im1 Do Q BT /F1 1 Tf"]
        for text, (x, y, size, _) in zip(row.split(","), PLACES):
            codes = b"".join(b"%04X" % glyph(ord(c)) for c in text)
            content.append(b"%d 0 0 %d %d %d Tm <%s> Tj" % (size, size, x, y, codes))
        content.append(b"ET")
        packed = zlib.compress(b"\n".join(content), 1)
        obj(number, b" /Filter /FlateDecode", packed)
        obj(number + 1, b"<< /Type /Page /Parent 1 0 R /MediaBox [0 0 842 595] /Resources 2 0 R /Contents %d 0 R >>"
            % number)
        pages.append(number + 1)
        number += 2
    obj(1, b"<< /Type /Pages /Kids [%s] /Count %d >>" % (b" ".join(b"%d 0 R" % p for p in pages), len(pages)))
    obj(number, b"<< /Type /Catalog /Pages 1 0 R >>")
    table = position
    emit(b"xref\n0 %d\n0000000000 65535 f \n" % (number + 1))
    emit(b"".join(b"%010d 00000 n \n" % offsets[k] for k in range(1, number + 1)))
    emit(b"trailer\n<< /Size %d /Root %d 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (number + 1, number, table))
    out.close()


if __name__ == "__main__":
    command = sys.argv[1]
    if command == "png":
        write_png(sys.argv[2])
    elif command == "csv":
        write_csv(int(sys.argv[2]), sys.argv[3])
    elif command == "pdf":
        write_pdf(*sys.argv[2:6])
    else:
        sys.exit(__doc__)
