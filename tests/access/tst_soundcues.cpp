#include "access/SoundCues.h"

#include "base/FileError.h"
#include "platform/SystemBeep.h"
#include "platform/WavePlayer.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Records what is asked of the player and answers an opening as told.
class RecordingPlayer final : public WavePlayer
{
public:
    // Records the path relative to folder, so the expected rows do not depend on where the
    // temporary directory lies.
    WaveOpenResult Open(const std::u16string &path, std::u16string &error) override
    {
        calls << QStringLiteral("open ")
                + QDir(folder).relativeFilePath(QString::fromStdU16String(path));
        // Only a Failed result fills in the reason, which the thrown FileError then carries after
        // the path.
        if (result == WaveOpenResult::Failed)
            error = u"kaputt";
        return result;
    }
    void Play() override
    {
        calls << QStringLiteral("play");
        // Stays true until the recording wait function clears it, so the done test can be seen to
        // change when the sound ends.
        playing = true;
    }
    bool Playing() const override { return playing; }
    // A fixed length: the "waited" row expects 890, which is these 640 ms plus a 250 ms margin.
    int LengthMs() const override { return 640; }

    QString folder;
    WaveOpenResult result = WaveOpenResult::Opened;
    bool playing = false;
    QStringList calls;
};

class CountingBeep final : public SystemBeep
{
public:
    void Beep() override { ++beeps; }
    int beeps = 0;
};

} // namespace

class TestSoundCues : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    RecordingPlayer m_player;
    CountingBeep m_beep;
    bool m_soundS = true;
    QStringList m_waits; // "wait <maxMs> <done at start> <done once the sound ended>"
    // Declared after m_dir, m_player and m_beep, because members are built in declaration order
    // and the cues take references to them and the folder's path.
    SoundCues m_cues{
        m_player, m_beep, m_dir.path(), [this] { return m_soundS; },
        [this](int maxMs, const std::function<bool()> &done) {
            // Asked while the player still plays, then again after the sound is marked ended; the
            // "waited" row expects 0 and then 1.
            const bool doneAtOnce = done();
            m_player.playing = false;
            m_waits << QStringLiteral("wait %1 %2 %3").arg(maxMs).arg(doneAtOnce).arg(done());
        }};

private slots:
    void initTestCase()
    {
        m_player.folder = m_dir.path();
        // The content only needs to exist, because the recording player never reads the file.
        writeTestFile(m_dir.filePath(QStringLiteral("Falsch.wav")), "RIFF");
        // A folder with a sound file's name, for the row where no file is found at that name.
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("Weiter.wav")));
    }

    // m_player, m_beep and m_cues are shared by every test function and data row, so each one
    // starts from an opened result, sounds on, and nothing recorded.
    void init()
    {
        m_player.calls.clear();
        m_player.result = WaveOpenResult::Opened;
        m_player.playing = false;
        m_waits.clear();
        m_soundS = true;
        m_beep.beeps = 0;
    }

    // The steps of a cue: sounds on, the file beside the program, opening,
    // playing, and with the wait flag waiting until the player tells the
    // end, for at most the sound's length and a margin.
    void cueSteps_data()
    {
        QTest::addColumn<bool>("soundS");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("wait");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("waits");
        const QStringList played{QStringLiteral("open Falsch.wav"), QStringLiteral("play")};
        // The column is an int; cueSteps casts it back to WaveOpenResult.
        const int opened = int(WaveOpenResult::Opened);
        QTest::newRow("played") << true << "Falsch.wav" << false << opened << played
                                << QStringList();
        QTest::newRow("waited") << true << "Falsch.wav" << true << opened << played
                                << QStringList{QStringLiteral("wait 890 0 1")};
        // With sounds off nothing is opened, so the file's existence is never checked either.
        QTest::newRow("sounds off")
            << false << "Falsch.wav" << true << opened << QStringList() << QStringList();
        QTest::newRow("no such file")
            << true << "Fertig.wav" << true << opened << QStringList() << QStringList();
        QTest::newRow("a folder of its name")
            << true << "Weiter.wav" << true << opened << QStringList() << QStringList();
        // The player is asked to open, but NoDevice ends the cue quietly: no play, no wait, no
        // exception.
        QTest::newRow("no sound output")
            << true << "Falsch.wav" << true << int(WaveOpenResult::NoDevice)
            << QStringList{QStringLiteral("open Falsch.wav")} << QStringList();
    }

    void cueSteps()
    {
        QFETCH(bool, soundS);
        QFETCH(QString, file);
        QFETCH(bool, wait);
        QFETCH(int, result);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, waits);
        m_soundS = soundS;
        m_player.result = WaveOpenResult(result);
        m_cues.WavAbspielen(file, wait);
        QCOMPARE(m_player.calls, calls);
        QCOMPARE(m_waits, waits);
    }

    // A file the player cannot open stops the command with the path and the
    // player's reason; nothing plays.
    void unplayableFileThrowsWithItsReason()
    {
        m_player.result = WaveOpenResult::Failed;
        try {
            m_cues.WavAbspielen(QStringLiteral("Falsch.wav"), true);
            // Reached only if WavAbspielen returns instead of throwing.
            QFAIL("no error");
        } catch (const FileError &e) {
            // The message is the full path in the platform's separators, then ": " and the
            // player's reason.
            QCOMPARE(e.text,
                     QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("Falsch.wav")))
                         + QStringLiteral(": kaputt"));
        }
        QCOMPARE(m_player.calls, QStringList{QStringLiteral("open Falsch.wav")});
        QVERIFY(m_waits.isEmpty());
    }

    void beepSoundsWhateverTheSetting_data()
    {
        QTest::addColumn<bool>("soundS");
        QTest::newRow("sounds on") << true;
        QTest::newRow("sounds off") << false;
    }

    // MessageBeep goes to the system beep and not to the player, whether or not the sound setting
    // is on.
    void beepSoundsWhateverTheSetting()
    {
        QFETCH(bool, soundS);
        m_soundS = soundS;
        m_cues.MessageBeep();
        QCOMPARE(m_beep.beeps, 1);
        QVERIFY(m_player.calls.isEmpty());
    }
};

// No window is shown, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestSoundCues)
#include "tst_soundcues.moc"
