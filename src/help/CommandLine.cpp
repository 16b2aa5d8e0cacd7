/*
 * Builds and splits shell-style parameter texts: Quoted and QuoteIfSpaced wrap single values so
 * that SplitCommandLine, a scan of each character that tracks whether it is inside quotes, hands
 * them back as separate arguments.
 */
#include "help/CommandLine.h"

QString Quoted(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString QuoteIfSpaced(const QString &text)
{
    return text.contains(QLatin1Char(' ')) ? Quoted(text) : text;
}

QStringList SplitCommandLine(const QString &parameters)
{
    QStringList arguments;
    QString argument;
    bool inArgument = false; // also true for a quoted empty text
    bool quoted = false;
    for (qsizetype i = 0; i < parameters.size(); ++i) {
        const QChar c = parameters.at(i);
        if (c == QLatin1Char('"')) {
            inArgument = true;
            // Inside quotes, a doubled quote adds one quote and skips the second; for example
            // "a""b" yields the one argument a"b.
            if (quoted && i + 1 < parameters.size() && parameters.at(i + 1) == QLatin1Char('"')) {
                argument += c;
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (!quoted && (c == QLatin1Char(' ') || c == QLatin1Char('\t'))) {
            if (inArgument)
                arguments.append(argument);
            argument.clear();
            inArgument = false;
        } else {
            argument += c;
            inArgument = true;
        }
    }
    // The last argument has no blank after it, so it is added here.
    if (inArgument)
        arguments.append(argument);
    return arguments;
}
