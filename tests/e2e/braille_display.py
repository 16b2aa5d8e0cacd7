#!/usr/bin/python3
"""What a braille reader feels: the built program trained with the braille
keyboard under the real Orca screen reader, which writes to BRLTTY, whose
virtual display driver hands every line to this test, the display. Each
chord's character shows in the answer field on the display, and after Enter
the verdict and then the next question.

Usage: braille_display.py PROGRAM
Exit code 77 (skipped) only where Orca, BRLTTY and their helpers cannot start.
"""

import os
import re
import shutil
import socket
import sys
import threading
import time

from orca_braille import LETTERS, chord_steps
from orca_desktop import Desktop, OrcaTestCase, run_tests

CELLS = 40


class VirtualDisplay:
    """The display end of BRLTTY's virtual driver: BRLTTY connects, the
    display says how many cells it has, and BRLTTY sends each new line."""

    def __init__(self, path):
        self.server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.server.bind(path)
        self.server.listen(1)
        self.lines = []  # the texts shown, in order
        self.changed = threading.Condition()

    def serve(self):
        self.server.settimeout(15)
        try:
            connection, _ = self.server.accept()
        except OSError:
            return
        connection.sendall(b"cells %d\n" % CELLS)
        with connection, connection.makefile("r", encoding="utf-8", errors="replace") as reader:
            for line in reader:
                shown = re.match(r'Visual "(.*)"\s*$', line)
                if shown:
                    text = re.sub(r"\\(.)", r"\1", shown.group(1))
                    with self.changed:
                        self.lines.append(text)
                        self.changed.notify_all()

    def wait_for(self, condition, seconds, start=0):
        """The first line from number start on that meets condition, or None."""
        deadline = time.monotonic() + seconds
        with self.changed:
            while True:
                for line in self.lines[start:]:
                    if condition(line):
                        return line
                left = deadline - time.monotonic()
                if left <= 0:
                    return None
                self.changed.wait(left)


class BrailleDesktop(Desktop):
    """The Orca desktop with BRLTTY and a virtual display of 40 cells."""

    def start_orca(self):
        if not shutil.which("brltty"):
            raise RuntimeError("BRLTTY is not installed")
        folder = os.path.join(self.world, "brltty")
        os.makedirs(folder)
        self.display = VirtualDisplay(os.path.join(folder, "display.sock"))
        threading.Thread(target=self.display.serve, daemon=True).start()
        # BrlAPI's socket folder is fixed; this host puts the socket in ours.
        host = ":/../../.." + os.path.join(folder, "brlapi.sock")
        self.spawn(["brltty", "-n", "-q", "-e", "-Z", "-f", "/dev/null", "-F", os.path.join(folder, "prefs"),
                    "-W", folder, "-U", folder, "-P", "", "-b", "vr",
                    "-d", "client:" + os.path.join(folder, "display.sock"), "-x", "no", "-s", "no",
                    "-t", "de", "-A", "auth=none,host=" + host])
        # BrlAPI takes clients about a second after BRLTTY starts.
        deadline = time.monotonic() + 10
        while not os.path.exists(os.path.join(folder, "brlapi.sock")):
            if time.monotonic() > deadline:
                raise RuntimeError("BrlAPI did not start")
            time.sleep(0.1)
        time.sleep(1)
        self.env.update(BRLAPI_HOST=host, BRLAPI_AUTH="none")
        self.orca_options = ["-e", "braille"]
        super().start_orca()


class BrailleDisplayTest(OrcaTestCase):
    desktop_class = BrailleDesktop

    def shows(self, action, condition, what):
        display = self.desktop.display
        start = len(display.lines)
        action()
        shown = display.wait_for(condition, 8, start)
        self.assertIsNotNone(shown, "%s not shown; the display showed %r" % (what, display.lines[start:]))
        return shown

    def test_training_on_the_display(self):
        self.start_program(lerntyp=0, anzeigetyp=1)
        self.shows(lambda: self.learner.press("n", "ctrl"), lambda line: line.startswith("Frage rot"),
                   "the first question")
        self.learner.press("b", "ctrl")
        # Two xdotool runs may overtake each other in the X server: Ctrl going
        # up in the middle of the first chord would drop it, as any key that
        # is no dot key does.
        time.sleep(0.3)
        typed = ""
        for letter in "red":
            typed += letter
            self.shows(lambda: self.desktop.xdotool(*chord_steps(LETTERS[letter])),
                       lambda line, typed=typed: line.startswith("Antwort " + typed + " "),
                       "the answer %r" % typed)
        verdict = self.shows(lambda: self.learner.press("Return"),
                             lambda line: line.startswith('"red" ist richtig!'), "the verdict")
        # Flashed for a while, then the focused question comes back.
        start = self.desktop.display.lines.index(verdict) + 1
        question = self.desktop.display.wait_for(lambda line: line.startswith("Frage grün"), 12, start)
        self.assertIsNotNone(question, "the next question did not return: %r"
                             % self.desktop.display.lines[start:])
        if os.environ.get("LW_SHOW_SPEECH"):
            print("SHOWN: %r" % self.desktop.display.lines, file=sys.stderr)


if __name__ == "__main__":
    run_tests(__doc__)
