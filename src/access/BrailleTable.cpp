/*
 * Turns the text of the braille keyboard's table into two things: the list of valid lines, and an
 * array of 256 codes indexed by dot set, so that looking up a chord is one array read. setText
 * splits and trims the lines and takes the first two "=" fields of each, read with TableInteger. A
 * line is kept when both fields are integers other than -1. Only the first line whose first field
 * is a proper dot text sets the code of that set. Load clears the table before reading, so a
 * missing or failing file leaves it empty.
 */
#include "access/BrailleTable.h"

#include "base/FileAccess.h"
#include "base/FileError.h"
#include "base/TrimBlanks.h"
#include "data/text/ByteOrderMark.h"
#include "data/text/Lines.h"
#include "data/text/SystemCodePage.h"
#include "data/text/TextDateiLesen.h"

#include <QFileInfo>

#include <limits>

namespace {

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// The set of dots a text names when it is written as the dot text of a
// chord (ascending digits 1 to 8); -1 otherwise.
int dotsOf(QStringView text)
{
    if (text.isEmpty() || text.size() > 8)
        return -1;
    int dots = 0;
    // Starting at '0' and requiring each digit to exceed the previous one allows only digits 1 to
    // 8 in ascending order: "124" gives 1|2|8 = 11, while "21", "112" and "0" give -1.
    char16_t last = '0';
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u <= last || u > '8')
            return -1;
        dots |= 1 << (u - '1');
        last = u;
    }
    return dots;
}

// The first two fields of a line: the runs of characters other than "=";
// false when it has fewer.
bool firstTwoFields(QStringView line, QStringView &first, QStringView &second)
{
    QStringView *fields[] = {&first, &second};
    qsizetype i = 0;
    for (QStringView *field : fields) {
        // Runs of "=" before a field are skipped, so "==5==65" yields "5" and "65"; anything after
        // the second field is ignored.
        while (i < line.size() && line[i] == u'=')
            ++i;
        const qsizetype start = i;
        while (i < line.size() && line[i] != u'=')
            ++i;
        if (i == start)
            return false;
        *field = line.sliced(start, i - start);
    }
    return true;
}

} // namespace

std::optional<qint32> TableInteger(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Only leading spaces are allowed, so "1 =65" is dropped: its first field "1 " ends in a
    // space, which is no digit.
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    int base = 10;
    if (i < n && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    if (i == n)
        return std::nullopt;
    // The limit is 2^31 so that "-2147483648" still fits; stopping as soon as it is passed keeps
    // the qint64 from overflowing, and +2^31 is rejected below.
    constexpr qint64 limit = qint64(std::numeric_limits<qint32>::max()) + 1;
    qint64 value = 0;
    for (; i < n; ++i) {
        const int digit = hexDigit(text[i]);
        // hexDigit also accepts letters, so this rejects "1A" in base 10.
        if (digit < 0 || digit >= base)
            return std::nullopt;
        value = value * base + digit;
        if (value > limit)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(value);
}

QString BraillePunkteText(int dots)
{
    QString text;
    for (int dot = 1; dot <= 8; ++dot) {
        if (dots & (1 << (dot - 1)))
            text += QChar(u'0' + dot);
    }
    return text;
}

void BrailleTable::setText(QStringView text)
{
    m_lines.clear();
    m_codes.fill(0);
    // Marks the dot sets that already have a code, so a later line for the same chord never
    // replaces it, even when the earlier code is 0.
    std::array<bool, 256> named{};
    for (const QString &line : splitLines(text)) {
        const QStringView trimmed = trimBlanks(line);
        QStringView first, second;
        if (!firstTwoFields(trimmed, first, second))
            continue;
        const std::optional<qint32> chord = TableInteger(first);
        const std::optional<qint32> code = TableInteger(second);
        if (!chord || !code || *chord == -1 || *code == -1)
            continue;
        // Valid lines such as "21=65" or "$41=65" are kept in Lines, but dotsOf gives -1 for them,
        // so no chord ever finds their code.
        m_lines.append(trimmed.toString());
        const int dots = dotsOf(first);
        if (dots > 0 && !named[dots]) {
            named[dots] = true;
            m_codes[dots] = *code;
        }
    }
}

void BrailleTable::Load(const QString &path)
{
    // Cleared before the file check, so a missing file leaves an empty table and every chord looks
    // up 0.
    setText(QString());
    if (!QFileInfo(path).isFile())
        return;
    try {
        setText(BrailleTableText(readWholeFile(path)));
    } catch (const FileError &) {
        // An unreadable table is an empty one; every chord then inserts nothing.
    }
}

int BrailleTable::BrailleZeichen(QStringView dots) const
{
    const int set = dotsOf(dots);
    // dotsOf gives -1 or 1 to 255, so the index stays inside the array: "12" reads m_codes[3].
    return set > 0 ? m_codes[set] : 0;
}

QString BrailleTableText(QByteArrayView bytes)
{
    // Marked text is decoded as every text file is; unmarked bytes are never
    // taken for RTF here.
    return byteOrderMarkOf(bytes).encoding == MarkedEncoding::None ? fromSystemCodePage(bytes)
                                                                   : decodedFileText(bytes);
}
