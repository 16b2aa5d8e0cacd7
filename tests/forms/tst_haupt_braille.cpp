// The braille keyboard in the main window: chords typed as the window
// system delivers keys (with their scan codes) into the answer field, and
// the hook off and on again around dialogs, message boxes and menus.

#include "FormsTestMain.h"
#include "HauptFixture.h"
#include "LearnerKeys.h"
#include "support/NativeKeys.h"

#include "forms/Announcement.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Dots 1, 2, 12 and 125 as letters; dot 4 with a code above 65535 (its low
// 16 bits are "A"), dot 5 with code 0; dot 3 has no line.
const QString testTable = QStringLiteral("1=97\r\n2=98\r\n12=99\r\n125=104\r\n4=65601\r\n5=0\r\n");

// The dot keys by dot: F D S J K L A and the key right of L.
const char *dotKey(QChar dot)
{
    // Only dots 1 to 8 index the eight keys: dot 1 gives keys[0], "f", and dot 8 gives keys[7],
    // ";".
    static const char *const keys[] = {"f", "d", "s", "j", "k", "l", "a", ";"};
    return keys[dot.digitValue() - 1];
}

// Runs steps such as "f+ d+ f- d-" (down, up, "~" a repeat as release and
// press) or "1 2" (each a chord of those dots).
void run(NativeKeyboard &keyboard, const QString &steps)
{
    // Splitting skips empty parts, so extra spaces add no step. The last character picks the
    // action, and for "+", "-" and "~" the key name is everything before it, so "shift+" presses
    // "shift".
    for (const QString &step : steps.split(u' ', Qt::SkipEmptyParts)) {
        // Kept in a QByteArray so the pointer handed to the keyboard below stays valid for the
        // whole call.
        const QByteArray key = step.chopped(1).toLatin1();
        switch (step.back().unicode()) {
        case u'+':
            keyboard.down(key.constData());
            break;
        case u'-':
            keyboard.up(key.constData());
            break;
        case u'~':
            keyboard.repeatPair(key.constData());
            break;
        // Any other ending makes the whole step a chord: every character is a dot digit, so "125"
        // becomes the keys f, d and k, handed over together.
        default: {
            QList<const char *> keys;
            for (const QChar dot : step)
                keys.append(dotKey(dot));
            keyboard.chord(keys);
        }
        }
    }
}

// A training under way in test mode, the braille keyboard on.
struct BrailleFixture : HauptFixture
{
    // The one keyboard every step of a test goes through, whether by run() or by direct down, up
    // and tap calls.
    NativeKeyboard keyboard;
    QList<bool> hookAfterModal; // HookS after each modal window opened or closed

    // Starts a training with the second argument false, puts the test table in place and presses
    // Ctrl+N and Ctrl+B as a learner would. It returns true only when afterwards the braille
    // keyboard and the hook are on and the focus is in Edit1, the state every chord test builds
    // on.
    bool startBraille()
    {
        if (!start({tiere}, false))
            return false;
        // Every chord in these tests maps through this table, except in wholeAnswerInChords, which
        // loads another table over it.
        form->Braille().BrlTab.setText(testTable);
        press(Qt::Key_N, Qt::ControlModifier);
        press(Qt::Key_B, Qt::ControlModifier);
        // The form's own handler is copied by value, so the replacement calls it and not itself;
        // capturing the member by reference would make the new lambda call itself endlessly.
        const auto formSide = dialogs.OnModalWindows;
        dialogs.OnModalWindows = [this, formSide](bool open) {
            formSide(open);
            // Appended after the form's handler ran, so each entry is the hook state the form
            // left; a dialog opened and closed once leaves {false, true}.
            hookAfterModal.append(form->HookS());
        };
        return form->BrailleKeyboardS() && form->HookS() && focused() == form->Edit1;
    }
};

} // namespace

// Each test builds its own fixture and starts a fresh training, so held dots and hook states are
// checked from a known start.
class TestHauptBraille : public QObject
{
    Q_OBJECT

private slots:
    void chords_data();
    void chords();
    void keysTypeAsUsualWhereChordsDoNotGo_data();
    void keysTypeAsUsualWhereChordsDoNotGo();
    void learnModeHasNoBrailleKeyboard();
    void hookOffWhileModalWindowsAreOpen_data();
    void hookOffWhileModalWindowsAreOpen();
    void dotKeyHeldAcrossADialog();
    void hookOffWhileAMenuIsOpen();
    void hookOffWhileAnotherWindowIsActive();
    void modeOffWhenTheWindowIsShownAgain();
    void wholeAnswerInChords();
};

void TestHauptBraille::chords_data()
{
    // The start column is a widget name, optionally followed by the text for Edit2 with a trailing
    // "*" to select it all, as in "Edit2 xy*"; said is the announcement after the steps, empty
    // when nothing was said.
    QTest::addColumn<QString>("start"); // focus, answer text, "*" selected
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("said");

    QTest::newRow("12 together") << "Edit2"
                                 << "f+ d+ f- d-"
                                 << "c"
                                 << "c";
    // Two chords in turn type both letters, but the announcement holds only the last, "b".
    QTest::newRow("1 then 2") << "Edit2"
                              << "f+ f- d+ d-"
                              << "ab"
                              << "b";
    // Dot 1 goes up before dot 5 goes down, yet dot 2 stays held throughout and the whole overlap
    // yields one chord of dots 1, 2 and 5.
    QTest::newRow("overlapping 125") << "Edit2"
                                     << "f+ d+ f- k+ d- k-"
                                     << "h"
                                     << "h";
    // Repeated downs of a held key, whether as plain presses or as release-and-press pairs, still
    // give one dot 1 and one letter.
    QTest::newRow("held key repeats") << "Edit2"
                                      << "f+ f+ f+ f+ f-"
                                      << "a"
                                      << "a";
    QTest::newRow("held key repeats by release and press") << "Edit2"
                                                           << "f+ f~ f~ f-"
                                                           << "a"
                                                           << "a";
    // With Shift, the F key types its usual capital and the held dot 2 is dropped, so its release
    // adds nothing and the announcement reads "Kein Zeichen".
    QTest::newRow("Shift types a capital, drops the chord") << "Edit2"
                                                            << "d+ shift+ f+ f- shift- d-"
                                                            << "F"
                                                            << "Kein Zeichen";
    // Ctrl alone types nothing but drops the held dot 2; the chord 1 that follows then comes out
    // as usual.
    QTest::newRow("Ctrl drops the chord") << "Edit2"
                                          << "d+ ctrl+ ctrl- d- 1"
                                          << "a"
                                          << "a";
    QTest::newRow("Alt drops the chord") << "Edit2"
                                         << "d+ alt+ f+ f- alt- d-"
                                         << ""
                                         << "Kein Zeichen";
    // A key outside the dot keys types itself and drops the held dot 1, so only the later chord 2
    // adds a letter.
    QTest::newRow("G types and drops the chord") << "Edit2"
                                                 << "f+ g+ g- f- 2"
                                                 << "gb"
                                                 << "b";
    // H is no dot key and types as usual, with no announcement.
    QTest::newRow("H types") << "Edit2"
                             << "h+ h-"
                             << "h"
                             << "";
    QTest::newRow("space types") << "Edit2"
                                 << "f+ space+ space- f-"
                                 << " "
                                 << "Kein Zeichen";
    // The caret starts at the end of "xy", so Backspace removes "y", and the held dot 2 is
    // dropped.
    QTest::newRow("Backspace deletes") << "Edit2 xy"
                                       << "d+ backspace+ backspace- d-"
                                       << "x"
                                       << "Kein Zeichen";
    // Dot 3 has no table line: nothing is typed, and the announcement says so.
    QTest::newRow("no table line") << "Edit2"
                                   << "3"
                                   << ""
                                   << "Kein Zeichen";
    // Even with no character to insert, the chord replaces the selected "xy", leaving the field
    // empty.
    QTest::newRow("no table line takes the selection") << "Edit2 xy*"
                                                       << "3"
                                                       << ""
                                                       << "Kein Zeichen";
    // Code 0 inserts nothing and, unlike a dot with no line, leaves the selection-free text as it
    // was.
    QTest::newRow("code 0 inserts nothing") << "Edit2 xy"
                                            << "5"
                                            << "xy"
                                            << "Kein Zeichen";
    QTest::newRow("code above 65535") << "Edit2"
                                      << "4"
                                      << "A"
                                      << "A";
    // The focus starts in the question and the caret in Edit2 is put at 0, yet the letter lands
    // after "xy" and the focus moves to the answer.
    QTest::newRow("from the question, at the end") << "Edit1 xy"
                                                   << "1"
                                                   << "xya"
                                                   << "";
    // The same from the log: the chord of dots 1 and 2 is added after "xy".
    QTest::newRow("from the log, at the end") << "RichEdit1 xy"
                                              << "12"
                                              << "xyc"
                                              << "";
}

void TestHauptBraille::chords()
{
    QFETCH(QString, start);
    QFETCH(QString, steps);
    QFETCH(QString, answer);
    QFETCH(QString, said);

    BrailleFixture f;
    QVERIFY(f.startBraille());
    TForm1 &form = *f.form;
    const QStringList parts = start.split(u' ');
    // The name must match a child widget of the form.
    form.findChild<QWidget *>(parts[0])->setFocus();
    // Lets the focus change be handled before the text and caret are set below.
    QCoreApplication::processEvents();
    if (parts.size() > 1) {
        // The "*" marker is stripped, so "xy*" puts "xy" in the field.
        form.Edit2->setText(QString(parts[1]).remove(u'*'));
        // At the start, where the caret does not stay when the focus comes from elsewhere.
        form.Edit2->setCursorPosition(parts[0] == QLatin1String("Edit2") ? 2 : 0);
        if (start.endsWith(u'*'))
            form.Edit2->selectAll();
    }
    // Cleared, so the said column reflects only what the steps announce; an empty expectation
    // means the steps announced nothing.
    form.Ansage->say(QString());

    run(f.keyboard, steps);
    QCOMPARE(form.Edit2->text(), answer);
    // Whatever had the focus at the start, a chord leaves it in the answer field.
    QCOMPARE(focused(), form.Edit2);
    QCOMPARE(form.Ansage->text(), said);
    // No dot may still count as held once every key is up.
    QCOMPARE(form.Braille().TempKeys, 0);
}

void TestHauptBraille::keysTypeAsUsualWhereChordsDoNotGo_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("a button has the focus") << "Button3";
    QTest::newRow("the answer is read-only") << "read-only";
}

// A chord and a plain F press are both tried; neither reaches the answer, the focus stays put and
// no dot is counted.
void TestHauptBraille::keysTypeAsUsualWhereChordsDoNotGo()
{
    QFETCH(QString, where);
    BrailleFixture f;
    QVERIFY(f.startBraille());
    TForm1 &form = *f.form;
    // Read-only keeps the focus on the answer field itself, so the chord fails there and not
    // because the focus is elsewhere.
    if (where == QLatin1String("read-only")) {
        form.Edit2->setReadOnly(true);
        form.Edit2->setFocus();
    } else {
        form.findChild<QWidget *>(where)->setFocus();
    }
    QWidget *before = focused();
    run(f.keyboard, QStringLiteral("1 f+ f-"));
    QCOMPARE(form.Edit2->text(), QString());
    QCOMPARE(focused(), before);
    QCOMPARE(form.Braille().Keys, 0);
}

// Started with the second argument true: the menu item is disabled and Ctrl+B turns neither the
// mode nor the hook on.
void TestHauptBraille::learnModeHasNoBrailleKeyboard()
{
    HauptFixture f;
    QVERIFY(f.start({tiere}, true));
    QVERIFY(!f.form->MenuDateiBrailletastatur->isEnabled());
    press(Qt::Key_B, Qt::ControlModifier);
    QVERIFY(!f.form->BrailleKeyboardS());
    QVERIFY(!f.form->HookS());
}

void TestHauptBraille::hookOffWhileModalWindowsAreOpen_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("dialog") << "options";
    QTest::newRow("message box") << "message";
    QTest::newRow("font dialog, cancelled") << "font";
    QTest::newRow("colour dialog, cancelled") << "colour";
}

void TestHauptBraille::hookOffWhileModalWindowsAreOpen()
{
    QFETCH(QString, window);
    BrailleFixture f;
    QVERIFY(f.startBraille());
    TForm1 &form = *f.form;
    form.Edit2->setFocus();
    // Starts true so that, if neither the dialog script nor the recorded list supplies a value,
    // the check below fails.
    bool hookWhileOpen = true;
    if (window == QLatin1String("options") || window == QLatin1String("colour")) {
        // The script runs while the dialog is open: it notes the hook state there and rejects the
        // dialog so the call returns.
        f.dialogs.dialogScripts.append([&](QDialog &dialog) {
            hookWhileOpen = form.HookS();
            dialog.reject();
        });
        if (window == QLatin1String("options"))
            press(Qt::Key_O, Qt::ControlModifier);
        else
            form.MenuEinstHintergrund->trigger();
    } else if (window == QLatin1String("message")) {
        f.dialogs.answers.append(MsgResult::Ok);
        form.MessageDlg(QStringLiteral("Hinweis"), MsgIcon::Information, MsgButtons::Ok);
        // A message box gets no script; the first recorded entry, from its opening, stands for the
        // state while it is open.
        hookWhileOpen = f.hookAfterModal.value(0, true);
    } else {
        form.MenuEinstSchrift->trigger();
        hookWhileOpen = f.hookAfterModal.value(0, true);
        // The font dialog was opened exactly once.
        QCOMPARE(f.dialogs.fontDialogs, 1);
    }
    QVERIFY(!hookWhileOpen);
    // Exactly one opening and one closing were seen, hook off and then on.
    QCOMPARE(f.hookAfterModal, (QList<bool>{false, true}));
    QVERIFY(form.HookS());
    // And chords go on where they went before.
    QCOMPARE(focused(), form.Edit2);
    // Chord 1 after the window closed still types into the answer.
    run(f.keyboard, QStringLiteral("1"));
    QCOMPARE(form.Edit2->text(), QStringLiteral("a"));
}

// A dot key that goes up while a dialog is open is the dialog's: after it,
// the dot still counts as held, and no chord completes until a key that is
// no dot key drops it.
void TestHauptBraille::dotKeyHeldAcrossADialog()
{
    BrailleFixture f;
    QVERIFY(f.startBraille());
    TForm1 &form = *f.form;
    // F goes down while the hook serves the main window.
    f.keyboard.down("f");
    f.dialogs.dialogScripts.append([&](QDialog &dialog) {
        // Released inside the dialog, so the main window never sees F go up.
        f.keyboard.up("f");
        dialog.reject();
    });
    press(Qt::Key_O, Qt::ControlModifier);
    QVERIFY(form.HookS());
    // Chord 2 now joins the F still counted as held, so no letter is typed and one dot stays
    // counted.
    run(f.keyboard, QStringLiteral("2"));
    QCOMPARE(form.Edit2->text(), QString());
    QCOMPARE(form.Braille().TempKeys, 1);
    // G drops the stale dot and types itself; the chord 2 after it gives "b".
    run(f.keyboard, QStringLiteral("g+ g- 2"));
    QCOMPARE(form.Edit2->text(), QStringLiteral("gb"));
}

// While a menu is open its keys are the learner's; closed, the hook is back.
void TestHauptBraille::hookOffWhileAMenuIsOpen()
{
    BrailleFixture f;
    QVERIFY(f.startBraille());
    TForm1 &form = *f.form;
    // Each of the four menus in turn: opening it turns the hook off, hiding it turns the hook back
    // on.
    for (QMenu *menu : {form.MenuDatei, form.MenuAkt, form.MenuEinst, form.MenuHilfe}) {
        menu->popup(QPoint(10, 10));
        QVERIFY(menu->isVisible());
        QVERIFY(!form.HookS());
        menu->hide();
        QVERIFY(form.HookS());
    }
    // With the mode off it stays off.
    form.MenuDateiBrailletastatur->trigger();
    // Opening and closing a menu no longer brings the hook back.
    form.MenuDatei->popup(QPoint(10, 10));
    form.MenuDatei->hide();
    QVERIFY(!form.HookS());
}

void TestHauptBraille::hookOffWhileAnotherWindowIsActive()
{
    BrailleFixture f;
    QVERIFY(f.startBraille());
    // Another program takes the keyboard: no window of this one is active.
    QWindowSystemInterface::handleWindowActivated(nullptr);
    // The application counts as inactive once no window of it is active, and the hook goes off
    // with it.
    QCOMPARE(QGuiApplication::applicationState(), Qt::ApplicationInactive);
    QVERIFY(!f.form->HookS());
    // Reactivating the form's own window turns the hook on again without any key press.
    QWindowSystemInterface::handleWindowActivated(f.form->windowHandle());
    QCOMPARE(QGuiApplication::applicationState(), Qt::ApplicationActive);
    QVERIFY(f.form->HookS());
}

void TestHauptBraille::modeOffWhenTheWindowIsShownAgain()
{
    BrailleFixture f;
    QVERIFY(f.startBraille());
    // Calling the show handler again switches the mode off together with its menu check and the
    // hook.
    f.form->FormShow(nullptr);
    QVERIFY(!f.form->BrailleKeyboardS());
    QVERIFY(!f.form->MenuDateiBrailletastatur->isChecked());
    QVERIFY(!f.form->HookS());
}

// The answer "dog" typed in chords of the shipped table and judged by Enter.
void TestHauptBraille::wholeAnswerInChords()
{
    // The shipped table replaces the test table; its path comes from LW_PROGRAM_DIR, which must be
    // set for the test to run.
    BrailleFixture f;
    QVERIFY(f.startBraille());
    TForm1 &form = *f.form;
    form.Braille().BrlTab.Load(qEnvironmentVariable("LW_PROGRAM_DIR")
                               + QStringLiteral("/Brailletastatur.tab"));
    // The first question of the tiere list is on screen before any chord.
    QCOMPARE(form.Edit1->text(), QStringLiteral("Hund"));
    run(f.keyboard, QStringLiteral("145 135 1245"));
    QCOMPARE(form.Edit2->text(), QStringLiteral("dog"));
    // Enter judges the answer: the next question appears and the log holds the verdict; on failure
    // the message prints the whole log.
    f.keyboard.tap("return");
    QCOMPARE(form.Edit1->text(), QStringLiteral("Katze"));
    QVERIFY2(form.RichEdit1->toPlainText().contains(QStringLiteral("\"dog\" ist richtig!")),
             qPrintable(form.RichEdit1->toPlainText()));
}

LW_FORMS_TEST_MAIN(TestHauptBraille, oneScreen)
#include "tst_haupt_braille.moc"
