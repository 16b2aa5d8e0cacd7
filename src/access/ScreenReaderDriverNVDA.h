#pragma once

#include "access/ScreenReaderDriver.h"
#include "platform/ScreenReaderSystem.h"

#include <memory>

// NVDA, reached through its controller client library while its window exists.
class TScreenReaderDriverNVDA final : public TScreenReaderDriver
{
public:
    TScreenReaderDriverNVDA(ScreenReaderSystem &system, std::u16string AScreenReaderName,
                            bool ASpeech, bool ABraille);

    bool Speak(const std::u16string &S, bool Interrupt) override;
    bool Braille(const std::u16string &S) override;
    bool IsSpeaking() override;
    bool Silence() override;
    bool IsActive() override;

private:
    ScreenReaderSystem &m_system;
    // Loaded once and kept for the driver's lifetime; empty if loading failed.
    std::unique_ptr<LoadedLibrary> Controller;
    // Each returns 0 on success; empty where the library lacks it.
    LoadedLibrary::TextFunction nvdaController_speakText;
    LoadedLibrary::TextFunction nvdaController_brailleMessage;
    LoadedLibrary::PlainFunction nvdaController_cancelSpeech;
    LoadedLibrary::PlainFunction nvdaController_testIfRunning;
};
