/*
 * Tests TTolkSRD, the screen reader front end, over ScriptedScreenReaders, which plays the
 * platform and records each call as a line of text in calls. Each test sets which parts of JAWS
 * and NVDA exist and what they answer, loads the front end, and compares the recorded calls and
 * the results of Output, Speak, Braille, Silence and Stop. JAWS counts as running only with its
 * window and its COM object. NVDA counts only with its window, its library and testIfRunning
 * answering 0, and JAWS wins when both run. The COM initialisation count must return to its
 * starting value after Unload.
 */
#include "access/ScreenReaderDriverJAWS.h"
#include "access/ScreenReaderDriverNVDA.h"
#include "access/TolkSRD.h"
#include "support/ScriptedScreenReaders.h"

#include <QtTest>

#include <functional>

// The front end's rules over a scripted system: which screen reader is
// chosen, what each call sends it, what the answers add up to, and COM's
// balance.
class ScreenReadersTest : public QObject
{
    Q_OBJECT

private slots:
    void detection_data();
    void detection();
    void jawsWinWhenBothRun();
    void emptyTextAsksNothing_data();
    void emptyTextAsksNothing();
    void outputTriesBothHalves_data();
    void outputTriesBothHalves();
    void nvdaInterruptNeedsCancel_data();
    void nvdaInterruptNeedsCancel();
    void jawsBrailleQuotes_data();
    void jawsBrailleQuotes();
    void silenceAndStop_data();
    void silenceAndStop();
    void loadAndUnload();
    void jawsClosedAndStartedAgain();
    void detectionFailureIsAbsorbed();
    void comStaysBalanced_data();
    void comStaysBalanced();
    void noScreenReaderOnLinux();
};

namespace {

using Script = std::function<void(ScriptedScreenReaders &)>;

// JAWS answers every call with success.
void jaws(ScriptedScreenReaders &s)
{
    // detection_data shows JAWS needs its window and its object together, and jawsRunning supplies
    // both.
    s.jawsRunning();
}

void nvda(ScriptedScreenReaders &s)
{
    // NVDA needs its window, its library and testIfRunning answering 0; nvdaRunning supplies all
    // three.
    s.nvdaRunning();
}

QString detected(TTolkSRD &tolk)
{
    // Detection's answer as a QString: "JAWS", "NVDA" or empty.
    return QString::fromStdU16String(tolk.DetectScreenReader());
}

// Calls made after loading, so the loading's own calls do not hide them.
QStringList callsOf(ScriptedScreenReaders &s, const std::function<void()> &action)
{
    s.calls.clear();
    action();
    return s.calls;
}

} // namespace

// One row per mix of parts present or missing; the expected name is empty when no screen reader
// counts as running.
void ScreenReadersTest::detection_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<QString>("detected");

    QTest::newRow("none") << Script([](ScriptedScreenReaders &) {}) << "";
    QTest::newRow("JAWS") << Script(jaws) << "JAWS";
    QTest::newRow("NVDA") << Script(nvda) << "NVDA";
    QTest::newRow("both: JAWS") << Script([](ScriptedScreenReaders &s) {
        s.jawsRunning();
        s.nvdaRunning();
    }) << "JAWS";
    // A JAWS window without its COM object does not hide NVDA.
    QTest::newRow("JAWS window without its object, NVDA running")
        << Script([](ScriptedScreenReaders &s) {
               s.jawsWindow = true;
               s.nvdaRunning();
           })
        << "NVDA";
    QTest::newRow("JAWS window without its object alone")
        << Script([](ScriptedScreenReaders &s) { s.jawsWindow = true; }) << "";
    QTest::newRow("JAWS object without its window")
        << Script([](ScriptedScreenReaders &s) { s.jawsObject = true; }) << "";
    // Any non-zero answer from testIfRunning means NVDA is not running.
    QTest::newRow("NVDA window, testIfRunning non-zero") << Script([](ScriptedScreenReaders &s) {
        s.nvdaRunning();
        s.nvdaAnswers["nvdaController_testIfRunning"] = 1;
    }) << "";
    QTest::newRow("NVDA library without its window")
        << Script([](ScriptedScreenReaders &s) { s.nvdaLibrary = true; }) << "";
    QTest::newRow("NVDA window without its library")
        << Script([](ScriptedScreenReaders &s) { s.nvdaWindow = true; }) << "";
    // A library without testIfRunning cannot be asked, so NVDA is not detected.
    QTest::newRow("NVDA library without testIfRunning") << Script([](ScriptedScreenReaders &s) {
        s.nvdaRunning();
        s.nvdaMissing = QStringList{"nvdaController_testIfRunning"};
    }) << "";
}

void ScreenReadersTest::detection()
{
    QFETCH(Script, script);
    QFETCH(QString, detected);

    ScriptedScreenReaders s;
    script(s);
    TTolkSRD tolk(s);
    tolk.Load();
    QCOMPARE(::detected(tolk), detected);
    // Speech, braille and Output all follow detection: each is true exactly when something was
    // detected.
    QCOMPARE(tolk.HasSpeech(), !detected.isEmpty());
    QCOMPARE(tolk.HasBraille(), !detected.isEmpty());
    QCOMPARE(tolk.Output(u"Lerntyp", false), !detected.isEmpty());
    // Neither screen reader ever says it is speaking.
    QVERIFY(!tolk.IsSpeaking());

    // NVDA's window is looked for before its library is asked.
    const QStringList calls = callsOf(s, [&] { tolk.DetectScreenReader(); });
    const int window = calls.indexOf("FindWindow wxWindowClassNR NVDA");
    const int asked = calls.indexOf("nvdaController_testIfRunning");
    // asked < 0 covers rows where NVDA's library is never asked; otherwise the window search must
    // come first.
    QVERIFY(asked < 0 || (window >= 0 && window < asked));
}

// JAWS is asked twice and NVDA not at all; the text goes to JAWS as speech
// and as braille.
void ScreenReadersTest::jawsWinWhenBothRun()
{
    ScriptedScreenReaders s;
    s.jawsRunning();
    s.nvdaRunning();
    TTolkSRD tolk(s);
    tolk.Load();
    // Both window searches for JAWS come before any text is sent, NVDA's window is never searched,
    // and Interrupt true shows as "flush".
    QCOMPARE(callsOf(s, [&] { QVERIFY(tolk.Output(u"Einträge", true)); }),
             (QStringList{"FindWindow JFWUI2", "FindWindow JFWUI2", "SayString Einträge flush",
                          "RunFunction BrailleString(\"Einträge\")"}));
}

void ScreenReadersTest::emptyTextAsksNothing_data()
{
    QTest::addColumn<int>("operation");
    QTest::newRow("Output") << 0;
    QTest::newRow("Speak") << 1;
    QTest::newRow("Braille") << 2;
}

void ScreenReadersTest::emptyTextAsksNothing()
{
    QFETCH(int, operation);
    ScriptedScreenReaders s;
    s.jawsRunning();
    TTolkSRD tolk(s);
    tolk.Load();
    const QStringList calls = callsOf(s, [&] {
        // Empty text fails at once for all three operations, before any detection or platform
        // call.
        const bool result = operation == 0 ? tolk.Output(u"", true)
            : operation == 1               ? tolk.Speak(u"", true)
                                           : tolk.Braille(u"");
        QVERIFY(!result);
    });
    QCOMPARE(calls, QStringList());
}

// Output sends speech and braille and is true when either succeeds; the sent list shows both are
// tried even after one fails.
void ScreenReadersTest::outputTriesBothHalves_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("sent");

    const QStringList toJaws{"SayString Hund", "RunFunction BrailleString(\"Hund\")"};
    QTest::newRow("JAWS both") << Script(jaws) << true << toJaws;
    QTest::newRow("JAWS speech fails") << Script([](ScriptedScreenReaders &s) {
        s.jawsRunning();
        // A failing status fails speech even with a true flag; braille alone keeps Output true.
        s.sayAnswer = {std::int32_t(0x80004005u), -1};
    }) << true << toJaws;
    QTest::newRow("JAWS braille flag false") << Script([](ScriptedScreenReaders &s) {
        s.jawsRunning();
        // A successful status with flag 0 fails braille; speech still keeps Output true.
        s.runAnswer = {0, 0};
    }) << true << toJaws;
    // COM's true has every bit set; a flag of 1 is not true.
    QTest::newRow("JAWS flags of 1") << Script([](ScriptedScreenReaders &s) {
        // Output is false although both statuses succeed: a half succeeds only with a successful
        // status and the flag exactly -1.
        s.jawsRunning();
        s.sayAnswer = {0, 1};
        s.runAnswer = {0, 1};
    }) << false << toJaws;
    QTest::newRow("JAWS both fail") << Script([](ScriptedScreenReaders &s) {
        s.jawsRunning();
        s.sayAnswer = {std::int32_t(0x80004005u), -1};
        s.runAnswer = {std::int32_t(0x80004005u), -1};
    }) << false << toJaws;

    // Each NVDA function succeeds only when it answers 0; 2 and -1 both fail.
    const QStringList toNvda{"nvdaController_speakText Hund", "nvdaController_brailleMessage Hund"};
    QTest::newRow("NVDA both") << Script(nvda) << true << toNvda;
    QTest::newRow("NVDA speech fails") << Script([](ScriptedScreenReaders &s) {
        s.nvdaRunning();
        s.nvdaAnswers["nvdaController_speakText"] = 2;
    }) << true << toNvda;
    QTest::newRow("NVDA braille fails") << Script([](ScriptedScreenReaders &s) {
        s.nvdaRunning();
        s.nvdaAnswers["nvdaController_brailleMessage"] = -1;
    }) << true << toNvda;
    QTest::newRow("NVDA both fail") << Script([](ScriptedScreenReaders &s) {
        s.nvdaRunning();
        s.nvdaAnswers["nvdaController_speakText"] = 2;
        s.nvdaAnswers["nvdaController_brailleMessage"] = 2;
    }) << false << toNvda;
    // A missing speakText export is skipped, not fatal: braille is still sent and makes Output
    // true.
    QTest::newRow("NVDA without speakText") << Script([](ScriptedScreenReaders &s) {
        s.nvdaRunning();
        s.nvdaMissing = QStringList{"nvdaController_speakText"};
    }) << true << QStringList{"nvdaController_brailleMessage Hund"};
}

void ScreenReadersTest::outputTriesBothHalves()
{
    QFETCH(Script, script);
    QFETCH(bool, result);
    QFETCH(QStringList, sent);

    ScriptedScreenReaders s;
    script(s);
    TTolkSRD tolk(s);
    tolk.Load();
    const QStringList calls = callsOf(s, [&] { QCOMPARE(tolk.Output(u"Hund", false), result); });
    // The pattern keeps only sending calls, so detection's window searches and testIfRunning do
    // not count.
    QCOMPARE(calls.filter(QRegularExpression("^(Say|Run|nvdaController_[sb])")), sent);
}

void ScreenReadersTest::nvdaInterruptNeedsCancel_data()
{
    QTest::addColumn<std::int32_t>("cancelAnswer");
    QTest::addColumn<bool>("spoken");
    QTest::newRow("cancel succeeds") << 0 << true;
    QTest::newRow("cancel fails") << 1 << false;
}

// Cutting off what NVDA says comes first; when that fails nothing is spoken,
// and braille is still shown.
void ScreenReadersTest::nvdaInterruptNeedsCancel()
{
    QFETCH(std::int32_t, cancelAnswer);
    QFETCH(bool, spoken);

    ScriptedScreenReaders s;
    s.nvdaRunning();
    s.nvdaAnswers["nvdaController_cancelSpeech"] = cancelAnswer;
    TTolkSRD tolk(s);
    tolk.Load();

    QStringList calls = callsOf(s, [&] { QCOMPARE(tolk.Speak(u"Hund", true), spoken); });
    // Two testIfRunning calls come first, then cancelSpeech because Interrupt is true, and
    // speakText only if cancelling answered 0.
    QStringList expected{"nvdaController_testIfRunning", "nvdaController_testIfRunning",
                         "nvdaController_cancelSpeech"};
    if (spoken)
        expected.append("nvdaController_speakText Hund");
    QCOMPARE(calls.filter("nvdaController_"), expected);

    // Output follows the same rule for speech, yet braille is still sent and keeps Output true.
    calls = callsOf(s, [&] { QVERIFY(tolk.Output(u"Hund", true)); });
    QCOMPARE(calls.contains("nvdaController_speakText Hund"), spoken);
    QVERIFY(calls.contains("nvdaController_brailleMessage Hund"));

    // Without Interrupt nothing is cancelled.
    calls = callsOf(s, [&] { QVERIFY(tolk.Speak(u"Hund", false)); });
    QVERIFY(!calls.contains("nvdaController_cancelSpeech"));
}

// Text goes into a JAWS script call inside double quotes, so its own double quotes become single
// ones; backslashes, single quotes and parentheses pass unchanged.
void ScreenReadersTest::jawsBrailleQuotes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("call");
    QTest::newRow("plain") << "Titelzeile"
                           << "BrailleString(\"Titelzeile\")";
    QTest::newRow("double quotes become single") << "\"dog\" ist richtig!"
                                                 << "BrailleString(\"'dog' ist richtig!\")";
    QTest::newRow("nothing else escaped") << "a\\b') 'c"
                                          << "BrailleString(\"a\\b') 'c\")";
}

void ScreenReadersTest::jawsBrailleQuotes()
{
    QFETCH(QString, text);
    QFETCH(QString, call);

    ScriptedScreenReaders s;
    s.jawsRunning();
    TTolkSRD tolk(s);
    tolk.Load();
    const QStringList calls = callsOf(s, [&] { QVERIFY(tolk.Braille(text.toStdU16String())); });
    // Exactly one script call is made, with the quoted text.
    QCOMPARE(calls.filter("RunFunction"), QStringList{"RunFunction " + call});
    // Speech keeps the text as it is.
    QVERIFY(callsOf(s, [&] {
                tolk.Speak(text.toStdU16String(), false);
            }).contains("SayString " + text));
}

// Silence and Stop each make the one stop call of the detected reader, and fail with no call when
// none is detected.
void ScreenReadersTest::silenceAndStop_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("call");

    QTest::newRow("JAWS stops") << Script(jaws) << true << "StopSpeech";
    // StopSpeech has no flag: only its status counts.
    QTest::newRow("JAWS fails") << Script([](ScriptedScreenReaders &s) {
        s.jawsRunning();
        // A failing status fails the stop although the flag is 0, as it is on success.
        s.stopAnswer = {std::int32_t(0x80004005u), 0};
    }) << false << "StopSpeech";
    QTest::newRow("NVDA stops") << Script(nvda) << true << "nvdaController_cancelSpeech";
    QTest::newRow("NVDA fails") << Script([](ScriptedScreenReaders &s) {
        s.nvdaRunning();
        // Any non-zero answer fails.
        s.nvdaAnswers["nvdaController_cancelSpeech"] = 5;
    }) << false << "nvdaController_cancelSpeech";
    QTest::newRow("none") << Script([](ScriptedScreenReaders &) {}) << false << "";
}

void ScreenReadersTest::silenceAndStop()
{
    QFETCH(Script, script);
    QFETCH(bool, result);
    QFETCH(QString, call);

    ScriptedScreenReaders s;
    script(s);
    TTolkSRD tolk(s);
    tolk.Load();
    const QStringList expected = call.isEmpty() ? QStringList() : QStringList{call};
    const QRegularExpression stops("^(StopSpeech|nvdaController_cancelSpeech)$");
    // The same expectations hold for Silence and for Stop.
    QCOMPARE(callsOf(s, [&] { QCOMPARE(tolk.Silence(), result); }).filter(stops), expected);
    QCOMPARE(callsOf(s, [&] { QCOMPARE(tolk.Stop(), result); }).filter(stops), expected);
}

void ScreenReadersTest::loadAndUnload()
{
    ScriptedScreenReaders s;
    s.jawsRunning();
    s.nvdaRunning();
    TTolkSRD tolk(s);
    // Before Load nothing is detected, Output fails, and not a single platform call is made.
    QVERIFY(!tolk.IsLoaded());
    QVERIFY(tolk.DetectScreenReader().empty());
    QVERIFY(!tolk.Output(u"Hund", false));
    QCOMPARE(s.calls, QStringList());

    tolk.Load();
    QVERIFY(tolk.IsLoaded());
    // Load creates the JAWS COM object and loads NVDA's library once each, even though only JAWS
    // will be chosen.
    QCOMPARE(s.calls.filter(QRegularExpression("^(CoCreate|LoadLibrary)")),
             (QStringList{"CoCreateInstance", "LoadLibrary nvdaControllerClient32.dll"}));

    // A second Load makes no new drivers.
    QCOMPARE(callsOf(s, [&] { tolk.Load(); }).filter(QRegularExpression("^(CoCreate|LoadLibrary)")),
             QStringList());
    QVERIFY(tolk.Output(u"Hund", false));

    // Unload releases the JAWS object and frees the NVDA library, in that order.
    QCOMPARE(
        callsOf(s, [&] { tolk.Unload(); }).filter(QRegularExpression("^(Release|FreeLibrary)")),
        (QStringList{"Release", "FreeLibrary"}));
    QVERIFY(!tolk.IsLoaded());
    const QStringList afterUnload = callsOf(s, [&] {
        QVERIFY(tolk.DetectScreenReader().empty());
        QVERIFY(!tolk.HasSpeech());
        QVERIFY(!tolk.HasBraille());
        QVERIFY(!tolk.Output(u"Hund", true));
        QVERIFY(!tolk.Speak(u"Hund", true));
        QVERIFY(!tolk.Braille(u"Hund"));
        QVERIFY(!tolk.IsSpeaking());
        QVERIFY(!tolk.Silence());
        QVERIFY(!tolk.Stop());
    });
    // After Unload every call is false without touching the platform at all.
    QCOMPARE(afterUnload, QStringList());

    // Loading again makes new drivers.
    QCOMPARE(callsOf(s, [&] { tolk.Load(); }).filter(QRegularExpression("^(CoCreate|LoadLibrary)")),
             (QStringList{"CoCreateInstance", "LoadLibrary nvdaControllerClient32.dll"}));
    // The new drivers work: JAWS is detected again.
    QCOMPARE(detected(tolk), QStringLiteral("JAWS"));
}

void ScreenReadersTest::jawsClosedAndStartedAgain()
{
    ScriptedScreenReaders s;
    s.jawsRunning();
    s.nvdaRunning();
    TTolkSRD tolk(s);
    tolk.Load();
    QCOMPARE(detected(tolk), QStringLiteral("JAWS"));

    // With JAWS's window gone, the next detection falls to NVDA and releases the JAWS object
    // exactly once.
    s.jawsWindow = false;
    QStringList calls = callsOf(s, [&] { QCOMPARE(detected(tolk), QStringLiteral("NVDA")); });
    QCOMPARE(calls.filter("Release"), QStringList{"Release"});
    QVERIFY(callsOf(s, [&] {
                QVERIFY(tolk.Output(u"Hund", false));
            }).contains("nvdaController_speakText Hund"));

    // With the window back, a new COM object is created and output goes to JAWS again.
    s.jawsWindow = true;
    calls = callsOf(s, [&] { QCOMPARE(detected(tolk), QStringLiteral("JAWS")); });
    QCOMPARE(calls.filter("CoCreateInstance"), QStringList{"CoCreateInstance"});
    QVERIFY(callsOf(s, [&] { QVERIFY(tolk.Output(u"Hund", false)); }).contains("SayString Hund"));
}

void ScreenReadersTest::detectionFailureIsAbsorbed()
{
    ScriptedScreenReaders s;
    s.nvdaRunning();
    TTolkSRD tolk(s);
    tolk.Load();
    // The fake throws from window searches; detection catches it and reports nothing, so Output
    // and HasSpeech fail instead of the exception escaping.
    s.windowSearchThrows = true;
    QVERIFY(tolk.DetectScreenReader().empty());
    QVERIFY(!tolk.Output(u"Hund", false));
    QVERIFY(!tolk.HasSpeech());

    s.windowSearchThrows = false;
    // Once searches work again, detection recovers without a new Load.
    QCOMPARE(detected(tolk), QStringLiteral("NVDA"));
}

void ScreenReadersTest::comStaysBalanced_data()
{
    QTest::addColumn<std::optional<ComModel>>("threadModel");
    QTest::addColumn<bool>("jawsWindow");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<std::optional<ComModel>>("modelWhileLoaded");
    QTest::addColumn<int>("countWhileLoaded");

    using M = ComModel;
    const std::optional<ComModel> none;
    // Load takes the multithreaded model; the JAWS driver's apartment request
    // is then refused and owes nothing.
    QTest::newRow("fresh thread") << none << false << 1 << std::optional(M::Multithreaded) << 1;
    QTest::newRow("fresh thread, JAWS window")
        << none << true << 1 << std::optional(M::Multithreaded) << 1;
    // A thread in the apartment model keeps it and Load owes nothing. The
    // JAWS driver owes one end per initialisation of its own: each detection
    // while JAWS's window lacks its object makes one more, and a detection
    // without the window ends them all.
    QTest::newRow("apartment thread") << std::optional(M::ApartmentThreaded) << false << 1
                                      << std::optional(M::ApartmentThreaded) << 1;
    // 1 + 1 + 3 is the thread's own count, the JAWS driver's initialisation at Load, and one more
    // for each of the three detections below.
    QTest::newRow("apartment thread, JAWS window")
        << std::optional(M::ApartmentThreaded) << true << 1 << std::optional(M::ApartmentThreaded)
        << 1 + 1 + 3;
    // Already multithreaded: Load gives its count back at once.
    QTest::newRow("multithreaded thread")
        << std::optional(M::Multithreaded) << false << 1 << std::optional(M::Multithreaded) << 1;
    // A second Load neither changes the model nor adds to the count.
    QTest::newRow("loaded twice") << none << false << 2 << std::optional(M::Multithreaded) << 1;
    QTest::newRow("loaded twice, apartment thread, JAWS window")
        << std::optional(M::ApartmentThreaded) << true << 2 << std::optional(M::ApartmentThreaded)
        << 1 + 1 + 3;
}

void ScreenReadersTest::comStaysBalanced()
{
    QFETCH(std::optional<ComModel>, threadModel);
    QFETCH(bool, jawsWindow);
    QFETCH(int, loaded);
    QFETCH(std::optional<ComModel>, modelWhileLoaded);
    QFETCH(int, countWhileLoaded);

    ScriptedScreenReaders s;
    s.comModel = threadModel;
    // A thread that already has a model holds one count of its own, which must survive the whole
    // test.
    s.comCount = threadModel ? 1 : 0;
    s.jawsWindow = jawsWindow;
    {
        TTolkSRD tolk(s);
        for (int i = 0; i < loaded; ++i)
            tolk.Load();
        // Three detections, each asking JAWS twice.
        for (int i = 0; i < 3; ++i)
            QVERIFY(tolk.DetectScreenReader().empty());
        QCOMPARE(s.comModel, modelWhileLoaded);
        QCOMPARE(s.comCount, countWhileLoaded);
        tolk.Unload();
        // Unloading again ends nothing more.
        tolk.Unload();
    }
    // After Unload and destruction only the thread's own count remains.
    QCOMPARE(s.comCount, threadModel ? 1 : 0);
}

// The Linux back-end: neither screen reader exists, every call is false.
void ScreenReadersTest::noScreenReaderOnLinux()
{
    // Create returns the platform system this build links in, which the test expects to report no
    // screen reader.
    const auto system = ScreenReaderSystem::Create();
    TTolkSRD tolk(*system);
    tolk.Load();
    // Load succeeds even with no screen reader present.
    QVERIFY(tolk.IsLoaded());
    QVERIFY(tolk.DetectScreenReader().empty());
    QVERIFY(!tolk.Output(u"Lerntyp", false));
    QVERIFY(!tolk.Silence());
}

QTEST_GUILESS_MAIN(ScreenReadersTest)

#include "tst_screenreaders.moc"
