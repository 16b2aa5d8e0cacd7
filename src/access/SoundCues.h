#pragma once

#include <QString>

#include <functional>

class SystemBeep;
class WavePlayer;

// The training's sound cues and the default beep. All cues go through the
// one player, so a cue that starts stops the one still sounding.
class SoundCues
{
public:
    // Runs the program's events until done() is true or maxMs have passed;
    // the learner's keys and clicks wait until it returns.
    using WaitUntil = std::function<void(int maxMs, const std::function<bool()> &done)>;

    // programFolder holds the cue files; soundS tells whether cues are on
    // ("Sounds verwenden"), asked at each cue.
    SoundCues(WavePlayer &player, SystemBeep &beep, QString programFolder,
              std::function<bool()> soundS, WaitUntil wait);

    // Plays the cue file Datei from the program's folder when sounds are on
    // and the file is there; with WaitS returns only once it has ended. A
    // file that cannot be played throws FileError with the reason; without a
    // sound output the cue is silence and the training goes on.
    void WavAbspielen(const QString &Datei, bool WaitS);

    // The desktop's default beep, whatever the sound setting is.
    void MessageBeep();

private:
    WavePlayer &m_player;
    SystemBeep &m_beep;
    const QString m_folder;
    const std::function<bool()> m_soundS;
    const WaitUntil m_wait;
};
