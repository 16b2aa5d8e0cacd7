#!/usr/bin/python3
"""What a blind learner hears in the entry editor: the missed entries of a
training opened from the end-of-training question and saved as a file of
their own, under the real Orca screen reader.

Usage: orca_editor.py PROGRAM
Exit code 77 (skipped) only where Orca and its helpers cannot start.
"""

import os

from orca_desktop import OrcaTestCase, run_tests


class OrcaEditor(OrcaTestCase):
    def open_missed_entries(self):
        """Trains every entry wrong and opens the missed ones in the editor,
        with no file of their title yet."""
        self.saved = os.path.join(self.desktop.env["HOME"], "Documents", "Lernwendel", "Daten",
                                  "Fehlerdatei.dat")
        if os.path.exists(self.saved):
            os.remove(self.saved)
        self.start_program(lerntyp=0, anzeigetyp=1)
        self.step(lambda: self.learner.press("n", "ctrl"), ["Frage: rot."])
        answer = lambda text: (lambda: self.learner.answer(text))
        self.step(answer("x"), ["Frage: grün."])
        self.step(answer("x"), ["Frage: Tür."])
        self.step(answer("x"), ["Das Training ist abgeschlossen!"])
        self.step(lambda: self.learner.press("Return"),
                  ["Sollen die nicht gewussten Einträge angezeigt werden?"])
        # The editor opens on its title field, named by its label.
        return self.step(lambda: self.learner.press("Return"),
                         ["Einträge bearbeiten und speichern", "Titelzeile", "Fehlerdatei"])

    def test_missed_entries_saved(self):
        said = self.open_missed_entries()
        said += self.step(lambda: self.learner.press("Tab"), ["Einträge", "rot"])
        said += self.step(lambda: self.learner.press("s", "alt"),
                          ['Die Datei "Fehlerdatei.dat" wurde erfolgreich angelegt!'])
        said += self.step(lambda: self.learner.press("Return"), ["Ergebnisse"])
        self.assertTrue(os.path.exists(self.saved), said)

    def test_enter_typed_ahead_closes_the_box(self):
        # Enter twice, 150 ms apart, on the title of a new file: the first
        # saves, the second reaches the box that says so and closes it; it
        # never saves the file a second time.
        self.open_missed_entries()
        said = self.step(lambda: self.desktop.xdotool("key", "--delay", "150", "Return", "Return"),
                         ['Die Datei "Fehlerdatei.dat" wurde erfolgreich angelegt!', "Ergebnisse"])
        self.assertFalse(any("existiert bereits" in s for s in said), said)
        self.assertEqual(1, sum('"Fehlerdatei.dat"' in s for s in said), said)


if __name__ == "__main__":
    run_tests(__doc__)
