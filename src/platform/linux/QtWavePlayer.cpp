#include "platform/WavePlayer.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QString>
#include <QUrl>
#include <QWaveDecoder>

#include <map>

namespace {

// A cue is a short sound that is kept in memory whole; a bigger file is no
// cue, and loading it would only stall the program.
constexpr qint64 MaxCueBytes = 16 * 1024 * 1024;

// Reads the file's wave header as the player will: the length of its sound,
// or why it cannot be played.
bool InspectWave(const QString &path, int &lengthMs, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    if (file.size() > MaxCueBytes) {
        error = QStringLiteral("Die Datei ist zu groß für einen Klang.");
        return false;
    }
    // Qt's sound effects load their files through this decoder. On a file it
    // reads the header at once and tells the format; a file shorter than its
    // header says (cut off) or no wave file at all tells none.
    QWaveDecoder decoder(&file);
    bool known = false;
    QObject::connect(&decoder, &QWaveDecoder::formatKnown, [&known] { known = true; });
    decoder.open(QIODevice::ReadOnly);
    const QAudioFormat format = decoder.audioFormat();
    if (!known || !format.isValid() || format.bytesPerFrame() <= 0
        || decoder.size() > file.size() - file.pos()) {
        error = QStringLiteral("Die Datei ist beschädigt oder keine abspielbare Wave-Datei.");
        return false;
    }
    lengthMs = int(format.durationForBytes(qint32(decoder.size())) / 1000);
    return true;
}

class QtWavePlayer final : public WavePlayer
{
public:
    WaveOpenResult Open(const std::u16string &path, std::u16string &error) override
    {
        if (m_current && m_sounding && m_current->effect->isPlaying())
            m_current->effect->stop();
        m_current = nullptr;
        m_sounding = false;
        auto found = m_cues.find(path);
        if (found == m_cues.end()) {
            Cue cue;
            QString text;
            if (!InspectWave(QString::fromStdU16String(path), cue.lengthMs, text)) {
                error = text.toStdU16String();
                return WaveOpenResult::Failed;
            }
            found = m_cues.emplace(path, std::move(cue)).first;
        }
        m_current = &found->second;
        // Without an output a sound effect reports "playing" forever; and
        // one made before the learner's output changed would play on the
        // old one.
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return WaveOpenResult::NoDevice;
        if (!m_current->effect) {
            m_current->effect = std::make_unique<QSoundEffect>(device);
            m_current->effect->setSource(QUrl::fromLocalFile(QString::fromStdU16String(path)));
        } else if (m_current->effect->audioDevice() != device) {
            m_current->effect->setAudioDevice(device);
        }
        m_sounding = true;
        return WaveOpenResult::Opened;
    }

    void Play() override
    {
        if (m_sounding)
            m_current->effect->play();
    }

    bool Playing() const override { return m_sounding && m_current->effect->isPlaying(); }

    int LengthMs() const override { return m_current ? m_current->lengthMs : 0; }

private:
    struct Cue
    {
        int lengthMs = 0;
        std::unique_ptr<QSoundEffect> effect; // made once an output exists
    };

    // Each file is loaded at its first opening and kept for the program's
    // life, so a cue starts at once.
    std::map<std::u16string, Cue> m_cues;
    Cue *m_current = nullptr; // opened last
    bool m_sounding = false; // it has an output to play on
};

} // namespace

std::unique_ptr<WavePlayer> WavePlayer::Create()
{
    return std::make_unique<QtWavePlayer>();
}
