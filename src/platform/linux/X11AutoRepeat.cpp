/*
 * Switches XKB detectable auto-repeat for the program's X11 display; with no Qt application or X11
 * display it does nothing.
 */
#include "platform/linux/X11AutoRepeat.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>

void SetDetectableAutoRepeat(bool on)
{
    const auto *x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display())
        return;
    Bool supported = False;
    XkbSetDetectableAutoRepeat(x11->display(), on ? True : False, &supported);
}
