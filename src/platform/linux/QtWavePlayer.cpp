#include "platform/WavePlayer.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QMediaDevices>
#include <QString>
#include <QWaveDecoder>

#include <map>

namespace {

// A cue is a short sound that is kept in memory whole; a bigger file is no
// cue, and loading it would only stall the program.
constexpr qint64 MaxCueBytes = 16 * 1024 * 1024;

// A cue's sound, read once.
struct Cue
{
    QAudioFormat format;
    QByteArray sound;
    int lengthMs = 0;
};

// Reads the wave file whole, or tells why it cannot be played.
bool ReadWave(const QString &path, Cue &cue, QString &error)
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
    // On a file Qt's wave decoder reads the header at once and tells the
    // format; a file shorter than its header says (cut off) or no wave file
    // at all tells none.
    QWaveDecoder decoder(&file);
    bool known = false;
    QObject::connect(&decoder, &QWaveDecoder::formatKnown, [&known] { known = true; });
    decoder.open(QIODevice::ReadOnly);
    cue.format = decoder.audioFormat();
    if (known && cue.format.isValid() && cue.format.bytesPerFrame() > 0
        && decoder.size() <= file.size() - file.pos()) {
        cue.sound = decoder.read(decoder.size());
        if (cue.sound.size() == decoder.size()) {
            cue.lengthMs = int(cue.format.durationForBytes(qint32(cue.sound.size())) / 1000);
            return true;
        }
    }
    error = QStringLiteral("Die Datei ist beschädigt oder keine abspielbare Wave-Datei.");
    return false;
}

// Each cue plays from memory through an audio output stream of its own,
// made anew for every play: Qt 6.4's sound effects reuse one stream, which
// on PulseAudio now and then stops after its first piece and stays silent,
// and they cut off a sound's last ~130 ms.
class QtWavePlayer final : public WavePlayer
{
public:
    WaveOpenResult Open(const std::u16string &path, std::u16string &error) override
    {
        // Stops the cue still sounding.
        m_sink.reset();
        m_source.reset();
        m_current = nullptr;
        auto found = m_cues.find(path);
        if (found == m_cues.end()) {
            Cue cue;
            QString text;
            if (!ReadWave(QString::fromStdU16String(path), cue, text)) {
                error = text.toStdU16String();
                return WaveOpenResult::Failed;
            }
            found = m_cues.emplace(path, std::move(cue)).first;
        }
        m_current = &found->second;
        // Asked at each cue, so a learner who plugs in headphones hears the
        // next cue there.
        m_device = QMediaDevices::defaultAudioOutput();
        return m_device.isNull() ? WaveOpenResult::NoDevice : WaveOpenResult::Opened;
    }

    void Play() override
    {
        if (!m_current || m_device.isNull())
            return;
        m_sink.reset();
        m_source = std::make_unique<QBuffer>();
        m_source->setData(m_current->sound);
        m_source->open(QIODevice::ReadOnly);
        m_sink = std::make_unique<QAudioSink>(m_device, m_current->format);
        m_sink->start(m_source.get());
    }

    bool Playing() const override
    {
        if (!m_sink)
            return false;
        // The stream runs dry (idle) once all it was given has sounded; dry
        // before the sound's end it has only fallen behind.
        const QAudio::State state = m_sink->state();
        return state == QAudio::ActiveState || (state == QAudio::IdleState && !m_source->atEnd());
    }

    int LengthMs() const override { return m_current ? m_current->lengthMs : 0; }

private:
    // Each file is read at its first opening and kept for the program's
    // life, so a cue starts at once.
    std::map<std::u16string, Cue> m_cues;
    const Cue *m_current = nullptr; // opened last
    QAudioDevice m_device; // the output it plays on; none: silence
    std::unique_ptr<QBuffer> m_source;
    std::unique_ptr<QAudioSink> m_sink; // declared last: stopped first
};

} // namespace

std::unique_ptr<WavePlayer> WavePlayer::Create()
{
    return std::make_unique<QtWavePlayer>();
}
