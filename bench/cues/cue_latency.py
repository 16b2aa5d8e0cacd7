#!/usr/bin/python3
"""Time from a key's release to the first sound of its cue, as a PulseAudio
null sink receives it: "Richtig.wav" for a right answer (Enter) and
"Weiter.wav" for a skip (Ctrl+Right), 20 presses each, the real program
under Xvfb with real key events. Also how long a waited wrong answer holds
the program: from its Enter to the skip's cue, which the program plays as
soon as the wait has ended. Reports medians; never fails."""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "tests", "e2e"))
from orca_desktop import Desktop, prepare_training, stop_process  # noqa: E402
from sound_desktop import Recorder, SoundServer, find_cues  # noqa: E402

PRESSES = 20
PAUSE = 0.8


def start_program(program, desktop, server, words):
    prepare_training(desktop.env, {"liste.txt": ["Liste"] + [side for pair in words for side in pair]},
                     None, lerntyp=0, anzeigetyp=1, sounds=True)
    running = subprocess.Popen([program], env=dict(desktop.env, QT_QPA_PLATFORM="xcb",
                                                   PULSE_SERVER=server.env["PULSE_SERVER"]),
                               stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    if not desktop.wait_active("Lernwendel", 20):
        stop_process(running)
        raise RuntimeError("the main window did not come up")
    time.sleep(0.5)
    return running


def tap(desktop, *keys):
    """Presses and releases at once; returns when the release was sent."""
    desktop.xdotool("key", "--delay", "0", *keys)
    return time.monotonic()


def measure(program, desktop, server):
    words = [("w%d" % i, "a%d" % i) for i in range(2 * PRESSES + 4)]
    running = start_program(program, desktop, server, words)
    recorder = Recorder(server)
    recorder.start()
    try:
        tap(desktop, "ctrl+n")
        time.sleep(PAUSE)
        released = {"Richtig.wav": [], "Weiter.wav": [], "Falsch.wav": []}
        entry = 0
        for _ in range(PRESSES):
            desktop.xdotool("type", "--delay", "20", words[entry][1])
            time.sleep(0.2)
            released["Richtig.wav"].append(tap(desktop, "Return"))
            entry += 1
            time.sleep(PAUSE)
        for _ in range(PRESSES):
            released["Weiter.wav"].append(tap(desktop, "ctrl+Right"))
            entry += 1
            time.sleep(PAUSE)
        for _ in range(3):
            desktop.xdotool("type", "--delay", "20", "falsch")
            time.sleep(0.2)
            released["Falsch.wav"].append(tap(desktop, "Return"))
            entry += 1
            time.sleep(PAUSE + 0.7)
    finally:
        samples = recorder.stop()
        stop_process(running)
    cues = find_cues(samples)
    if os.environ.get("LW_SHOW_CUES"):
        for c in cues:
            print("HEARD %.3f %r" % (recorder.time_of(c.start) - recorder.start_time, c))
        for name, times in released.items():
            print("KEYS %s %r" % (name, [round(t - recorder.start_time, 3) for t in times]))
    onsets = [(c.name, recorder.time_of(c.start)) for c in cues]

    def first_after(name, t):
        later = [o for n, o in onsets if n == name and o > t - 0.05]
        return min(later) - t if later else None

    for name in ("Richtig.wav", "Weiter.wav"):
        delays = [d for d in (first_after(name, t) for t in released[name]) if d is not None]
        print("%s: key release to first sound, median of %d: %.1f ms (min %.1f, max %.1f)" % (
            name, len(delays), 1000 * statistics.median(delays), 1000 * min(delays), 1000 * max(delays)))
    waits = []
    for t in released["Falsch.wav"]:
        falsch, weiter = first_after("Falsch.wav", t), first_after("Weiter.wav", t)
        if falsch is not None and weiter is not None:
            waits.append(weiter - falsch)
    if waits:
        print("Falsch.wav waited: its onset to the skip's cue, median of %d: %.1f ms "
              "(the file lasts 650 ms)" % (len(waits), 1000 * statistics.median(waits)))


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: cue_latency.py PROGRAM")
    world = tempfile.mkdtemp(prefix="lw-cue-bench-")
    server = SoundServer(world)
    desktop = Desktop(world)
    try:
        server.start()
        desktop.start_session()
        measure(sys.argv[1], desktop, server)
    except (RuntimeError, OSError) as e:
        print("not measured: %s" % e)
    finally:
        desktop.stop()
        server.stop()
        shutil.rmtree(world, ignore_errors=True)


if __name__ == "__main__":
    main()
