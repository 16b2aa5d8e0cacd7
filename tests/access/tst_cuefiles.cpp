#include <QFile>
#include <QTest>
#include <QWaveDecoder>

#include <cmath>

namespace {

struct Samples
{
    QAudioFormat format;
    QVector<qint16> values;
};

Samples readCue(const QString &name)
{
    Samples cue;
    QFile file(qEnvironmentVariable("LW_PROGRAM_DIR") + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        return cue;
    QWaveDecoder decoder(&file);
    if (!decoder.open(QIODevice::ReadOnly))
        return cue;
    cue.format = decoder.audioFormat();
    const QByteArray bytes = decoder.readAll();
    cue.values.resize(bytes.size() / 2);
    memcpy(cue.values.data(), bytes.constData(), size_t(cue.values.size()) * 2);
    return cue;
}

double peak(const QVector<qint16> &values, qsizetype from, qsizetype count)
{
    int most = 0;
    for (qsizetype i = from; i < from + count; ++i)
        most = qMax(most, qAbs(int(values.at(i))));
    return most / 32768.0;
}

} // namespace

// The five cues beside the built program: short, clean at both ends, equally
// loud, in the one format every player takes, with the trailing silence that
// Qt's player needs to sound them whole.
class TestCueFiles : public QObject
{
    Q_OBJECT

private slots:
    void cueFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("maxMs");
        QTest::newRow("start") << "Starte.wav" << 600;
        QTest::newRow("right") << "Richtig.wav" << 800;
        QTest::newRow("wrong") << "Falsch.wav" << 800;
        QTest::newRow("skip") << "Weiter.wav" << 600;
        QTest::newRow("end") << "Fertig.wav" << 600;
    }

    void cueFile()
    {
        QFETCH(QString, name);
        QFETCH(int, maxMs);
        const Samples cue = readCue(name);
        QCOMPARE(cue.format.sampleRate(), 44100);
        QCOMPARE(cue.format.channelCount(), 1);
        QCOMPARE(cue.format.sampleFormat(), QAudioFormat::Int16);
        const qsizetype rate = 44100;
        const qsizetype n = cue.values.size();
        QVERIFY2(n * 1000 < maxMs * rate, qPrintable(QString::number(n * 1000 / rate)));

        // The last 250 ms are silence; the sound before them ends there.
        const qsizetype silence = rate / 4;
        QCOMPARE(peak(cue.values, n - silence, silence), 0.0);
        qsizetype end = n - silence;
        while (end > 0 && cue.values.at(end - 1) == 0)
            --end;
        QVERIFY(end > n - silence - rate / 100);

        // Fading in and out: the sound starts and ends at zero and stays
        // well below its full level for the first and last millisecond.
        const double full = peak(cue.values, 0, end);
        const qsizetype ms = rate / 1000;
        QVERIFY(qAbs(cue.values.first()) < 100 && qAbs(cue.values.at(end - 1)) < 100);
        QVERIFY(peak(cue.values, 0, ms) < full / 2);
        QVERIFY(peak(cue.values, end - ms, ms) < full / 2);

        // The sounding part is as loud as every other cue's: -18 dB RMS.
        double sum = 0;
        for (qsizetype i = 0; i < end; ++i)
            sum += double(cue.values.at(i)) * cue.values.at(i);
        const double rmsDb = 20 * std::log10(std::sqrt(sum / double(end)) / 32768.0);
        QVERIFY2(std::abs(rmsDb + 18) < 0.5, qPrintable(QString::number(rmsDb)));
    }
};

QTEST_GUILESS_MAIN(TestCueFiles)
#include "tst_cuefiles.moc"
