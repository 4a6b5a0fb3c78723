#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes every character the programs can show, for cutting the web pages' fonts down
to them: all that the given UTF-8 files (sources, translations) hold, and the whole of
printable ASCII and Latin-1 for what users type or a material's name brings.
usage: used_characters.py OUTPUT FILE..."""
import sys

chars = {chr(c) for c in range(0x20, 0x7F)} | {chr(c) for c in range(0xA0, 0x100)}
for path in sys.argv[2:]:
    with open(path, encoding="utf-8", errors="ignore") as f:
        chars.update(c for c in f.read() if c.isprintable())
with open(sys.argv[1], "w", encoding="utf-8") as out:
    out.write("".join(sorted(chars)))
