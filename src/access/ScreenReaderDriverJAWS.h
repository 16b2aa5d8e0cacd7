#pragma once

#include "access/ScreenReaderDriver.h"

#include <memory>

class JawsApi;
class ScreenReaderSystem;

// JAWS, reached through its COM automation object while its window exists.
class TScreenReaderDriverJAWS final : public TScreenReaderDriver
{
public:
    TScreenReaderDriverJAWS(ScreenReaderSystem &system, std::u16string AScreenReaderName,
                            bool ASpeech, bool ABraille);
    ~TScreenReaderDriverJAWS() override;

    bool Speak(const std::u16string &S, bool Interrupt) override;
    bool Braille(const std::u16string &S) override;
    bool IsSpeaking() override;
    bool Silence() override;
    bool IsActive() override;

    void Connect();
    void Disconnect();
    bool IsRunning();

private:
    ScreenReaderSystem &m_system;
    std::unique_ptr<JawsApi> Controller;
    // COM initialisations made by Connect that Disconnect has still to end.
    int m_comInitialisations = 0;
};
