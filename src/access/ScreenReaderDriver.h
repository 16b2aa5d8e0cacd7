#pragma once

#include <string>

// One screen reader that the front end can hand a text to. Plain C++17: the
// drivers build into the Windows tests without Qt.
class TScreenReaderDriver
{
public:
    TScreenReaderDriver(std::u16string AScreenReaderName, bool ASpeech, bool ABraille);
    virtual ~TScreenReaderDriver() = default;
    TScreenReaderDriver(const TScreenReaderDriver &) = delete;
    TScreenReaderDriver &operator=(const TScreenReaderDriver &) = delete;

    const std::u16string &Name() const { return FName; }
    bool HasSpeech() const { return FHasSpeech; }
    bool HasBraille() const { return FHasBraille; }

    // The text was handed over for speech; Interrupt stops what is being said first.
    virtual bool Speak(const std::u16string &S, bool Interrupt) = 0;
    // The text was handed over for the braille display.
    virtual bool Braille(const std::u16string &S) = 0;
    virtual bool IsSpeaking() = 0;
    // Current speech was stopped.
    virtual bool Silence() = 0;
    // The screen reader is running and reachable now.
    virtual bool IsActive() = 0;
    // Speaks, then shows the text in braille, always both: true if either
    // succeeded. Both screen readers do the same, so it is written once.
    virtual bool Output(const std::u16string &S, bool Interrupt);

private:
    std::u16string FName;
    bool FHasSpeech;
    bool FHasBraille;
};
