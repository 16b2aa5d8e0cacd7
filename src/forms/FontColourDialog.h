#pragma once

#include "forms/SharedFont.h"

#include <QFontDialog>

class QListWidget;

// The font dialog of the font command: Qt's own, with its effects
// (underline, strike-out) and, beside them, the font colour chosen from the
// 16 basic colours by name. A colour that is none of them (the system's text
// colour, or one the settings held) stays offered as it was, first in the
// list, so confirming without a change keeps it.
class FontColourDialog : public QFontDialog
{
    Q_OBJECT

public:
    FontColourDialog(const FontWithColour &font, QWidget *parent = nullptr);

    // "&Farbe:", a list rather than a combo box: a screen reader reads each
    // colour as the arrow keys reach it, which it does not in a closed combo box.
    QListWidget *FontColour;

    // The font and colour as the learner left them. The family keeps the
    // stored name unless the learner picked another family.
    FontWithColour selected() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QColor chosenColour() const;
    void showColourInSample();

    // The family name the settings hold, and the family the dialog shows
    // for it: a name the system resolves to another family (an alias, or a
    // font not installed) is shown as that family.
    QString m_storedFamily;
    QString m_shownFamily;
};
