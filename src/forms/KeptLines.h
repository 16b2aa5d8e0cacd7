#pragma once

#include <QHash>
#include <QString>

class QPlainTextEdit;

// Lines in a text field, given back as they were given. The field's document
// turns a no-break space into a blank and U+2028 into a line break when asked
// for plain text, and cannot hold U+2029, U+FDD0 or U+FDD1 inside a line at
// all: they end its block. So the lines are read block by block, and a line
// with one of those three shows U+FFFD in its place and comes back as it was
// given while it stays unchanged.
class KeptLines
{
public:
    // Puts text into field, one block a line; only CR LF, CR and LF end one.
    void put(QPlainTextEdit &field, const QString &text);
    // The field's lines, LF after each but the last.
    QString text(const QPlainTextEdit &field) const;

private:
    QHash<QString, QString> m_given; // a line as shown → as it was given
};
