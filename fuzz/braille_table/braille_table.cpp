// Any bytes as "Brailletastatur.tab": the lines kept are trimmed, valid and
// in file order, reading them again keeps them all, and a chord's code is
// the one of the first line that names it.

#include "access/BrailleTable.h"

#include <QSet>

#include <cstdint>
#include <cstdlib>

namespace {
void check(bool ok)
{
    if (!ok)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    BrailleTable table;
    table.setText(BrailleTableText(bytes));

    BrailleTable again;
    again.setText(table.Lines().join(u'\n'));
    check(again.Lines() == table.Lines());

    // The texts of the chords: the dot digits in ascending order.
    QSet<QString> chordTexts;
    for (int dots = 1; dots < 256; ++dots)
        chordTexts.insert(BraillePunkteText(dots));

    QSet<QString> named;
    for (const QString &line : table.Lines()) {
        check(!line.isEmpty() && line.front().unicode() > 32 && line.back().unicode() > 32);
        const QStringList fields = line.split(u'=', Qt::SkipEmptyParts);
        check(fields.size() >= 2);
        const std::optional<qint32> chord = TableInteger(fields[0]);
        const std::optional<qint32> code = TableInteger(fields[1]);
        check(chord && code && *chord != -1 && *code != -1);
        if (named.contains(fields[0]))
            continue;
        named.insert(fields[0]);
        check(table.BrailleZeichen(fields[0]) == (chordTexts.contains(fields[0]) ? *code : 0));
    }
    for (const QString &text : chordTexts) {
        if (!named.contains(text))
            check(table.BrailleZeichen(text) == 0);
    }
    return 0;
}
