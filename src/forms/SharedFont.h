#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <array>

// The one text font of every window, as the font dialog edits it: the font
// with its colour. An invalid colour stands for the system's window text
// colour, so a change of the desktop's colours still reaches the text.
struct FontWithColour
{
    QFont font;
    QColor colour;
};

// One row of the background colour list, by its name as the list shows it.
struct BenannteFarbe
{
    QString name;
    QColor farbe;
};

// The background colours the learner chooses from, in the order of the list;
// a colour's row is its HintergrundNr.
const std::array<BenannteFarbe, 19> &Hintergrundfarben();

// The font colours the font dialog offers, in the order of its list: the 16
// basic colours, named as in the background list where the value is the same.
const std::array<BenannteFarbe, 16> &Schriftfarben();

// The shared font, applied by each window's SchriftartZuweisen. It lives as
// long as the program.
FontWithColour &Schriftart();

// The shared text background: the colour of the selected row of the
// background colour dialog, which holds the colour number and sets this.
QColor Schrifthintergrund();
void setSchrifthintergrund(const QColor &farbe);
