#pragma once

// Under X11 a held key repeats as a release and a press each time, and Qt
// marks only some of these pairs as repeats (measured with Qt 6.4 on Xvfb:
// one pair in eight). With detectable auto-repeat on, the X server sends
// the repeats as presses alone and the one release when the key goes up.
// Does nothing where the program does not run on X11.
void SetDetectableAutoRepeat(bool on);
