#pragma once

#include <memory>
#include <string>

// What opening a cue came to.
enum class WaveOpenResult {
    Opened, // Play sounds it
    NoDevice, // a good file, but no sound output to play it on: silence
    Failed // the file cannot be read or is no wave file we can play
};

// The one player of the program's short wave cues. Each file is loaded at its
// first opening and kept, so that later openings start at once.
class WavePlayer
{
public:
    virtual ~WavePlayer() = default;

    // Makes the wave file at path the one Play sounds, and stops the sound
    // still playing. On Failed, error holds the reason (the system's text
    // where the system gives one).
    virtual WaveOpenResult Open(const std::u16string &path, std::u16string &error) = 0;
    // Starts the opened sound and returns at once.
    virtual void Play() = 0;
    // Whether the sound started last is still sounding.
    virtual bool Playing() const = 0;
    // The length of the opened sound in milliseconds.
    virtual int LengthMs() const = 0;

    // The player of this system.
    static std::unique_ptr<WavePlayer> Create();
};
