#include "access/ScreenReaderDriverJAWS.h"

#include "platform/ScreenReaderSystem.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::int16_t ComTrue = -1;

bool succeeded(const ComAnswer &answer)
{
    return answer.status >= 0 && answer.flag == ComTrue;
}

} // namespace

TScreenReaderDriverJAWS::TScreenReaderDriverJAWS(ScreenReaderSystem &system,
                                                 std::u16string AScreenReaderName, bool ASpeech,
                                                 bool ABraille)
    : TScreenReaderDriver(std::move(AScreenReaderName), ASpeech, ABraille)
    , m_system(system)
{
    Connect();
}

TScreenReaderDriverJAWS::~TScreenReaderDriverJAWS()
{
    Disconnect();
}

void TScreenReaderDriverJAWS::Connect()
{
    // "Already initialised" is a count of its own that wants its end too;
    // a thread in the other model keeps it and owes nothing.
    switch (m_system.InitialiseCom(ComModel::ApartmentThreaded)) {
    case ComInitialisation::Initialised:
    case ComInitialisation::AlreadyInitialised:
        ++m_comInitialisations;
        break;
    case ComInitialisation::OtherModel:
    case ComInitialisation::Failed:
        break;
    }
    if (!Controller) {
        std::int32_t status = 0;
        Controller = m_system.CreateJawsApi(status);
    }
}

void TScreenReaderDriverJAWS::Disconnect()
{
    // The object goes before the COM it lives in.
    Controller.reset();
    for (; m_comInitialisations > 0; --m_comInitialisations)
        m_system.EndCom();
}

bool TScreenReaderDriverJAWS::IsRunning()
{
    return m_system.TopLevelWindowExists(u"JFWUI2", std::nullopt);
}

bool TScreenReaderDriverJAWS::IsActive()
{
    if (!IsRunning()) {
        Disconnect();
        return false;
    }
    if (!Controller)
        Connect();
    return Controller != nullptr;
}

bool TScreenReaderDriverJAWS::Speak(const std::u16string &S, bool Interrupt)
{
    if (S.empty() || !Controller)
        return false;
    return succeeded(Controller->SayString(S, Interrupt));
}

bool TScreenReaderDriverJAWS::Braille(const std::u16string &S)
{
    if (S.empty() || !Controller)
        return false;
    // The text stands in double quotes inside a script call, so its own
    // double quotes become single ones; nothing else is escaped.
    std::u16string text = S;
    std::replace(text.begin(), text.end(), u'"', u'\'');
    return succeeded(Controller->RunFunction(u"BrailleString(\"" + text + u"\")"));
}

bool TScreenReaderDriverJAWS::IsSpeaking()
{
    return false;
}

bool TScreenReaderDriverJAWS::Silence()
{
    if (!Controller)
        return false;
    return Controller->StopSpeech().status >= 0;
}
