/*
 * Keeps a screen reader's name and capabilities and sends text to speech and braille through the
 * derived class's Speak and Braille.
 */
#include "access/ScreenReaderDriver.h"

#include <utility>

TScreenReaderDriver::TScreenReaderDriver(std::u16string AScreenReaderName, bool ASpeech,
                                         bool ABraille)
    : FName(std::move(AScreenReaderName))
    , FHasSpeech(ASpeech)
    , FHasBraille(ABraille)
{}

bool TScreenReaderDriver::Output(const std::u16string &S, bool Interrupt)
{
    // Both calls run before the results are combined, so a failed Speak still lets Braille run.
    const bool spoken = Speak(S, Interrupt);
    const bool shown = Braille(S);
    return spoken || shown;
}
