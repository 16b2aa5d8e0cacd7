/*
 * The program's QApplication, given the large-print style and a last catch for exceptions: any
 * exception that leaves an event handler is caught here and shown as an error message.
 */
#include "forms/Application.h"

#include "base/FileError.h"
#include "base/MessageDialog.h"
#include "forms/LargePrintStyle.h"

#include <exception>

Application::Application(int &argc, char **argv, MessageDialog &dialogs)
    : QApplication(argc, argv)
    , m_dialogs(dialogs)
{
    // The application owns the style from here on.
    setStyle(new LargePrintStyle);
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    QString message;
    try {
        return QApplication::notify(receiver, event);
    } catch (const FileError &e) {
        message = e.text;
    } catch (const std::exception &e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("Unbekannter Fehler");
    }
    m_dialogs.MessageDlg(message, MsgIcon::Error, MsgButtons::Ok);
    // True marks the event as handled once the message has been shown.
    return true;
}
