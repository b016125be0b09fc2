#!/usr/bin/env python3
"""Makes the book's media that the read and record scenes show and play, into assets/:

  book/pages/page-N.png          the page pictures (400 x 300, a coloured page with its number)
  narration/chinese/page-N.mp3   a short voice-like narration of each page, in two registers
  narration/english/page-N.mp3   (syllables of a sung vowel sound, synthesised, not speech)
  settings/read.json             the read scene's narration settings, listing the clips

Deterministic: the same files every run. Needs python3 and the `lame` encoder.
Usage: tools/book-media/make_book_media.py [ASSETS_DIR] [PAGES]
"""
import json
import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave
import zlib

WIDTH, HEIGHT = 400, 300
RATE = 16000

# 5 x 7 digit glyphs, top row first.
DIGITS = {
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
}


def hsv(h, s, v):
    i = int(h * 6) % 6
    f = h * 6 - int(h * 6)
    p, q, t = v * (1 - s), v * (1 - f * s), v * (1 - (1 - f) * s)
    r, g, b = [(v, t, p), (q, v, p), (p, v, t), (p, q, v), (t, p, v), (v, p, q)][i]
    return (round(r * 255), round(g * 255), round(b * 255))


def page_picture(page, pages):
    """Rows of palette indices: 0 background, 1 paper, 2 ink, 3 and 4 shapes."""
    rnd = random.Random(1000 + page)
    hue = (page - 1) / max(pages, 1)
    palette = [hsv(hue, 0.45, 0.85), (250, 247, 238), hsv(hue, 0.8, 0.35),
               hsv((hue + 0.33) % 1, 0.6, 0.9), hsv((hue + 0.66) % 1, 0.6, 0.8)]
    rows = [[0] * WIDTH for _ in range(HEIGHT)]
    for y in range(16, HEIGHT - 16):
        for x in range(16, WIDTH - 16):
            rows[y][x] = 1
    for _ in range(3 + page % 4):
        cx, cy, r = rnd.randint(60, WIDTH - 60), rnd.randint(60, HEIGHT - 60), rnd.randint(14, 40)
        colour = 3 + rnd.randint(0, 1)
        for y in range(max(16, cy - r), min(HEIGHT - 16, cy + r)):
            for x in range(max(16, cx - r), min(WIDTH - 16, cx + r)):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    rows[y][x] = colour
    text = str(page)
    scale = 14
    width = len(text) * 6 * scale - scale
    left, top = (WIDTH - width) // 2, (HEIGHT - 7 * scale) // 2
    for i, ch in enumerate(text):
        for gy, line in enumerate(DIGITS[ch]):
            for gx, bit in enumerate(line):
                if bit == "1":
                    for y in range(top + gy * scale, top + (gy + 1) * scale):
                        for x in range(left + (i * 6 + gx) * scale, left + (i * 6 + gx + 1) * scale):
                            rows[y][x] = 2
    return palette, rows


def write_png(path, palette, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 3, 0, 0, 0))
    png += chunk(b"PLTE", b"".join(bytes(c) for c in palette))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


# Formants (Hz) of a few vowels.
VOWELS = [(730, 1090), (270, 2290), (300, 870), (530, 1840), (570, 840)]


def syllable(f0_start, f0_end, seconds, vowel, loudness):
    f1, f2 = vowel
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / n
        f0 = f0_start + (f0_end - f0_start) * t
        phase += 2 * math.pi * f0 / RATE
        env = min(1.0, t / 0.12) * min(1.0, (1 - t) / 0.25)
        v = 0.0
        for k in range(1, 12):
            fk = k * f0
            if fk > RATE / 2:
                break
            weight = math.exp(-((fk - f1) / 160) ** 2) + 0.6 * math.exp(-((fk - f2) / 220) ** 2) + 0.05 / k
            v += weight * math.sin(k * phase)
        out.append(loudness * env * v)
    return out


def narration(page, chinese):
    rnd = random.Random((2000 if chinese else 3000) + page)
    samples = []
    base = 230 if chinese else 170
    for s in range(7 + page % 5):
        if chinese:
            # the four tones: level, rising, dipping (as falling then rising halves), falling
            tone = rnd.randint(1, 4)
            start, end = {1: (1.15, 1.15), 2: (0.95, 1.2), 3: (0.9, 0.8), 4: (1.25, 0.85)}[tone]
            seconds = rnd.uniform(0.17, 0.24)
        else:
            stressed = s % 3 == 0
            start, end = (1.2, 1.0) if stressed else (0.95, 0.9)
            seconds = rnd.uniform(0.14, 0.3) * (1.3 if stressed else 1.0)
        samples += syllable(base * start, base * end, seconds, rnd.choice(VOWELS), 0.3)
        samples += [0.0] * int(RATE * rnd.uniform(0.03, 0.08 if s % 4 else 0.2))
    peak = max(abs(v) for v in samples) or 1
    return [v * 0.7 / peak for v in samples]


def write_mp3(path, samples):
    with tempfile.TemporaryDirectory() as folder:
        wav = os.path.join(folder, "clip.wav")
        with wave.open(wav, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, v)) * 32767)) for v in samples))
        subprocess.run(["lame", "--quiet", "--noreplaygain", "-V", "9", "-m", "m", wav, path], check=True)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets")
    pages = int(sys.argv[2]) if len(sys.argv) > 2 else 32
    for folder in ("book/pages", "narration/chinese", "narration/english"):
        os.makedirs(os.path.join(assets, folder), exist_ok=True)
    settings = {"chineseClips": [], "englishClips": []}
    for page in range(1, pages + 1):
        palette, rows = page_picture(page, pages)
        write_png(os.path.join(assets, "book/pages", f"page-{page}.png"), palette, rows)
        for language, chinese in (("chinese", True), ("english", False)):
            name = f"narration/{language}/page-{page}.mp3"
            write_mp3(os.path.join(assets, name), narration(page, chinese))
            settings[f"{language}Clips"].append(name)
    with open(os.path.join(assets, "settings", "read.json"), "w") as f:
        json.dump(settings, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
