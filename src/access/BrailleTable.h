#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

// The integer syntax of the table's fields: optional leading blanks, an
// optional "+" or "-", then decimal digits, or hexadecimal digits after "$",
// "x", "X", "0x" or "0X"; nothing may follow, and the value must fit 32 bits
// with sign. Nothing when text is not such an integer.
std::optional<qint32> TableInteger(QStringView text);

// The digits of the dots in a set (bit n-1 for dot n), from dot 1 upwards;
// empty for no dots.
QString BraillePunkteText(int dots);

// The translation table of the braille keyboard, "Brailletastatur.tab": each
// valid line maps a chord, its dots written as ascending digits, to the
// UTF-16 code of a character.
class BrailleTable
{
public:
    // The valid lines, trimmed, in file order.
    const QStringList &Lines() const { return m_lines; }

    // Takes the valid lines of a text: a line is valid when its first two
    // fields (the runs of characters other than "=") both read as integers
    // and neither is -1.
    void setText(QStringView text);
    // Reads a file; a missing or unreadable one leaves the table empty.
    void Load(const QString &path);

    // The code of the first line whose first field is exactly dots, 0 when
    // there is none. A first field such as 21 or 012 never matches.
    int BrailleZeichen(QStringView dots) const;

private:
    QStringList m_lines;
    // The code of each set of dots, from the first line that names it.
    std::array<int, 256> m_codes{};
};

// The text of the table file's bytes: a byte-order mark decides UTF-8 or
// UTF-16; without one, the system's 8-bit code page.
QString BrailleTableText(QByteArrayView bytes);
