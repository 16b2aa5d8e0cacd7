#include "forms/KeptLines.h"

#include "data/text/Lines.h"

#include <QPlainTextEdit>
#include <QSet>
#include <QTextBlock>

namespace {

bool endsABlock(QChar c)
{
    return c == QChar::ParagraphSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1);
}

} // namespace

void KeptLines::put(QPlainTextEdit &field, const QString &text)
{
    m_given.clear();
    QStringList lines = splitLines(text);
    // A line shown alike for two different lines given comes back as shown.
    QSet<QString> ambiguous;
    for (QString &line : lines) {
        QString shown = line;
        for (QChar &c : shown) {
            if (endsABlock(c))
                c = QChar::ReplacementCharacter;
        }
        const auto given = m_given.constFind(shown);
        if (given == m_given.cend())
            m_given.insert(shown, line);
        else if (*given != line)
            ambiguous.insert(shown);
        line = shown;
    }
    m_given.removeIf([&](const auto &given) {
        return given.key() == given.value() || ambiguous.contains(given.key());
    });
    // The field ends with an empty line where the text ends with a break.
    if (text.endsWith(u'\n') || text.endsWith(u'\r'))
        lines << QString();
    field.setPlainText(lines.join(u'\n'));
}

QString KeptLines::text(const QPlainTextEdit &field) const
{
    QStringList lines;
    for (QTextBlock block = field.document()->begin(); block.isValid(); block = block.next())
        lines << m_given.value(block.text(), block.text());
    return lines.join(u'\n');
}
