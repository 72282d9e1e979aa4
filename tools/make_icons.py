#!/usr/bin/env python3
"""Draws the module's icons: 16-colour (4 bits per pixel) images in .ico files.

manufacturer.ico holds one 32x32 image; device.ico holds 32x32 and 16x16.
Run once when the artwork changes; the .ico files are committed.
"""
import struct
import sys
from pathlib import Path

# The standard 16-colour palette, as (red, green, blue).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
    (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, NAVY, TEAL, SILVER, BLUE, WHITE = 0, 4, 6, 7, 12, 15


def manufacturer(size):
    """A blue disc with a white bar: the maker's mark."""
    c = (size - 1) / 2
    r = size / 2 - 1
    def pixel(x, y):
        d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
        if d > r:
            return None
        if abs(y - c) < size / 10 and abs(x - c) < r * 0.7:
            return WHITE
        return BLUE if d < r - 1 else NAVY
    return pixel


def device(size):
    """A silver tank with a teal level and a black outline: a level transmitter."""
    left, right = size // 5, size - size // 5 - 1
    top, bottom = size // 8, size - size // 8 - 1
    level = top + (bottom - top) * 2 // 5
    def pixel(x, y):
        if x < left or x > right or y < top or y > bottom:
            return None
        if x in (left, right) or y in (top, bottom):
            return BLACK
        return TEAL if y >= level else SILVER
    return pixel


def image(size, draw):
    rows_xor, rows_and = [], []
    for y in reversed(range(size)):  # bottom-up, as bitmaps are stored
        nibbles, mask_bits = [], []
        for x in range(size):
            colour = draw(x, y)
            nibbles.append(0 if colour is None else colour)
            mask_bits.append(1 if colour is None else 0)
        row = bytes((nibbles[i] << 4) | nibbles[i + 1] for i in range(0, size, 2))
        rows_xor.append(row + b"\0" * (-len(row) % 4))
        mask = bytearray((size + 7) // 8)
        for x, bit in enumerate(mask_bits):
            if bit:
                mask[x // 8] |= 0x80 >> (x % 8)
        rows_and.append(bytes(mask) + b"\0" * (-len(mask) % 4))
    xor, and_ = b"".join(rows_xor), b"".join(rows_and)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, len(xor) + len(and_), 0, 0, 16, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in PALETTE)
    return header + palette + xor + and_


def ico(images):
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    blobs = []
    for size, blob in images:
        out += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(blob), offset)
        offset += len(blob)
        blobs.append(blob)
    return out + b"".join(blobs)


def main(folder):
    folder = Path(folder)
    (folder / "manufacturer.ico").write_bytes(ico([(32, image(32, manufacturer(32)))]))
    (folder / "device.ico").write_bytes(ico([(32, image(32, device(32))), (16, image(16, device(16)))]))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "resources")
