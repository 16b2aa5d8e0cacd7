#include "access/TolkSRD.h"

#include "access/ScreenReaderDriverJAWS.h"
#include "access/ScreenReaderDriverNVDA.h"
#include "platform/ScreenReaderSystem.h"

TTolkSRD::TTolkSRD(ScreenReaderSystem &system)
    : m_system(system)
{}

TTolkSRD::~TTolkSRD()
{
    Unload();
}

void TTolkSRD::Load()
{
    // A thread already in this model gets its count back at once; a thread
    // in the other model is left as it is.
    switch (m_system.InitialiseCom(ComModel::Multithreaded)) {
    case ComInitialisation::Initialised:
        m_comInitialised = true;
        break;
    case ComInitialisation::AlreadyInitialised:
        m_system.EndCom();
        break;
    case ComInitialisation::OtherModel:
    case ComInitialisation::Failed:
        break;
    }
    if (FIsLoaded)
        return;
    List[0] = std::make_unique<TScreenReaderDriverJAWS>(m_system, u"JAWS", true, true);
    List[1] = std::make_unique<TScreenReaderDriverNVDA>(m_system, u"NVDA", true, true);
    CurrentSRD = nullptr;
    FIsLoaded = true;
}

void TTolkSRD::Unload()
{
    if (!FIsLoaded)
        return;
    List[0].reset();
    List[1].reset();
    CurrentSRD = nullptr;
    if (m_comInitialised) {
        m_system.EndCom();
        m_comInitialised = false;
    }
    FIsLoaded = false;
}

std::u16string TTolkSRD::DetectScreenReader()
{
    if (!FIsLoaded)
        return {};
    // Asked anew for every call: a screen reader started or closed while the
    // program runs is followed at once. A failure only means none this time.
    try {
        CurrentSRD = nullptr;
        for (const auto &driver : List) {
            if (driver && driver->IsActive()) {
                CurrentSRD = driver.get();
                break;
            }
        }
        if (CurrentSRD && CurrentSRD->IsActive())
            return CurrentSRD->Name();
    } catch (...) {}
    CurrentSRD = nullptr;
    return {};
}

bool TTolkSRD::HasSpeech()
{
    return !DetectScreenReader().empty() && CurrentSRD->HasSpeech();
}

bool TTolkSRD::HasBraille()
{
    return !DetectScreenReader().empty() && CurrentSRD->HasBraille();
}

bool TTolkSRD::Output(const std::u16string &S, bool Interrupt)
{
    return !S.empty() && !DetectScreenReader().empty() && CurrentSRD->Output(S, Interrupt);
}

bool TTolkSRD::Speak(const std::u16string &S, bool Interrupt)
{
    return !S.empty() && !DetectScreenReader().empty() && CurrentSRD->Speak(S, Interrupt);
}

bool TTolkSRD::Braille(const std::u16string &S)
{
    return !S.empty() && !DetectScreenReader().empty() && CurrentSRD->Braille(S);
}

bool TTolkSRD::IsSpeaking()
{
    return !DetectScreenReader().empty() && CurrentSRD->IsSpeaking();
}

bool TTolkSRD::Silence()
{
    return !DetectScreenReader().empty() && CurrentSRD->Silence();
}

bool TTolkSRD::Stop()
{
    return Silence();
}
