#include "help/UpdateHandOff.h"

#include "data/text/SystemCodePage.h"

#include <QFileInfo>
#include <QStringList>
#include <QTemporaryFile>

#include <filesystem>

QByteArray UpdateHandOffBytes(const UpdateHandOff &handOff)
{
    const QStringList lines{
        handOff.programTitle,
        handOff.windowTitle,
        handOff.programPath,
        handOff.handOverKeyName,
        QStringLiteral("%1 %2").arg(handOff.fontSize).arg(handOff.fontName),
    };
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += toSystemCodePage(line) + "\r\n";
    return bytes;
}

bool WriteUpdateHandOff(const QString &path, const UpdateHandOff &handOff)
{
    // Made beside the path under a name no one can guess, by this account.
    QTemporaryFile made(path + QStringLiteral(".XXXXXX"));
    if (!made.open())
        return false;
    const QByteArray bytes = UpdateHandOffBytes(handOff);
    if (made.write(bytes) != bytes.size() || !made.flush())
        return false;
    // The temporary folder is shared: only a plain file of the learner's own
    // may be replaced, never a link that another account planted there.
    const QFileInfo standing(path);
    if (standing.isSymLink()
        || (standing.exists()
            && (!standing.isFile() || standing.ownerId() != QFileInfo(made).ownerId())))
        return false;
    // The rename replaces whatever entry stands at path by then, a link
    // planted after the look above too, without following it.
    std::error_code failed;
    std::filesystem::rename(QFile::encodeName(made.fileName()).toStdString(),
                            QFile::encodeName(path).toStdString(), failed);
    if (failed)
        return false;
    made.setAutoRemove(false);
    return true;
}
