#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed inputs of the fuzz targets into fuzz/corpus/<target>/.

usage: fuzz/make_corpus.py DEMO_GAME_FOLDER
(the folder written by build/bin/make-demo-game). Valid inputs come from the demo game, the
rest are hand-made hostile cases. Run it again after changing it; it replaces the seeds."""

import pathlib
import shutil
import struct
import sys
import zlib

HERE = pathlib.Path(__file__).resolve().parent
CORPUS = HERE / "corpus"
RECORD = 1920


def decode_face(record):
    """A planar record -> 5120 colour indices, top row first."""
    pixels = bytearray(5120)
    for y in range(80):
        for group in range(8):
            planes = record[24 * y + 3 * group: 24 * y + 3 * group + 3]
            for bit in range(8):
                mask = 0x80 >> bit
                pixels[64 * y + 8 * group + bit] = sum(
                    weight for weight, plane in zip((1, 2, 4), planes) if plane & mask)
    return bytes(pixels)


PALETTE = [(0, 0, 0), (16, 64, 112), (176, 48, 0), (176, 112, 64), (32, 96, 16), (96, 128, 144),
           (224, 160, 128), (224, 208, 192)]


def bitmap(pixels_top_first, width=64, height=80, bit_count=8, colours_used=8, table_entries=8,
           pixel_offset=None, signature=b"BM"):
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in (PALETTE * 32)[:table_entries])
    if pixel_offset is None:
        pixel_offset = 14 + 40 + len(table)
    rows = [pixels_top_first[64 * y: 64 * y + 64] for y in range(80)]
    pixel_data = b"".join(reversed(rows))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bit_count, 0, len(pixel_data),
                       2835, 2835, colours_used, 0)
    header = signature + struct.pack("<IHHI", 14 + len(info) + len(table) + len(pixel_data), 0, 0,
                                     pixel_offset & 0xFFFFFFFF)
    return header + info + table + pixel_data


def write(target, name, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def bitmap_seeds(face_file):
    face = decode_face(face_file[:RECORD])
    valid = bitmap(face)
    write("bitmap", "valid-8bit-8colours", valid)
    write("bitmap", "valid-no-signature", bitmap(face, signature=b"XX"))
    write("bitmap", "valid-256-entry-table", bitmap(face, table_entries=256))
    write("bitmap", "valid-pixel-bytes-above-7", bitmap(bytes((x * 7) % 256 for x in range(5120))))
    for offset in (0, 13, 53, 0x100000, 0xFFFFFFFF):
        body = bytearray(valid)
        struct.pack_into("<I", body, 10, offset)
        write("bitmap", "offbits-%d" % offset, bytes(body))
    write("bitmap", "truncated-pixels", valid[:len(valid) - 120])
    write("bitmap", "file-header-only", valid[:14])
    write("bitmap", "short-file-header", valid[:10])
    write("bitmap", "top-down-height-minus-80", bitmap(face, height=-80))
    write("bitmap", "colours-used-0", bitmap(face, colours_used=0))
    write("bitmap", "colours-used-16", bitmap(face, colours_used=16, table_entries=16))
    write("bitmap", "80x64", bitmap(face, width=80, height=64))
    four_bit = bytearray(bitmap(face, bit_count=4, colours_used=16, table_entries=16))
    write("bitmap", "4bit", bytes(four_bit[:14 + 40 + 64 + 2560]))
    true_colour = bitmap(face, bit_count=24, colours_used=0, table_entries=0)
    write("bitmap", "24bit", true_colour[:54] + bytes(64 * 80 * 3))


def names_seeds(names_text):
    write("names", "demo-list-cp949-crlf", names_text)
    write("names", "spaces-around-equals", b"Kael = 5\nOrin=6\r\n")
    write("names", "trailing-letters", b"Brom=5abc\n")
    write("names", "two-words-before-equals", b"two words=7\n")
    write("names", "equals-and-number-only", b"=5\n")
    write("names", "same-id-twice", b"first=7\nsecond=7\n")
    write("names", "no-final-line-end", b"Iris=3\r\nZed=4")
    write("names", "line-of-100-bytes", b"N" * 90 + b"=12345678\n")
    write("names", "signs-and-limits", b"a=-1\nb=+2\nc=2147483647\nd=-2147483648\ne=2147483648\n")
    write("names", "extended-hangul", "힣돌이=8\r\n똠방=24\r\n".encode("cp949"))
    write("names", "lead-byte-before-blank", b"\xB0 5\n\xC6=9\n")
    write("names", "nul-inside", b"ab\x00c=4\n")


SETTINGS_ENTRY = b"GENERAL\x01MarvPath\x01C:\\Games\\Marvolen\x00"


def settings_seeds():
    texts = {
        "empty": b"",
        "stored-crlf": b"[GENERAL]\r\nMarvPath=C:\\Old\r\n",
        "stored-lf": b"[GENERAL]\nMarvPath=C:\\Old\n",
        "other-sections-and-comments": b"; comment\r\n[Other]\r\nMarvPath=x\r\n\r\n[GENERAL]\r\n"
                                       b"Other=1\r\n[Last]\r\nk=v",
        "utf8-bom": b"\xEF\xBB\xBF[GENERAL]\r\nMarvPath=C:\\Old\r\n",
        "section-without-keys": b"[GENERAL]",
        "key-before-any-section": b"MarvPath=outside\n[general]\n marvpath = spaced \n",
        "duplicate-sections": b"[GENERAL]\na=1\n[X]\n[GENERAL]\nMarvPath=second\n",
        "no-final-line-end": b"[GENERAL]\r\nMarvPath=C:\\Old",
        "lone-carriage-returns": b"[GENERAL]\rMarvPath=a\r\r\n[X]\r",
    }
    for name, text in texts.items():
        write("settings", name, SETTINGS_ENTRY + text)
    write("settings", "text-only-no-entry", b"[GENERAL]\r\nMarvPath=C:\\Old\r\n")
    write("settings", "empty-value", b"GENERAL\x01MarvPath\x01\x00[GENERAL]\r\nMarvPath=x\r\n")
    write("settings", "odd-names", b" gen]eral \x01 Key \x01v=w\x00[ gen]eral ]\nkey=1\n")
    write("settings", "value-with-line-break", b"GENERAL\x01MarvPath\x01a\r\nb\x00[GENERAL]\n")
    write("settings", "key-with-equals", b"GENERAL\x01a=b\x01v\x00")
    write("settings", "key-with-bracket", b"GENERAL\x01[a]\x01v\x00")
    write("settings", "odd-long-value", b"GENERAL\x01MarvPath\x01abc\x00[GENERAL]\n")


def face_file_seeds(face_file):
    write("face_file", "size-0", b"")
    write("face_file", "size-1919", face_file[:RECORD - 1])
    write("face_file", "size-1920", face_file[:RECORD])
    write("face_file", "size-3-records-and-5", face_file[:3 * RECORD] + b"\x01\x02\x03\x04\x05")


def journal(entries, version=1):
    """A draft journal holding (path, id, base record, picture) entries."""
    body = b"MKDRAFTJ" + struct.pack("<II", version, len(entries))
    for path, face_id, base, picture in entries:
        body += struct.pack("<I", len(path)) + path + struct.pack("<i", face_id) + base + picture
    return body + struct.pack("<I", zlib.crc32(body))


def journal_seeds(face_file):
    first = face_file[:RECORD]
    second = face_file[RECORD:2 * RECORD]
    write("journal", "empty", journal([]))
    write("journal", "one-draft", journal([(b"/g/KAODATA.MV", 1, first, decode_face(second))]))
    two = journal([(b"/g/KAODATA.MV", 1, first, decode_face(second)),
                   (b"/g/\xb0\xa1/KAOEX.MV", 47, second, bytes(range(8)) * 640)])
    write("journal", "two-drafts", two)
    write("journal", "two-drafts-cut", two[:len(two) - 9])
    write("journal", "version-2", journal([], version=2))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    game = pathlib.Path(sys.argv[1])
    face_file = (game / "KAODATA.MV").read_bytes()
    names_text = (game / "MarvData.txt").read_bytes()
    for target in ("bitmap", "names", "settings", "face_file", "journal"):
        shutil.rmtree(CORPUS / target, ignore_errors=True)
    bitmap_seeds(face_file)
    names_seeds(names_text)
    settings_seeds()
    face_file_seeds(face_file)
    journal_seeds(face_file)


if __name__ == "__main__":
    main()
