#!/usr/bin/python3
"""What a blind learner hears with the braille keyboard: the built program
under the real Orca screen reader, answers typed as braille chords with real
X11 key events (dot keys down one after the other, then up), each with a
short pause as fingers make them. Orca must say each inserted character once
and never the dot keys themselves.

Usage: orca_braille.py PROGRAM
Exit code 77 (skipped) only where Orca and its helpers cannot start.
"""

import os
import sys
import time

from orca_desktop import OrcaTestCase, run_tests

# The dot keys on a German keyboard: F D S J K L for dots 1 to 6, A for 7 and
# Ö for 8, the keys of the braille writer's fingers.
DOT_KEYS = {"1": "f", "2": "d", "3": "s", "4": "j", "5": "k", "6": "l", "7": "a", "8": "odiaeresis"}
# Chords of German computer braille.
LETTERS = {"r": "1235", "e": "15", "d": "145", "o": "135", "x": "1346"}


def plain(said):
    return [s.rstrip(".") for s in said if s != "notification."]


def chord_steps(dots):
    keys = [DOT_KEYS[d] for d in dots]
    steps = []
    for key in keys:
        steps += ["keydown", key, "sleep", "0.04"]
    for key in keys:
        steps += ["keyup", key, "sleep", "0.04"]
    return steps


class OrcaBraille(OrcaTestCase):
    def chord(self, dots):
        self.desktop.xdotool(*chord_steps(dots))

    def said_exactly(self, action, utterance):
        """Runs an action and returns what Orca said for it, once it said the
        utterance as the whole of one utterance; without the full stop Orca
        ends each with and without the role word of a notification."""
        start = len(self.desktop.speech())
        action()
        self.desktop.wait_for(lambda said: utterance in plain(said), 6, start)
        said = plain(self.desktop.settle(start, quiet=0.5))
        if os.environ.get("LW_SHOW_SPEECH"):
            print("SAID: %r" % said, file=sys.stderr)
        self.assertIn(utterance, said, "not said: %r" % utterance)
        return said

    def test_answers_in_chords(self):
        self.start_program(lerntyp=0, anzeigetyp=1)
        self.step(lambda: self.learner.press("n", "ctrl"), ["Frage: rot."])
        self.learner.press("b", "ctrl")
        # Two xdotool runs may overtake each other in the X server: Ctrl going
        # up in the middle of the first chord would drop it, as any key that
        # is no dot key does.
        time.sleep(0.3)

        # "red" in three chords: each character said once, no dot key echoed.
        # The first chord moves from the question into the answer field,
        # which Orca reads with the character in it.
        for letter in "red":
            said = self.said_exactly(lambda: self.chord(LETTERS[letter]), letter)
            self.assertEqual([s for s in said if len(s) == 1], [letter], said)
        self.step(lambda: self.learner.press("Return"), ['"red" ist richtig!', "Frage: grün."])

        # A chord after Shift+O: the capital passes as typed, the chord goes on.
        self.learner.press("o", "shift")
        self.said_exactly(lambda: self.chord(LETTERS["x"]), "x")
        # A chord without a table line: a word for nothing inserted.
        self.said_exactly(lambda: self.chord("7"), "Kein Zeichen")

        # With a menu open the dot keys are the menu's: Orca echoes them as
        # keys; closed again, chords type.
        self.step(lambda: self.learner.press("d", "alt"), ["Brailletastatur checked"])
        self.said_exactly(lambda: self.learner.press("f"), "f")
        self.step(lambda: self.learner.press("Escape"), [])
        self.learner.press("Escape")
        self.said_exactly(lambda: self.chord(LETTERS["e"]), "e")
        # What is in the answer, then the verdict.
        self.step(lambda: self.learner.press("Return"), ['"Oxe" ist falsch!'])


if __name__ == "__main__":
    run_tests(__doc__)
