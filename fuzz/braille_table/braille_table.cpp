// Any bytes as "Brailletastatur.tab": the lines kept are trimmed and valid,
// and a chord's code is the one of the first line that names it.

#include "FuzzCheck.h"
#include "access/BrailleTable.h"

#include <QSet>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    BrailleTable table;
    table.setText(BrailleTableText(bytes));

    // The texts of the chords: the dot digits in ascending order.
    static const QSet<QString> chordTexts = [] {
        QSet<QString> texts;
        for (int dots = 1; dots < 256; ++dots)
            texts.insert(BraillePunkteText(dots));
        return texts;
    }();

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
