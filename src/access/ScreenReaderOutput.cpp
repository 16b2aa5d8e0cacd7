/*
 * Passes the windows' text on to the Qt-free front end as UTF-16.
 */
#include "access/ScreenReaderOutput.h"

#include "access/TolkSRD.h"

void TolkOutput::Output(const QString &text, bool Interrupt)
{
    m_tolk.Output(text.toStdU16String(), Interrupt);
}
