#pragma once

#include <array>
#include <memory>
#include <string>

class ScreenReaderSystem;
class TScreenReaderDriver;

// The program's one screen reader front end: before every call it finds out
// which screen reader runs (JAWS first, then NVDA) and hands the call to its
// driver. With none running every call does nothing and answers false.
// Plain C++17, so the Windows tests build it without Qt.
class TTolkSRD
{
public:
    // Create: not loaded yet.
    explicit TTolkSRD(ScreenReaderSystem &system);
    // Destroy: unloads.
    ~TTolkSRD();
    TTolkSRD(const TTolkSRD &) = delete;
    TTolkSRD &operator=(const TTolkSRD &) = delete;

    bool IsLoaded() const { return FIsLoaded; }
    // Creates the two drivers, once.
    void Load();
    // Frees the drivers.
    void Unload();

    // "JAWS", "NVDA" or empty.
    std::u16string DetectScreenReader();
    bool HasSpeech();
    bool HasBraille();
    bool Output(const std::u16string &S, bool Interrupt);
    bool Speak(const std::u16string &S, bool Interrupt);
    bool Braille(const std::u16string &S);
    bool IsSpeaking();
    bool Silence();
    bool Stop();

private:
    ScreenReaderSystem &m_system;
    bool FIsLoaded = false;
    // Index 0: JAWS, index 1: NVDA; the first active one wins.
    std::array<std::unique_ptr<TScreenReaderDriver>, 2> List;
    TScreenReaderDriver *CurrentSRD = nullptr;
    // Load's multithreaded COM initialisation, in force until Unload ends it.
    bool m_comInitialised = false;
};
