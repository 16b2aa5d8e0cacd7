#pragma once

#include "base/MessageDialog.h"

#include <functional>

class QDialog;
struct FontWithColour;
class QString;
class QWidget;

// Every modal step of the windows goes through this one object: the
// application installs the real dialogs, tests a scripted stand-in, so no
// test ever blocks in exec().
class ModalDialogs : public MessageDialog
{
public:
    // Shows a form modally and returns how it ended (QDialog::Accepted or
    // QDialog::Rejected). The real dialogs run its own loop; a test's
    // stand-in works its real controls from a script instead.
    virtual int ShowModal(QDialog &dialog) = 0;

    // Runs the font dialog, colour included, on font; true when the learner
    // confirmed it, and font then holds the choice.
    virtual bool FontDialog(FontWithColour &font, QWidget *parent) = 0;

    // The input box: caption as its title, prompt above its one field, value
    // as the text it starts with. True when the learner confirmed it; value
    // then holds what the field held, untrimmed.
    virtual bool InputQuery(const QString &caption, const QString &prompt, QString &value,
                            QWidget *parent) = 0;

    // Told when the first modal window of the program opens (true) and when
    // the last one closes (false), as the braille keyboard needs to know.
    // It must not throw.
    std::function<void(bool open)> OnModalWindows;

protected:
    // One modal window, from before it opens until after it closed; every
    // modal step of an implementation holds one.
    class ModalWindow
    {
    public:
        explicit ModalWindow(ModalDialogs &dialogs)
            : m_dialogs(dialogs)
        {
            if (m_dialogs.m_modalWindows++ == 0 && m_dialogs.OnModalWindows)
                m_dialogs.OnModalWindows(true);
        }
        ~ModalWindow()
        {
            if (--m_dialogs.m_modalWindows == 0 && m_dialogs.OnModalWindows)
                m_dialogs.OnModalWindows(false);
        }
        ModalWindow(const ModalWindow &) = delete;
        ModalWindow &operator=(const ModalWindow &) = delete;

    private:
        ModalDialogs &m_dialogs;
    };

private:
    int m_modalWindows = 0;
};
