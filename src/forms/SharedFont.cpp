/*
 * Holds the program-wide font with its colour, the background colour, and the two named colour
 * tables the choices come from. Schriftart returns a reference, so callers change the one shared
 * font in place; the background goes through a getter and a setter. The font starts as Arial at 13
 * pixels with an invalid colour and the background as white, until other code assigns them.
 */
#include "forms/SharedFont.h"

namespace {

// The font dialog's own font until the settings give another one.
QFont startFont()
{
    QFont font(QStringLiteral("Arial"));
    // A pixel size stays the same in pixels whatever the screen's resolution.
    font.setPixelSize(13);
    return font;
}

// "Weiß", the colour of number 1, until the settings give another one.
QColor schrifthintergrund(255, 255, 255);

} // namespace

const std::array<BenannteFarbe, 19> &Hintergrundfarben()
{
    // "Grau" and "Dunkelgrau" are one colour, as are "Hellgrau" and "Silber".
    static const std::array<BenannteFarbe, 19> farben{{
        {QStringLiteral("Schwarz"), QColor(0, 0, 0)},
        {QStringLiteral("Weiß"), QColor(255, 255, 255)},
        {QStringLiteral("Gelb"), QColor(255, 255, 0)},
        {QStringLiteral("Blau"), QColor(0, 0, 255)},
        {QStringLiteral("Marineblau"), QColor(0, 0, 128)},
        {QStringLiteral("Himmelblau"), QColor(166, 202, 240)},
        {QStringLiteral("Blaugrün"), QColor(0, 128, 128)},
        {QStringLiteral("Grün"), QColor(0, 128, 0)},
        {QStringLiteral("Minzgrün"), QColor(192, 220, 192)},
        {QStringLiteral("Gelbgrün"), QColor(0, 255, 0)},
        {QStringLiteral("Olivgrün"), QColor(128, 128, 0)},
        {QStringLiteral("Grau"), QColor(128, 128, 128)},
        {QStringLiteral("Dunkelgrau"), QColor(128, 128, 128)},
        {QStringLiteral("Hellgrau"), QColor(192, 192, 192)},
        {QStringLiteral("Rot"), QColor(255, 0, 0)},
        {QStringLiteral("Purpur"), QColor(128, 0, 128)},
        {QStringLiteral("Lila"), QColor(255, 0, 255)},
        {QStringLiteral("Silber"), QColor(192, 192, 192)},
        {QStringLiteral("Braun"), QColor(128, 0, 0)},
    }};
    // The static table is built once, on the first call, so the returned reference stays valid for
    // the rest of the program.
    return farben;
}

const std::array<BenannteFarbe, 16> &Schriftfarben()
{
    static const std::array<BenannteFarbe, 16> farben{{
        {QStringLiteral("Schwarz"), QColor(0, 0, 0)},
        {QStringLiteral("Braun"), QColor(128, 0, 0)},
        {QStringLiteral("Grün"), QColor(0, 128, 0)},
        {QStringLiteral("Olivgrün"), QColor(128, 128, 0)},
        {QStringLiteral("Marineblau"), QColor(0, 0, 128)},
        {QStringLiteral("Purpur"), QColor(128, 0, 128)},
        {QStringLiteral("Blaugrün"), QColor(0, 128, 128)},
        {QStringLiteral("Grau"), QColor(128, 128, 128)},
        {QStringLiteral("Silber"), QColor(192, 192, 192)},
        {QStringLiteral("Rot"), QColor(255, 0, 0)},
        {QStringLiteral("Gelbgrün"), QColor(0, 255, 0)},
        {QStringLiteral("Gelb"), QColor(255, 255, 0)},
        {QStringLiteral("Blau"), QColor(0, 0, 255)},
        {QStringLiteral("Lila"), QColor(255, 0, 255)},
        {QStringLiteral("Türkis"), QColor(0, 255, 255)},
        {QStringLiteral("Weiß"), QColor(255, 255, 255)},
    }};
    // This table holds 16 entries against the background table's 19; the two share names but not
    // order.
    return farben;
}

FontWithColour &Schriftart()
{
    // The static local is built on the first call and then shared by every caller; QColor() is
    // invalid until a colour is assigned.
    static FontWithColour schriftart{startFont(), QColor()};
    return schriftart;
}

QColor Schrifthintergrund()
{
    return schrifthintergrund;
}

void setSchrifthintergrund(const QColor &farbe)
{
    // The colour is stored as given, with no check.
    schrifthintergrund = farbe;
}
