#!/usr/bin/python3
"""Writes dist/Brailletastatur.tab, the German 8-dot computer braille table of
the braille keyboard, from the German text table of Debian's BRLTTY (de.ttb
and the .tti files it includes). Learners who read braille on a display
driven by BRLTTY then type exactly the patterns they read.

The brltty package is fetched with `apt-get download` and unpacked with
`dpkg-deb -x` into a temporary folder; nothing is installed.

Usage: make_braille_table.py [OUTPUT]   (default: dist/Brailletastatur.tab)
"""

import glob
import os
import re
import subprocess
import sys
import tempfile
import unicodedata

TABLE = "etc/brltty/Text/de.ttb"

# Typing gives one character per pattern. Where the table gives a pattern to
# several characters, the one a German text needs is kept; otherwise the one
# BRLTTY defines first.
PREFERRED = {
    "12345678": "\u00a7",  # § before ¶ and Û
}


def unpack_brltty(folder):
    subprocess.run(["apt-get", "download", "brltty"], cwd=folder, check=True,
                   stdout=subprocess.DEVNULL)
    package = glob.glob(os.path.join(folder, "brltty_*.deb"))[0]
    subprocess.run(["dpkg-deb", "-x", package, os.path.join(folder, "root")], check=True)
    return os.path.basename(package), os.path.join(folder, "root")


def character(token):
    """A character operand of a text table: \\xHH, \\uHHHH, \\UHHHHHHHH or itself."""
    escaped = re.fullmatch(r"\\[xuU]([0-9A-Fa-f]+)", token)
    if escaped:
        return chr(int(escaped.group(1), 16))
    if len(token) == 1:
        return token
    raise ValueError("unknown character operand %r" % token)


def definitions(path):
    """The characters that typing a pattern gives (char and input lines), in
    the order BRLTTY reads them, includes followed where they stand."""
    with open(path, encoding="utf-8") as table:
        for line in table:
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            if words[0] == "include":
                yield from definitions(os.path.join(os.path.dirname(path), words[1]))
            elif words[0] in ("char", "input"):
                dots = re.search(r"\(([1-8 ]*)\)", line)
                yield character(words[1]), "".join(sorted(dots.group(1).replace(" ", "")))


def typeable(c):
    """Control and format characters (the soft hyphen) have no place in an
    answer."""
    return unicodedata.category(c) not in ("Cc", "Cf")


def build(root):
    chords, dropped = {}, {}
    for c, dots in definitions(os.path.join(root, TABLE)):
        # An empty pattern (the space) is no chord.
        if not dots or not typeable(c):
            continue
        if dots not in chords:
            chords[dots] = c
        elif chords[dots] != c:
            dropped.setdefault(dots, []).append(c)
    for dots, c in PREFERRED.items():
        if chords.get(dots) != c:
            dropped[dots].remove(c)
            dropped[dots].append(chords[dots])
            chords[dots] = c
    return chords, dropped


def write(path, package, chords, dropped):
    def name(c):
        return "U+%04X %s" % (ord(c), c)

    lines = [
        "# Brailletastatur.tab: German 8-dot computer braille for the braille keyboard.",
        "# Each line: the dots of a chord in ascending order = the character's code = the character.",
        "# Made by scripts/make_braille_table.py from the German text table de.ttb of BRLTTY",
        "# (Debian package %s), Copyright (C) 1995-2022 by The BRLTTY Developers," % package,
        "# GNU Lesser General Public License 2.1 or later.",
        "# Control and format characters are left out. Patterns BRLTTY gives to more than one character:",
    ]
    for dots in sorted(dropped, key=lambda d: (len(d), d)):
        lines.append("#   %s gives %s; dropped: %s" % (
            dots, name(chords[dots]), ", ".join(name(c) for c in dropped[dots])))
    for dots, c in sorted(chords.items(), key=lambda item: ord(item[1])):
        lines.append("%s=%d=%s" % (dots, ord(c), c))
    with open(path, "wb") as out:
        out.write(b"\xef\xbb\xbf" + "".join(line + "\r\n" for line in lines).encode("utf-8"))


def main():
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    output = sys.argv[1] if len(sys.argv) > 1 else os.path.join(top, "dist", "Brailletastatur.tab")
    with tempfile.TemporaryDirectory(prefix="brltty-") as folder:
        package, root = unpack_brltty(folder)
        chords, dropped = build(root)
    write(output, package, chords, dropped)
    print("%s: %d chords, %d patterns with dropped characters" % (output, len(chords), len(dropped)))


if __name__ == "__main__":
    main()
