#pragma once

#include "forms/SharedFont.h"

#include <QFontDialog>

class QComboBox;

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

    QComboBox *FontColour; // "&Farbe:"

    // The font and colour as the learner left them.
    FontWithColour selected() const;

private:
    void showColourInSample();
};
