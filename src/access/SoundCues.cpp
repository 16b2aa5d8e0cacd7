#include "access/SoundCues.h"

#include "base/FileError.h"
#include "platform/SystemBeep.h"
#include "platform/WavePlayer.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A player may start a little late and may never report the end; a wait
// lasts at most the sound's own length and this much more.
constexpr int EndMarginMs = 250;

} // namespace

SoundCues::SoundCues(WavePlayer &player, SystemBeep &beep, QString programFolder,
                     std::function<bool()> soundS, WaitUntil wait)
    : m_player(player)
    , m_beep(beep)
    , m_folder(std::move(programFolder))
    , m_soundS(std::move(soundS))
    , m_wait(std::move(wait))
{}

void SoundCues::WavAbspielen(const QString &Datei, bool WaitS)
{
    if (!m_soundS())
        return;
    const QString path = QDir(m_folder).filePath(Datei);
    // A folder of the cue's name is no cue file, as on the system the
    // program was designed for.
    if (!QFileInfo(path).isFile())
        return;
    std::u16string error;
    switch (m_player.Open(path.toStdU16String(), error)) {
    case WaveOpenResult::Failed:
        throw FileError(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path),
                                                     QString::fromStdU16String(error)));
    case WaveOpenResult::NoDevice:
        return;
    case WaveOpenResult::Opened:
        break;
    }
    m_player.Play();
    if (WaitS)
        m_wait(m_player.LengthMs() + EndMarginMs, [this] { return !m_player.Playing(); });
}

void SoundCues::MessageBeep()
{
    m_beep.Beep();
}
