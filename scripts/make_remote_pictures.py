#!/usr/bin/env python3
"""Draws the pictures of the sample remote configuration (data/remote/img): the menu
advert and the more-games icons. Plain PNG writing with the standard library only.

    python3 scripts/make_remote_pictures.py            # writes data/remote/img/*.png
"""
import os
import struct
import sys
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "remote", "img")

# A 5 x 7 capital font, enough for the advert's words.
FONT = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "G": ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "W": ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "Z": ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "!": ["00100", "00100", "00100", "00100", "00100", "00000", "00100"],
    " ": ["00000"] * 7,
}


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = bytearray(w * h * 4)

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 4
            self.px[i:i + 4] = bytes(c)

    def gradient(self, top, bottom):
        for y in range(self.h):
            t = y / max(1, self.h - 1)
            c = [int(top[k] + (bottom[k] - top[k]) * t) for k in range(3)] + [255]
            row = bytes(c) * self.w
            self.px[y * self.w * 4:(y + 1) * self.w * 4] = row

    def rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.put(x, y, c)

    def ellipse(self, cx, cy, rx, ry, c):
        for y in range(cy - ry, cy + ry + 1):
            for x in range(cx - rx, cx + rx + 1):
                if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1:
                    self.put(x, y, c)

    def bottle(self, cx, base, height, c):
        body_w = height // 3
        self.rect(cx - body_w // 2, base - height * 6 // 10, cx + body_w // 2, base, c)
        self.ellipse(cx, base - height * 6 // 10, body_w // 2, height // 8, c)
        neck = body_w // 3
        self.rect(cx - neck // 2, base - height, cx + neck // 2, base - height * 6 // 10, c)
        shine = [min(255, v + 70) for v in c[:3]] + [255]
        self.rect(cx - body_w // 3, base - height * 5 // 10, cx - body_w // 3 + max(2, body_w // 8), base - height // 10, shine)

    def text(self, s, x, y, scale, c):
        for ch in s:
            glyph = FONT.get(ch, FONT[" "])
            for gy, row in enumerate(glyph):
                for gx, bit in enumerate(row):
                    if bit == "1":
                        self.rect(x + gx * scale, y + gy * scale, x + (gx + 1) * scale, y + (gy + 1) * scale, c)
            x += 6 * scale

    def text_width(self, s, scale):
        return len(s) * 6 * scale - scale

    def png(self):
        raw = b"".join(b"\x00" + bytes(self.px[y * self.w * 4:(y + 1) * self.w * 4]) for y in range(self.h))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


BOTTLES = [(220, 60, 60, 255), (60, 170, 90, 255), (60, 110, 220, 255), (235, 190, 40, 255), (170, 80, 200, 255)]


def menu_advert(title, subtitle, top, bottom):
    c = Canvas(720, 400)
    c.gradient(top, bottom)
    c.rect(0, 0, 720, 8, (255, 255, 255, 255))
    c.rect(0, 392, 720, 400, (255, 255, 255, 255))
    for i, col in enumerate(BOTTLES):
        c.bottle(90 + i * 135, 360, 150, col)
    c.text(title, (720 - c.text_width(title, 9)) // 2, 40, 9, (255, 255, 255, 255))
    c.text(subtitle, (720 - c.text_width(subtitle, 5)) // 2, 130, 5, (255, 230, 120, 255))
    return c


def icon(n, col):
    c = Canvas(256, 256)
    c.gradient((30, 36, 60), (12, 14, 28))
    c.rect(0, 0, 256, 6, col)
    c.rect(0, 250, 256, 256, col)
    c.bottle(128, 220, 170, col)
    c.text(str(n), 20, 20, 8, (255, 255, 255, 255))
    return c


def main():
    os.makedirs(OUT, exist_ok=True)
    pictures = {
        "menuad.png": menu_advert("BOTTLE BLITZ", "PLAY NOW!", (40, 20, 90), (200, 60, 120)),
        "menuad_common.png": menu_advert("MORE GAMES", "PLAY NOW!", (10, 60, 90), (20, 140, 120)),
    }
    for n, col in enumerate(BOTTLES[:4], start=1):
        pictures["mg%d.png" % n] = icon(n, col)
    for name, canvas in pictures.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(canvas.png())
    print("wrote %d pictures to %s" % (len(pictures), os.path.normpath(OUT)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
