/*
 * Runs each modal step with real Qt dialogs, all through ShowModal, which holds a ModalWindow and
 * lets held keys settle before and after exec.
 */
#pragma once

#include "forms/HeldKeys.h"
#include "forms/ModalDialogs.h"

// The real dialogs, with German buttons.
class QtModalDialogs : public ModalDialogs
{
public:
    MsgResult MessageDlg(const QString &text, MsgIcon icon, MsgButtons buttons) override;
    int ShowModal(QDialog &dialog) override;
    bool FontDialog(FontWithColour &font, QWidget *parent) override;
    bool InputQuery(const QString &caption, const QString &prompt, QString &value,
                    QWidget *parent) override;

private:
    HeldKeys m_heldKeys;
};
