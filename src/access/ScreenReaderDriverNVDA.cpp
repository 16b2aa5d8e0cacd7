/*
 * Drives NVDA through its controller client library. The constructor loads the library through the
 * platform system and looks up four entry points. Each call first checks that its entry point was
 * found, and treats a return of 0 as success. IsActive combines a window search with the library's
 * own running test. IsSpeaking has no way to ask and always answers false.
 */
#include "access/ScreenReaderDriverNVDA.h"

#include <utility>

TScreenReaderDriverNVDA::TScreenReaderDriverNVDA(ScreenReaderSystem &system,
                                                 std::u16string AScreenReaderName, bool ASpeech,
                                                 bool ABraille)
    : TScreenReaderDriver(std::move(AScreenReaderName), ASpeech, ABraille)
    , m_system(system)
    , Controller(system.OpenLibrary(u"nvdaControllerClient32.dll"))
{
    // With no library every entry point stays empty, so every method answers false.
    if (!Controller)
        return;
    nvdaController_speakText = Controller->FindTextFunction("nvdaController_speakText");
    nvdaController_brailleMessage = Controller->FindTextFunction("nvdaController_brailleMessage");
    nvdaController_cancelSpeech = Controller->FindPlainFunction("nvdaController_cancelSpeech");
    nvdaController_testIfRunning = Controller->FindPlainFunction("nvdaController_testIfRunning");
}

bool TScreenReaderDriverNVDA::IsActive()
{
    // The window search is cheap and comes first; the library then asks NVDA itself.
    return nvdaController_testIfRunning
        && m_system.TopLevelWindowExists(u"wxWindowClassNR", std::u16string(u"NVDA"))
        && nvdaController_testIfRunning() == 0;
}

bool TScreenReaderDriverNVDA::Speak(const std::u16string &S, bool Interrupt)
{
    // A failed cancel ends the call before anything is spoken.
    if (Interrupt && !Silence())
        return false;
    if (S.empty() || !nvdaController_speakText)
        return false;
    return nvdaController_speakText(S.c_str()) == 0;
}

bool TScreenReaderDriverNVDA::Braille(const std::u16string &S)
{
    if (S.empty() || !nvdaController_brailleMessage)
        return false;
    return nvdaController_brailleMessage(S.c_str()) == 0;
}

bool TScreenReaderDriverNVDA::IsSpeaking()
{
    return false;
}

bool TScreenReaderDriverNVDA::Silence()
{
    return nvdaController_cancelSpeech && nvdaController_cancelSpeech() == 0;
}
