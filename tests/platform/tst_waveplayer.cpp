#include "platform/WavePlayer.h"

#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <unistd.h>

namespace {

// A 16-bit mono wave file at 44.1 kHz whose header claims dataBytes and
// which holds the first presentBytes of them.
QByteArray waveFile(quint32 dataBytes, quint32 presentBytes)
{
    QByteArray bytes("RIFF");
    auto u32 = [&bytes](quint32 v) { bytes.append(reinterpret_cast<const char *>(&v), 4); };
    auto u16 = [&bytes](quint16 v) { bytes.append(reinterpret_cast<const char *>(&v), 2); };
    u32(qToLittleEndian(quint32(36 + dataBytes)));
    bytes.append("WAVEfmt ");
    u32(qToLittleEndian(quint32(16)));
    u16(qToLittleEndian(quint16(1))); // PCM
    u16(qToLittleEndian(quint16(1))); // mono
    u32(qToLittleEndian(quint32(44100)));
    u32(qToLittleEndian(quint32(88200)));
    u16(qToLittleEndian(quint16(2)));
    u16(qToLittleEndian(quint16(16)));
    bytes.append("data");
    u32(qToLittleEndian(dataBytes));
    bytes.append(QByteArray(int(presentBytes), '\0'));
    return bytes;
}

QByteArray noise(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(17);
    generator.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

} // namespace

// The Linux player on files a learner may put in a cue's place. There is no
// sound output in this test, so a good file opens to silence.
class TestWavePlayer : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // No sound server: the test never plays on the machine's output.
        qputenv("PULSE_SERVER",
                QFile::encodeName(QStringLiteral("unix:") + m_dir.filePath("none")));
    }

    // What opening gives for each kind of file: a bad one fails with its
    // reason; a good one is silence without a sound output, with its length
    // known, and nothing plays, so a wait for its end ends at once.
    void openGivesResultAndReason_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("lengthMs");
        const int failed = int(WaveOpenResult::Failed);
        const QString notWave =
            QStringLiteral("Die Datei ist beschädigt oder keine abspielbare Wave-Datei.");
        QTest::newRow("empty") << QByteArray() << failed << notWave << 0;
        QTest::newRow("text") << QByteArray("Richtig!\r\n") << failed << notWave << 0;
        QTest::newRow("header cut off") << waveFile(100, 100).left(30) << failed << notWave << 0;
        QTest::newRow("sound cut off") << waveFile(44100, 20000) << failed << notWave << 0;
        QTest::newRow("header claims 2 GB") << waveFile(0x7fffffff, 1000) << failed << notWave << 0;
        QTest::newRow("1 MB of noise") << noise(1 << 20) << failed << notWave << 0;
        QTest::newRow("100 MB of noise")
            << noise(100 << 20) << failed
            << QStringLiteral("Die Datei ist zu groß für einen Klang.") << 0;
        const int noDevice = int(WaveOpenResult::NoDevice);
        QTest::newRow("one second") << waveFile(88200, 88200) << noDevice << QString() << 1000;
        QTest::newRow("no sound in it") << waveFile(0, 0) << noDevice << QString() << 0;
    }

    void openGivesResultAndReason()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, result);
        QFETCH(QString, reason);
        QFETCH(int, lengthMs);
        const QString path = m_dir.filePath(QStringLiteral("Falsch.wav"));
        writeTestFile(path, bytes);
        const auto player = WavePlayer::Create();
        std::u16string error;
        QCOMPARE(player->Open(path.toStdU16String(), error), WaveOpenResult(result));
        QCOMPARE(QString::fromStdU16String(error), reason);
        if (result != int(WaveOpenResult::Failed))
            QCOMPARE(player->LengthMs(), lengthMs);
        player->Play();
        QVERIFY(!player->Playing());
    }

    // A cue is read at its first opening and kept: later openings start at
    // once, without reading the file again.
    void fileIsReadOnce()
    {
        const QString path = m_dir.filePath(QStringLiteral("Weiter.wav"));
        writeTestFile(path, waveFile(8820, 8820));
        const auto player = WavePlayer::Create();
        std::u16string error;
        QCOMPARE(player->Open(path.toStdU16String(), error), WaveOpenResult::NoDevice);
        writeTestFile(path, QByteArray("damaged"));
        QCOMPARE(player->Open(path.toStdU16String(), error), WaveOpenResult::NoDevice);
        QCOMPARE(player->LengthMs(), 100);
    }

    // Where the file system refuses, its own words are the reason.
    void unreadableFileFailsWithTheSystemsText_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << QStringLiteral("folder");
        QTest::newRow("no read permission") << QStringLiteral("locked");
        QTest::newRow("missing") << QStringLiteral("missing");
    }

    void unreadableFileFailsWithTheSystemsText()
    {
        QFETCH(QString, kind);
        const QString path = m_dir.filePath(kind + QStringLiteral(".wav"));
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(m_dir.path()).mkdir(kind + QStringLiteral(".wav")));
        } else if (kind == QLatin1String("locked")) {
            if (geteuid() == 0)
                QSKIP("root reads every file");
            writeTestFile(path, waveFile(100, 100));
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        }
        QFile file(path);
        QVERIFY(!file.open(QIODevice::ReadOnly));
        const auto player = WavePlayer::Create();
        std::u16string error;
        QCOMPARE(player->Open(path.toStdU16String(), error), WaveOpenResult::Failed);
        QCOMPARE(QString::fromStdU16String(error), file.errorString());
    }
};

QTEST_GUILESS_MAIN(TestWavePlayer)
#include "tst_waveplayer.moc"
