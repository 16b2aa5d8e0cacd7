/*
 * Tests BrailleKeyboard against a fake main window and the fake keyboard hooks. It checks when the
 * low-level hook is on as the mode, activation, modal windows and menus change. It checks what a
 * key that is no dot key does to a half-typed chord. It checks how a refused hook is reported.
 * Keys are pressed through FakeKeyboardHooks, whose answer tells whether the hook swallowed the
 * key (non-zero) or let it pass (0). FakeWindow records the mode's check mark and every character
 * inserted.
 */
#include "FakeKeyboardHooks.h"

#include "access/BrailleKeyboard.h"

#include <QtTest>

namespace {

// The main window as the braille keyboard sees it.
class FakeWindow : public BrailleKeyboardWindow
{
public:
    // Mirrors the mode's check mark, which must follow BrailleKeyboardS even when no hook could be
    // installed.
    bool checked = false;
    // When false, keys that are no dots leave the chord state untouched, as keysThatAreNoDots
    // checks.
    bool chordsReachAnswer = true;
    QString inserted; // every character put into the answer, 0 as "_"

    bool BrailleKeyboardChecked() const override { return checked; }
    void SetBrailleKeyboardChecked(bool c) override { checked = c; }
    bool ChordsReachAnswer() const override { return chordsReachAnswer; }
    void BrailleZeichenEinfuegen(char16_t character) override
    {
        inserted += character ? QChar(character) : QChar(u'_');
    }
};

// Scan codes the tests press: F and D act as dot keys and G as a key that is no dot key; with the
// table in dotHeldAcrossHookOff, D alone inserts "b".
constexpr std::uint32_t F = 33, D = 32, G = 34;

} // namespace

class BrailleKeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void switching_data();
    void switching();
    void keysThatAreNoDots_data();
    void keysThatAreNoDots();
    void dotHeldAcrossHookOff();
    void refusedHook();
};

// Each row is a space-separated list of events replayed in order, followed by the expected hook
// state and mode. The hook is on only while the mode is on, the application is active, and no
// modal window or menu is open; the mode itself outlives those interruptions. For example, "mode+
// modal+ inactive active" stays unhooked because activation does not override the open modal
// window.
void BrailleKeyboardTest::switching_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<bool>("hook");
    QTest::addColumn<bool>("mode");

    QTest::newRow("starts off") << "" << false << false;
    QTest::newRow("mode on") << "mode+" << true << true;
    QTest::newRow("mode off") << "mode+ mode-" << false << false;
    // setHookS(true) on its own installs nothing while the mode is off.
    QTest::newRow("hook on without the mode") << "hook+" << false << false;
    QTest::newRow("deactivated") << "mode+ inactive" << false << true;
    QTest::newRow("activated again") << "mode+ inactive active" << true << true;
    QTest::newRow("activated without the mode") << "active" << false << false;
    QTest::newRow("modal window open") << "mode+ modal+" << false << true;
    QTest::newRow("modal window closed") << "mode+ modal+ modal-" << true << true;
    QTest::newRow("activated while a modal window is open")
        << "mode+ modal+ inactive active" << false << true;
    QTest::newRow("menu open") << "mode+ menu+" << false << true;
    QTest::newRow("menu closed") << "mode+ menu+ menu-" << true << true;
    QTest::newRow("menu closed without the mode") << "menu+ menu-" << false << false;
    QTest::newRow("modal window closed without the mode") << "modal+ modal-" << false << false;
}

// Checks the hook three ways (keyboard flag, hook object, the fake's chain), so a flag that
// disagrees with what the system holds shows up.
void BrailleKeyboardTest::switching()
{
    QFETCH(QString, events);
    QFETCH(bool, hook);
    QFETCH(bool, mode);

    FakeWindow window;
    FakeKeyboardHooks keyboard;
    BrailleKeyboard braille(window, keyboard);
    // modal+ and modal- share one branch, where the last character chooses open or closed.
    for (const QString &event : events.split(u' ', Qt::SkipEmptyParts)) {
        if (event == QLatin1String("mode+") || event == QLatin1String("mode-"))
            braille.setBrailleKeyboardS(event.endsWith(u'+'));
        else if (event == QLatin1String("hook+"))
            braille.setHookS(true);
        else if (event == QLatin1String("active"))
            braille.ApplicationActivated();
        else if (event == QLatin1String("inactive"))
            braille.ApplicationDeactivated();
        else if (event.startsWith(QLatin1String("modal")))
            braille.ModalWindowsOpen(event.endsWith(u'+'));
        else if (event == QLatin1String("menu+"))
            braille.MenuOpened();
        else if (event == QLatin1String("menu-"))
            braille.MenuClosed();
    }
    QCOMPARE(braille.HookS(), hook);
    QCOMPARE(braille.KeyHook.Active(), hook);
    QCOMPARE(keyboard.installed(), hook);
    QCOMPARE(braille.BrailleKeyboardS(), mode);
    QCOMPARE(window.checked, mode);
}

// Each row turns the second key into a key that is no dot in one way: a held modifier, the
// extended-key flag, a non-zero hook code, or a window that wants no chords.
void BrailleKeyboardTest::keysThatAreNoDots_data()
{
    QTest::addColumn<unsigned>("modifiers");
    QTest::addColumn<std::uint32_t>("flags");
    QTest::addColumn<bool>("reachAnswer");
    QTest::addColumn<int>("code");

    QTest::newRow("Shift") << unsigned(ShiftHeld) << 0u << true << 0;
    QTest::newRow("Ctrl") << unsigned(CtrlHeld) << 0u << true << 0;
    QTest::newRow("Alt") << unsigned(AltHeld) << 0u << true << 0;
    QTest::newRow("extended") << 0u << ExtendedKeyFlag << true << 0;
    // A non-zero hook code is passed on without being read as a key.
    QTest::newRow("not a key event") << 0u << 0u << true << 1;
    QTest::newRow("chords not wanted") << 0u << 0u << false << 0;
}

// Such keys pass on and drop a chord half typed, except where chords are not
// wanted at all: there the chord state stays as it was.
void BrailleKeyboardTest::keysThatAreNoDots()
{
    QFETCH(unsigned, modifiers);
    QFETCH(std::uint32_t, flags);
    QFETCH(bool, reachAnswer);
    QFETCH(int, code);

    FakeWindow window;
    FakeKeyboardHooks keyboard;
    BrailleKeyboard braille(window, keyboard);
    braille.setBrailleKeyboardS(true);
    // The first dot key is swallowed (1) and leaves a chord in progress.
    QCOMPARE(keyboard.key(true, D), 1);
    keyboard.modifiers = modifiers;
    window.chordsReachAnswer = reachAnswer;
    QCOMPARE(keyboard.key(true, F, flags, code), 0);
    QCOMPARE(keyboard.key(false, F, flags, code), 0);
    // Only a key read while chords are wanted drops the state to 0; with hook code 1 or chords not
    // wanted, both counts stay at the 2 left by the first press.
    const bool dropped = reachAnswer && code == 0;
    QCOMPARE(braille.Keys, dropped ? 0 : 2);
    QCOMPARE(braille.TempKeys, dropped ? 0 : 2);
    // Nothing is inserted in any row: the chord is either dropped or left unfinished.
    QCOMPARE(window.inserted, QString());
}

// A dot key released while the hook is off stays counted as held: no chord
// completes until a key that is no dot key drops the collected state.
void BrailleKeyboardTest::dotHeldAcrossHookOff()
{
    FakeWindow window;
    FakeKeyboardHooks keyboard;
    BrailleKeyboard braille(window, keyboard);
    // In this table chord 1 gives 97, chord 2 gives 98 and chord 12 gives 99, so the final "b"
    // (98) shows the chord was D alone and not D with the stale F.
    braille.BrlTab.setText(u"1=97\n2=98\n12=99");
    braille.setBrailleKeyboardS(true);
    keyboard.key(true, F);
    // The menu turns the hook off, so F's release below is never seen.
    braille.MenuOpened();
    QCOMPARE(keyboard.key(false, F), 0); // nobody takes it
    braille.MenuClosed();
    keyboard.key(true, D);
    keyboard.key(false, D);
    QCOMPARE(window.inserted, QString());
    // F still counts as held, so releasing D completes no chord.
    QCOMPARE(braille.TempKeys, 1);
    // G passes on (0) and drops the collected state, the stale F included, so the next D stands
    // alone.
    QCOMPARE(keyboard.key(true, G), 0);
    keyboard.key(false, G);
    keyboard.key(true, D);
    keyboard.key(false, D);
    QCOMPARE(window.inserted, QStringLiteral("b"));
}

// A refused hook reaches the learner when the mode is switched on; when the
// hook comes back on after a menu or a modal window it is tried in silence.
void BrailleKeyboardTest::refusedHook()
{
    FakeWindow window;
    FakeKeyboardHooks keyboard;
    keyboard.refuse = true;
    BrailleKeyboard braille(window, keyboard);
    // Switching the mode on throws, yet the check mark stays set: the mode is on without a hook.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, braille.setBrailleKeyboardS(true));
    QVERIFY(window.checked);
    QVERIFY(!braille.KeyHook.Active());
    // Re-attempts after a menu, a modal window or activation throw nothing while the system still
    // refuses.
    braille.MenuOpened();
    braille.MenuClosed();
    braille.ModalWindowsOpen(true);
    braille.ModalWindowsOpen(false);
    braille.ApplicationActivated();
    keyboard.refuse = false;
    // Once the system accepts again, the next menu close installs the hook.
    braille.MenuClosed();
    QVERIFY(braille.KeyHook.Active());
}

QTEST_GUILESS_MAIN(BrailleKeyboardTest)
#include "tst_braillekeyboard.moc"
