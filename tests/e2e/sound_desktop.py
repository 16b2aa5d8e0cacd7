#!/usr/bin/python3
"""What the learner hears: a PulseAudio server of the test's own with a null
sink, a recorder of that sink, and the cues found in the recording by their
level, onset and pitch."""

import array
import math
import os
import shutil
import subprocess
import threading
import time

RATE = 44100
# Blocks of 5 ms: the onset of a cue is found to within that.
BLOCK = RATE // 200
# A block louder than this (dB below full scale) sounds; the cues sound at
# -18 dB RMS, a null sink is silent.
SOUNDING_DB = -45.0


class SoundServer:
    """pulseaudio with only a null sink and a private socket, never the
    machine's own server, in folders of its own."""

    def __init__(self, world):
        self.world = world
        self.socket = os.path.join(world, "pulse.sock")
        self.env = dict(os.environ)
        home = os.path.join(world, "pulse-home")
        runtime = os.path.join(world, "pulse-run")
        os.makedirs(home, exist_ok=True)
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        self.env.update(HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, "config"),
                        PULSE_SERVER="unix:" + self.socket)
        self.process = None
        self.log = None

    def start(self):
        """Starts the server; raises RuntimeError where it cannot run."""
        if not shutil.which("pulseaudio") or not shutil.which("parec"):
            raise RuntimeError("pulseaudio or parec is not installed")
        self.log = open(os.path.join(self.world, "pulseaudio.log"), "wb")
        # As root (CI) it warns and runs.
        self.process = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
             "--system=no", "--log-target=stderr",
             "-L", "module-null-sink sink_name=lw_null rate=%d channels=1" % RATE,
             "-L", "module-native-protocol-unix socket=%s auth-anonymous=1" % self.socket],
            env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=self.log)
        deadline = time.monotonic() + 10
        while subprocess.run(["pactl", "info"], env=self.env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL).returncode != 0:
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError("pulseaudio did not start (see pulseaudio.log)")
            time.sleep(0.1)

    def stop(self):
        if self.process:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
        if self.log:
            self.log.close()


class Recorder:
    """Records the null sink's monitor, 16-bit mono, and knows the time on
    the monotonic clock at which each recorded sample sounded."""

    def __init__(self, server):
        self.server = server
        self.samples = array.array("h")
        self.start_time = None
        self.process = None
        self.thread = None

    def start(self):
        self.process = subprocess.Popen(
            ["parec", "-d", "lw_null.monitor", "--raw", "--format=s16le", "--rate=%d" % RATE,
             "--channels=1", "--latency-msec=5"],
            env=self.server.env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL)
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()
        deadline = time.monotonic() + 5
        while self.start_time is None:
            if time.monotonic() > deadline:
                raise RuntimeError("parec records nothing")
            time.sleep(0.01)

    def _read(self):
        pending = b""
        while True:
            data = self.process.stdout.read1(4096)
            if not data:
                return
            now = time.monotonic()
            pending += data
            whole = len(pending) // 2 * 2
            self.samples.frombytes(pending[:whole])
            pending = pending[whole:]
            # The recording runs without a gap from its first sample on.
            if self.start_time is None:
                self.start_time = now - len(self.samples) / RATE

    def time_of(self, index):
        return self.start_time + index / RATE

    def stop(self):
        self.process.terminate()
        self.process.wait(5)
        self.thread.join(5)
        self.process.stdout.close()
        return self.samples


def block_db(samples, start):
    block = samples[start:start + BLOCK]
    if not block:
        return -120.0
    power = sum(v * v for v in block) / len(block)
    return 10 * math.log10(power / (32768.0 * 32768.0)) if power else -120.0


def pitch(samples, start, end):
    """Frequency by the zero crossings between start and end (samples)."""
    crossings = sum(1 for i in range(start + 1, end) if (samples[i - 1] < 0) != (samples[i] < 0))
    return crossings * RATE / (2.0 * max(1, end - start))


class Cue:
    """One sound found in a recording."""

    def __init__(self, samples, start, end):
        self.start, self.end = start, end
        self.duration = (end - start) / RATE
        levels = [block_db(samples, i) for i in range(start, end - BLOCK + 1, BLOCK)] or [-120.0]
        self.level_db = max(levels)
        span = min(RATE // 25, (end - start) // 3)  # 40 ms at either end
        self.first_hz = pitch(samples, start + span // 4, start + span)
        self.last_hz = pitch(samples, end - span, end - span // 4)
        self.name = self.classify()

    def classify(self):
        # The five shipped cues: a tick; a low falling buzz; a bright rising
        # fifth high up; a fanfare up; the same down.
        if self.duration < 0.12:
            return "Weiter.wav"
        if self.first_hz < 400:
            return "Falsch.wav"
        if self.first_hz > 850:
            return "Richtig.wav"
        return "Starte.wav" if self.last_hz > self.first_hz else "Fertig.wav"

    def __repr__(self):
        return "%s(%.3f s long, %.1f dB, %.0f -> %.0f Hz)" % (
            self.name, self.duration, self.level_db, self.first_hz, self.last_hz)


def find_cues(samples):
    """The sounds in a recording, each where its level first rises above the
    threshold until the last sounding block before 30 ms of silence."""
    cues = []
    start = None
    quiet = 0
    for i in range(0, len(samples) - BLOCK + 1, BLOCK):
        if block_db(samples, i) > SOUNDING_DB:
            if start is None:
                start = i
            quiet = 0
            last = i + BLOCK
        elif start is not None:
            quiet += 1
            if quiet * BLOCK >= RATE * 0.03:
                cues.append(Cue(samples, start, last))
                start = None
    if start is not None:
        cues.append(Cue(samples, start, last))
    return cues
