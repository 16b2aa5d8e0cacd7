#!/usr/bin/python3
"""The cues a learner hears during a training, recorded from a PulseAudio
null sink while the real program, under Xvfb, is trained by real key
presses: which cue sounds at each event, that a waited cue plays to its end
before the next begins, and that nothing sounds with "Sounds verwenden" off."""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_desktop import SKIP, Desktop, ProgramTestCase, prepare_training  # noqa: E402
from sound_desktop import Recorder, SoundServer, find_cues  # noqa: E402

# The vocabulary trained, side A asked, side B typed.
WORDS = [("rot", "red"), ("blau", "blue"), ("gelb", "yellow"), ("Tür", "door")]
# Time for a cue to sound and the program to settle before the next key.
PAUSE = 1.0
# The sound of each shipped cue (without its trailing silence), seconds.
SOUNDING = {"Falsch.wav": 0.40, "Richtig.wav": 0.40}


class SoundTrainingTest(ProgramTestCase):
    program = None
    beep_once = None

    @classmethod
    def setUpClass(cls):
        missing = [tool for tool in ("Xvfb", "openbox", "xdotool", "dbus-daemon") if not shutil.which(tool)]
        if missing:
            raise unittest.SkipTest("cannot start a desktop here, missing: " + ", ".join(missing))
        cls.world = tempfile.mkdtemp(prefix="lw-sound-")
        cls.server = SoundServer(cls.world)
        cls.desktop = Desktop(cls.world)
        try:
            cls.server.start()
        except (RuntimeError, OSError) as e:
            cls.server.stop()
            raise unittest.SkipTest("the sound server cannot start here: %s" % e)
        try:
            cls.desktop.start_session()
        except (RuntimeError, OSError):
            cls.tearDownClass()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.desktop.stop()
        cls.server.stop()
        if not os.environ.get("LW_KEEP_WORLD"):
            shutil.rmtree(cls.world, ignore_errors=True)

    def start_program(self, sounds):
        """The program over WORDS in test mode, A-B, in file order."""
        env = self.desktop.env
        prepare_training(env, {"farben.txt": ["Farben"] + [side for pair in WORDS for side in pair]},
                         None, lerntyp=0, anzeigetyp=1, sounds=sounds)
        program_env = dict(env, QT_QPA_PLATFORM="xcb", PULSE_SERVER=self.server.env["PULSE_SERVER"])
        self.running = subprocess.Popen([self.program], env=program_env, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.assertTrue(self.desktop.wait_active("Lernwendel", 20), "the main window did not come up")
        time.sleep(0.5)

    def event(self, action):
        """Runs one action of the learner; returns when it began and when
        its last key was sent."""
        began = time.monotonic()
        action()
        sent = time.monotonic()
        time.sleep(PAUSE)
        return began, sent

    def answer(self, text):
        self.desktop.xdotool("type", "--delay", "40", text)
        time.sleep(0.2)
        self.learner.press("Return")

    def record_training(self, sounds, actions):
        self.start_program(sounds)
        recorder = Recorder(self.server)
        recorder.start()
        times = [self.event(a) for a in actions]
        time.sleep(0.5)
        samples = recorder.stop()
        cues = find_cues(samples)
        if os.environ.get("LW_SHOW_CUES"):
            for cue in cues:
                print("HEARD at %.3f s: %r" % (recorder.time_of(cue.start) - times[0][0], cue),
                      file=sys.stderr)
            print("KEYS at %r" % [round(sent - times[0][0], 3) for _, sent in times], file=sys.stderr)
        return recorder, times, cues

    def test_each_event_sounds_its_cue_and_a_waited_cue_plays_to_its_end(self):
        r, times, cues = self.record_training(True, [
            lambda: self.learner.press("n", "Control_L"),  # start
            lambda: self.answer("red"),  # right
            lambda: self.answer("green"),  # wrong, then skipped
            lambda: self.learner.press("Right", "Control_L"),  # skip
            lambda: self.answer("door"),  # right, the last entry: the end
        ])
        names = [c.name for c in cues]
        self.assertEqual(names, ["Starte.wav", "Richtig.wav", "Falsch.wav", "Weiter.wav", "Weiter.wav",
                                 "Richtig.wav", "Fertig.wav"], repr(cues))
        # Each cue sounds after the key of its event, and soon: before the next.
        events = [0, 1, 2, 2, 3, 4, 4]
        for cue, event in zip(cues, events):
            onset = r.time_of(cue.start)
            began, sent = times[event]
            self.assertGreater(onset, began, repr(cue))
            self.assertLess(onset, sent + 0.9, repr(cue))
        # The waited cues sound whole, and the next begins only after them.
        for waited, following in ((cues[2], cues[3]), (cues[5], cues[6])):
            self.assertGreater(waited.duration, SOUNDING[waited.name] - 0.03, repr(waited))
            self.assertGreaterEqual(following.start, waited.end, repr((waited, following)))
        for cue in cues:
            self.assertGreater(cue.level_db, -24, repr(cue))

    def test_a_key_during_a_waited_cue_is_handled_after_it(self):
        def wrong_then_new_training():
            self.answer("green")
            time.sleep(0.1)
            self.learner.press("n", "Control_L")

        _, _, cues = self.record_training(True, [
            lambda: self.learner.press("n", "Control_L"),
            wrong_then_new_training,
        ])
        # "Neu beginnen", typed while "Falsch.wav" sounds, neither cuts it off
        # nor is lost: its "Starte.wav" follows the wrong answer's cues.
        names = [c.name for c in cues]
        self.assertEqual(names[:2], ["Starte.wav", "Falsch.wav"], repr(cues))
        self.assertEqual(names[-1], "Starte.wav", repr(cues))
        self.assertGreater(cues[1].duration, SOUNDING["Falsch.wav"] - 0.03, repr(cues))
        self.assertGreaterEqual(cues[-1].start, cues[1].end, repr(cues))

    def test_nothing_sounds_with_sounds_off(self):
        _, _, cues = self.record_training(False, [
            lambda: self.learner.press("n", "Control_L"),
            lambda: self.answer("red"),
            lambda: self.answer("green"),
        ])
        self.assertEqual(cues, [])

    def test_default_beep_sounds_the_sound_themes_bell(self):
        recorder = Recorder(self.server)
        recorder.start()
        subprocess.run([self.beep_once], env=self.server.env, check=True, timeout=10)
        cues = find_cues(recorder.stop())
        self.assertEqual(len(cues), 1, repr(cues))
        self.assertGreater(cues[0].level_db, -30, repr(cues))


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit("usage: sound_training.py PROGRAM BEEP-ONCE")
    SoundTrainingTest.program = sys.argv.pop(1)
    SoundTrainingTest.beep_once = sys.argv.pop(1)
    result = unittest.main(exit=False, verbosity=2).result
    if result.wasSuccessful() and result.skipped and result.testsRun <= len(result.skipped):
        print("SKIPPED: " + result.skipped[0][1])
        sys.exit(SKIP)
    sys.exit(0 if result.wasSuccessful() else 1)
