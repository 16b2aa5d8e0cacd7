#!/usr/bin/python3
"""What a learner hears in the background colour dialog under the real Orca
screen reader: its title and the chosen colour, each colour's name as the
arrow keys move on, Escape back to the earlier colour with nothing saved,
O&K back to the main window with the new colour saved.

Usage: orca_colour.py PROGRAM
Exit code 77 (skipped) only where Orca and its helpers cannot start.
"""

from orca_desktop import OrcaTestCase, run_tests


class OrcaColour(OrcaTestCase):
    def stored(self):
        with open(self.key, encoding="utf-8") as f:
            return f.read()

    def open_dialog(self, chosen):
        press = self.learner.press
        self.step(lambda: press("e", "alt"), ["Optionen..."])
        self.step(lambda: press("h"), ["Schrifthintergrund wählen dialog", chosen])

    def test_choose_by_keys(self):
        self.start_program(lerntyp=0, anzeigetyp=1)
        press = self.learner.press
        self.open_dialog("Weiß")
        self.step(lambda: press("Down"), ["Gelb"])
        self.step(lambda: press("Down"), ["Blau"])
        # Escape: back in the main window, the earlier colour kept, unsaved.
        self.step(lambda: press("Escape"), ["Lernwendel V1.23 frame", "Frage"])
        self.assertNotIn('"HintColor"', self.stored(), "Escape saved nothing")
        self.open_dialog("Weiß")
        self.step(lambda: press("Down"), ["Gelb"])
        self.step(lambda: press("Return"), ["Lernwendel V1.23 frame", "Frage"])
        self.assertIn('"HintColor"=dword:00000002', self.stored(), "O&K saved Gelb")


if __name__ == "__main__":
    run_tests(__doc__)
