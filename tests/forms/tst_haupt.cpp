// The main window as a learner at the keyboard meets it: a training by keys
// alone, Enter and the menu keys, focus and caret, paste, closing, and what
// a screen reader is told.

#include "AccessibilityRecorder.h"
#include "FormsTestMain.h"
#include "HauptFixture.h"
#include "LearnerKeys.h"

#include "data/folders/Datenordner.h"
#include "forms/Announcement.h"
#include "forms/Bearbeiten.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTreeWidget>

namespace {

// The tests expect the newest numbered message ("2.: ...", "3.: ...") in the log's first block, so
// this reads the latest entry.
QString topLogLine(const TForm1 &form)
{
    return form.RichEdit1->document()->firstBlock().text();
}

// Chooses which control has the focus when Enter is pressed in enterBelongsToPruefen.
enum class Focus { Edit2, Button2, Button3 };

// Caret moves and selection changes count alike in the order checks below: either one, raised at
// the wrong moment, breaks the order those tests require.
bool isCaretOrSelection(QAccessible::Event type)
{
    return type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged;
}

// Positions in the recorded events of the given kinds from the given object.
QList<qsizetype> eventsOf(QObject *object, const std::function<bool(QAccessible::Event)> &kind)
{
    // Returns indexes, not events, so callers can compare order across kinds. For example, a caret
    // event at 3 and a focus event at 5 satisfy carets.first() < focus.last().
    QList<qsizetype> found;
    const auto &events = AccessibilityRecorder::allEvents();
    for (qsizetype i = 0; i < events.size(); ++i)
        if (events[i].object == object && kind(events[i].type))
            found.append(i);
    return found;
}

} // namespace

Q_DECLARE_METATYPE(Focus)

class TestHaupt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void wholeTrainingByKeyboard();
    void enterBelongsToPruefen_data();
    void enterBelongsToPruefen();
    void ctrlRightSkipsFromTheAnswerField();
    void keysOfDisabledItemsDoNothing_data();
    void keysOfDisabledItemsDoNothing();
    void neuOverAnEmptiedFileGoesIdle();
    void arrowKeysMoveBetweenTheFields();
    void typedCharactersGoToTheAnswerField_data();
    void typedCharactersGoToTheAnswerField();
    void caretOnEnteringTheFields_data();
    void caretOnEnteringTheFields();
    void pasteInsertsNothing_data();
    void pasteInsertsNothing();
    void closingDuringATrainingAsks();
    void noChosenFilesOpensTheFileSelection_data();
    void noChosenFilesOpensTheFileSelection();

    void eachQuestionTakesTheFocusAndIsAnnounced();
    void everyReachableControlHasAName();
    void eachTrainingEventIsSaidOnce_data();
    void eachTrainingEventIsSaidOnce();
    void enteringAFieldReadsIt_data();
    void enteringAFieldReadsIt();
    void fieldsAreReadWhole_data();
    void fieldsAreReadWhole();
};

void TestHaupt::initTestCase()
{
    // initTestCase stops the whole run if the recorder cannot be switched on, because later tests
    // read its events.
    QVERIFY(AccessibilityRecorder::switchOn());
}

void TestHaupt::init()
{
    // focusEvents would otherwise carry over from earlier test functions. Clearing it means last()
    // in eachQuestionTakesTheFocusAndIsAnnounced sees only that test's events. allEvents is
    // cleared by the tests that use it.
    AccessibilityRecorder::focusEvents().clear();
}

void TestHaupt::wholeTrainingByKeyboard()
{
    HauptFixture f;
    // The second argument is lerntyp: the data rows further down call false "test mode" and true
    // "learn mode".
    QVERIFY(f.start({tiere}, false));
    TForm1 &form = *f.form;
    QCOMPARE(form.StatusPanel2->text(), QStringLiteral("Mit \"Neu\" kann begonnen werden"));
    QCOMPARE(topLogLine(form), QStringLiteral("1.: Mit \"Neu\" kann begonnen werden."));
    // Before a question is shown, Prüfen (Button1) is disabled.
    QVERIFY(!form.Button1->isEnabled());

    // Ctrl+N starts the training; the first question takes the focus, and the count of remaining
    // entries includes the one being asked.
    press(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(form.Edit1->text(), QStringLiteral("Hund"));
    QCOMPARE(focused(), form.Edit1);
    QCOMPARE(form.StatusPanel1->text(), QStringLiteral("Verbleibende Einträge: 3"));
    QCOMPARE(form.StatusPanel2->text(), QStringLiteral("Los gehts..."));

    // The first letter typed in the question field takes the focus along.
    type(QStringLiteral("dog"));
    QCOMPARE(focused(), form.Edit2);
    QCOMPARE(form.Edit2->text(), QStringLiteral("dog"));
    // Prüfen is enabled once the answer field holds text.
    QVERIFY(form.Button1->isEnabled());
    press(Qt::Key_Return);
    // Log numbering continues from the start message, which was 1.
    QCOMPARE(topLogLine(form), QStringLiteral("2.: \"dog\" ist richtig! \"Hund\" heißt \"dog\"."));
    QCOMPARE(form.Edit1->text(), QStringLiteral("Katze"));
    QCOMPARE(form.Edit2->text(), QString());
    QCOMPARE(focused(), form.Edit1);

    type(QStringLiteral("x"));
    press(Qt::Key_Return);
    // A wrong answer is logged with the expected answer alongside it.
    QCOMPARE(topLogLine(form), QStringLiteral("3.: \"x\" ist falsch! \"Katze\" heißt \"cat\"."));
    QCOMPARE(form.Edit1->text(), QStringLiteral("Maus"));

    // Skipping the last entry ends the training: the summary, then the
    // question whether to show the missed entries, which the entry editor
    // then shows as a new file.
    QStringList shown;
    const auto readEditor = [&shown](QDialog &editor) {
        const auto &e = static_cast<TBearbeitenForm &>(editor);
        shown << e.windowTitle() << e.Filename << e.Edit1->text() << e.Memo1->toPlainText();
        e.Button2->click();
    };
    // Answers are used in order: Ok closes the summary, and Yes asks for the missed entries.
    // readEditor then records the editor's title, Filename, Edit1 and Memo1 and closes it with its
    // Button2.
    f.dialogs.answers = {MsgResult::Ok, MsgResult::Yes};
    f.dialogs.dialogScripts = {readEditor};
    press(Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(f.dialogs.unexpected, 0);
    // The summary adds up: 3 entries, 1 right (Hund), 1 wrong (Katze), 1 skipped (Maus).
    QCOMPARE(f.dialogs.messages.size(), 2);
    QCOMPARE(f.dialogs.messages[0].text,
             QStringLiteral("Das Training ist abgeschlossen!\r\nEinträge: 3\r\nRichtig: 1\r\n"
                            "Falsch: 1\r\nÜbersprungen: 1"));
    QCOMPARE(f.dialogs.messages[1].text,
             QStringLiteral("Sollen die nicht gewussten Einträge angezeigt werden?"));
    // Katze (wrong) and Maus (skipped) both count as not known. Memo1 lists each as a question
    // line and then an answer line, Filename is empty because the file is new, and Edit1 holds
    // Fehlerdatei.
    const QStringList missed{QStringLiteral("Einträge bearbeiten und speichern"), QString(),
                             QStringLiteral("Fehlerdatei"),
                             QStringLiteral("Katze\ncat\nMaus\nmouse\n")};
    QCOMPARE(shown, missed);

    // After the end, the focus is in the log with the caret at position 0, where the newest line
    // is.
    QCOMPARE(focused(), form.RichEdit1);
    QCOMPARE(form.RichEdit1->textCursor().position(), 0);
    QCOMPARE(topLogLine(form), QStringLiteral("6.: Mit \"Neu\" kann begonnen werden."));
    QCOMPARE(form.Edit1->text(), QString());
    QCOMPARE(form.StatusPanel1->text(), QStringLiteral("Verbleibende Einträge: 0"));

    // The missed entries stay at hand with Ctrl+S.
    shown.clear();
    // The same script is set again because the earlier one has been used up; Ctrl+S must show the
    // identical missed list.
    f.dialogs.dialogScripts = {readEditor};
    press(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(f.dialogs.unexpected, 0);
    QCOMPARE(shown, missed);
}

// checks says whether the key checks the answer. Only a non-blank answer with the focus in the
// answer field is checked, from either Enter key.
void TestHaupt::enterBelongsToPruefen_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<Focus>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("checks");

    QTest::newRow("Enter in the answer field")
        << "dog" << Focus::Edit2 << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true;
    QTest::newRow("keypad Enter") << "dog" << Focus::Edit2 << int(Qt::Key_Enter)
                                  << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
    QTest::newRow("nothing typed")
        << "" << Focus::Edit2 << int(Qt::Key_Return) << Qt::KeyboardModifiers() << false;
    QTest::newRow("only blanks typed")
        << "  " << Focus::Edit2 << int(Qt::Key_Return) << Qt::KeyboardModifiers() << false;
    QTest::newRow("on Neu") << "dog" << Focus::Button2 << int(Qt::Key_Return)
                            << Qt::KeyboardModifiers() << false;
    QTest::newRow("keypad Enter on Neu") << "dog" << Focus::Button2 << int(Qt::Key_Enter)
                                         << Qt::KeyboardModifiers(Qt::KeypadModifier) << false;
    QTest::newRow("on Überspringen")
        << "dog" << Focus::Button3 << int(Qt::Key_Return) << Qt::KeyboardModifiers() << false;
}

void TestHaupt::enterBelongsToPruefen()
{
    QFETCH(QString, answer);
    QFETCH(Focus, focus);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, checks);

    HauptFixture f;
    QVERIFY(f.start({tiere}, false));
    TForm1 &form = *f.form;
    press(Qt::Key_N, Qt::ControlModifier);
    form.Edit2->setFocus();
    type(answer);
    // Moving to a button changes no text: the menu must bring "Prüfen" up
    // to date itself before it acts on Enter.
    if (focus == Focus::Button2)
        form.Button2->setFocus();
    else if (focus == Focus::Button3)
        form.Button3->setFocus();
    // Snapshot of the log, so the rows that must not check can prove nothing was added.
    const QString log = form.RichEdit1->toPlainText();

    press(key, modifiers);

    // No row may raise a message box.
    QCOMPARE(f.dialogs.messages.size(), 0);
    if (checks) {
        QCOMPARE(topLogLine(form),
                 QStringLiteral("2.: \"dog\" ist richtig! \"Hund\" heißt \"dog\"."));
        QCOMPARE(form.Edit1->text(), QStringLiteral("Katze"));
    } else {
        // Neither checked nor the focused button pressed.
        QCOMPARE(form.RichEdit1->toPlainText(), log);
        QCOMPARE(form.Edit1->text(), QStringLiteral("Hund"));
        // The answer stays exactly as typed, blanks included.
        QCOMPARE(form.Edit2->text(), answer);
    }
}

void TestHaupt::ctrlRightSkipsFromTheAnswerField()
{
    HauptFixture f;
    QVERIFY(f.start({tiere}, false));
    TForm1 &form = *f.form;
    press(Qt::Key_N, Qt::ControlModifier);
    // The caret is at 0 in "do g", so a word step by the field itself would move it.
    type(QStringLiteral("do g"));
    form.Edit2->setCursorPosition(0);
    QCOMPARE(focused(), form.Edit2);

    // The field would move its caret by a word; the menu's key wins.
    press(Qt::Key_Right, Qt::ControlModifier);
    // The next question appears and the log records a skip, so the menu handled the key.
    QCOMPARE(form.Edit1->text(), QStringLiteral("Katze"));
    QCOMPARE(topLogLine(form), QStringLiteral("2.: Es wurde übersprungen."));
}

// caretMoves says whether the key is left to the control. Ctrl+Right must do nothing in all three
// controls, while keys that belong to no menu item move the caret.
void TestHaupt::keysOfDisabledItemsDoNothing_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("caretMoves");

    const Qt::KeyboardModifiers ctrl(Qt::ControlModifier);
    for (const char *control : {"Edit1", "Edit2", "RichEdit1"})
        QTest::addRow("Ctrl+Right in %s", control)
            << QString::fromLatin1(control) << int(Qt::Key_Right) << ctrl << false;
    // Keys of no menu item stay the controls'.
    QTest::newRow("Right in the answer field")
        << "Edit2" << int(Qt::Key_Right) << Qt::KeyboardModifiers() << true;
    // Shift makes this a different key combination from the menu's Ctrl+Right, so the log moves
    // its caret by a word.
    QTest::newRow("Ctrl+Shift+Right in the log")
        << "RichEdit1" << int(Qt::Key_Right) << (ctrl | Qt::ShiftModifier) << true;
}

// At the end of a training "Überspringen" is disabled; its key is still the
// menu's, so the screen reader does not read the log or a field word by word.
void TestHaupt::keysOfDisabledItemsDoNothing()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, caretMoves);

    HauptFixture f;
    QVERIFY(f.start({tiere}, false));
    TForm1 &form = *f.form;
    press(Qt::Key_N, Qt::ControlModifier);
    // Ctrl+F, answered with Yes and then Ok, ends the training. The two answers match the two
    // messages asserted just below.
    f.dialogs.answers = {MsgResult::Yes, MsgResult::Ok};
    press(Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(f.dialogs.messages.size(), 2);
    QVERIFY(!form.MenuAktWeiter->isEnabled());

    // The control is looked up by its object name from the data column.
    QWidget *target = form.findChild<QWidget *>(control);
    QVERIFY(target);
    // Entering a field places its caret: set it only once there.
    target->setFocus();
    auto *field = qobject_cast<QLineEdit *>(target);
    if (field) {
        field->setText(QStringLiteral("do g"));
        field->setCursorPosition(0);
    } else {
        // The log's caret is put at its start, so any move leaves it above 0.
        form.RichEdit1->moveCursor(QTextCursor::Start);
    }
    const QString log = form.RichEdit1->toPlainText();

    press(key, modifiers);

    // Every case starts with the caret at 0, so a positive position means the key moved it.
    const int caret = field ? field->cursorPosition() : form.RichEdit1->textCursor().position();
    QCOMPARE(caret > 0, caretMoves);
    QCOMPARE(focused(), target);
    QCOMPARE(form.RichEdit1->toPlainText(), log);
    // No new message and AktZeile still 0: the disabled skip did not act.
    QCOMPARE(f.dialogs.messages.size(), 2);
    QCOMPARE(form.training().AktZeile(), 0);
}

// The chosen file was emptied while a training ran: "Neu beginnen" leaves
// no old question behind and nothing to skip.
void TestHaupt::neuOverAnEmptiedFileGoesIdle()
{
    HauptFixture f;
    QVERIFY(f.start({tiere}, false));
    TForm1 &form = *f.form;
    press(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(form.Edit1->text(), QStringLiteral("Hund"));
    // While the training runs, liste1.txt is overwritten with a single line and no entries.
    QFile file(Dokumentendatenordner() + QStringLiteral("liste1.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write("\xEF\xBB\xBFTiere\r\n") > 0);
    file.close();

    press(Qt::Key_N, Qt::ControlModifier);

    // The second Neu finds nothing to ask: the question is cleared, the count drops to 0, and the
    // idle message is logged again as entry 1.
    QCOMPARE(form.Edit1->text(), QString());
    QCOMPARE(form.StatusPanel1->text(), QStringLiteral("Verbleibende Einträge: 0"));
    QCOMPARE(form.StatusPanel2->text(), QStringLiteral("Mit \"Neu\" kann begonnen werden"));
    QCOMPARE(topLogLine(form), QStringLiteral("1.: Mit \"Neu\" kann begonnen werden."));
    // Skip is disabled in both the button and the menu, and the answer field takes no typing.
    QVERIFY(!form.Button3->isEnabled());
    QVERIFY(!form.MenuAktWeiter->isEnabled());
    QVERIFY(form.Edit2->isReadOnly());

    // With nothing to skip, Ctrl+Right raises no message and moves no line.
    press(Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(f.dialogs.messages.size(), 0);
    QCOMPARE(form.training().AktZeile(), 0);
}

void TestHaupt::arrowKeysMoveBetweenTheFields()
{
    HauptFixture f;
    QVERIFY(f.start({tiere}, false));
    TForm1 &form = *f.form;
    press(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(focused(), form.Edit1);
    // Down and Up move the focus between the two fields instead of acting inside them; the
    // question text is left unchanged.
    press(Qt::Key_Down);
    QCOMPARE(focused(), form.Edit2);
    press(Qt::Key_Up);
    QCOMPARE(focused(), form.Edit1);
    QCOMPARE(form.Edit1->text(), QStringLiteral("Hund"));
}

void TestHaupt::typedCharactersGoToTheAnswerField_data()
{
    QTest::addColumn<bool>("lerntyp");
    QTest::addColumn<bool>("fromLog");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("answer");

    // The answer field holds "ab" with its caret between the two letters.
    QTest::newRow("test mode, letter") << false << false << int(Qt::Key_X) << "axb";
    // Digits count as typed characters just as letters do.
    QTest::newRow("test mode, digit") << false << false << int(Qt::Key_7) << "a7b";
    QTest::newRow("test mode, from the log") << false << true << int(Qt::Key_X) << "axb";
    // F2 produces no text, so nothing is inserted and the focus stays put.
    QTest::newRow("test mode, no character") << false << false << int(Qt::Key_F2) << "ab";
    // Learn mode takes no typed answer, so "ab" stays.
    QTest::newRow("learn mode") << true << false << int(Qt::Key_X) << "ab";
}

void TestHaupt::typedCharactersGoToTheAnswerField()
{
    QFETCH(bool, lerntyp);
    QFETCH(bool, fromLog);
    QFETCH(int, key);
    QFETCH(QString, answer);

    HauptFixture f;
    QVERIFY(f.start({tiere}, lerntyp));
    TForm1 &form = *f.form;
    press(Qt::Key_N, Qt::ControlModifier);
    form.Edit2->setText(QStringLiteral("ab"));
    form.Edit2->setCursorPosition(1);
    // The key is sent from the question field or from the log, never from the answer field itself.
    QWidget *from = fromLog ? static_cast<QWidget *>(form.RichEdit1) : form.Edit1;
    from->setFocus();

    press(key);

    QCOMPARE(form.Edit2->text(), answer);
    // The focus moves to the answer field only when a character went in, and comparing with "ab"
    // tells which case the row is.
    QCOMPARE(focused(), answer == QStringLiteral("ab") ? from : form.Edit2);
    QCOMPARE(form.Edit1->text(), QStringLiteral("Hund"));
}

void TestHaupt::caretOnEnteringTheFields_data()
{
    QTest::addColumn<bool>("lerntyp");
    QTest::addColumn<int>("caret");

    // In test mode the caret goes after the last of the three letters of "dog"; in learn mode it
    // goes to 0.
    QTest::newRow("test mode: typing goes on at the end") << false << 3;
    QTest::newRow("learn mode: the answer from its start") << true << 0;
}

void TestHaupt::caretOnEnteringTheFields()
{
    QFETCH(bool, lerntyp);
    QFETCH(int, caret);

    HauptFixture f;
    QVERIFY(f.start({tiere}, lerntyp));
    TForm1 &form = *f.form;
    press(Qt::Key_N, Qt::ControlModifier);
    // In test mode the answer is put in by hand. In learn mode the field already shows "dog", the
    // answer to Hund, as the check below requires.
    if (!lerntyp)
        form.Edit2->setText(QStringLiteral("dog"));
    QCOMPARE(form.Edit2->text(), QStringLiteral("dog"));

    // Tab would select the whole text; entering selects nothing.
    press(Qt::Key_Tab);
    // The caret is placed once the focus event is out, by a queued call.
    QCoreApplication::processEvents();
    // The check runs after the queued call has placed the caret, which is why the test first
    // processes pending events.
    QCOMPARE(focused(), form.Edit2);
    QVERIFY(!form.Edit2->hasSelectedText());
    QCOMPARE(form.Edit2->cursorPosition(), caret);

    // Back from another window the caret stays where the learner left it.
    form.Edit2->setCursorPosition(1);
    // Another window takes activation and the form gets it back. The focus returns to Edit2
    // without the caret being placed again the way entering by Tab places it.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(focused(), form.Edit2);
    QCOMPARE(form.Edit2->cursorPosition(), 1);

    // Shift+Tab into the question field puts the caret at 0 with nothing selected.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCoreApplication::processEvents();
    QCOMPARE(focused(), form.Edit1);
    QVERIFY(!form.Edit1->hasSelectedText());
    QCOMPARE(form.Edit1->cursorPosition(), 0);
}

void TestHaupt::pasteInsertsNothing_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    // Both common paste keys are tried in each of the three text controls: six rows.
    for (const char *control : {"Edit1", "Edit2", "RichEdit1"}) {
        QTest::addRow("Ctrl+V in %s", control) << QString::fromLatin1(control) << int(Qt::Key_V)
                                               << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::addRow("Shift+Insert in %s", control)
            << QString::fromLatin1(control) << int(Qt::Key_Insert)
            << Qt::KeyboardModifiers(Qt::ShiftModifier);
    }
}

void TestHaupt::pasteInsertsNothing()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    HauptFixture f;
    QVERIFY(f.start({tiere}, false));
    TForm1 &form = *f.form;
    press(Qt::Key_N, Qt::ControlModifier);
    form.Edit2->setText(QStringLiteral("ab"));
    // The clipboard holds text, so any paste would show up in a field or the log.
    QApplication::clipboard()->setText(QStringLiteral("Zwischenablage"));
    QWidget *target = form.findChild<QWidget *>(control);
    QVERIFY(target);
    target->setFocus();
    const QString log = form.RichEdit1->toPlainText();

    press(key, modifiers);

    QCOMPARE(form.Edit1->text(), QStringLiteral("Hund"));
    QCOMPARE(form.Edit2->text(), QStringLiteral("ab"));
    QCOMPARE(form.RichEdit1->toPlainText(), log);
    // The context menu is also kept from opening; the standard menu of these controls has its own
    // paste entry.
    QCOMPARE(target->contextMenuPolicy(), Qt::PreventContextMenu);
}

void TestHaupt::closingDuringATrainingAsks()
{
    HauptFixture f;
    // Two lists, the animals and a one-entry Farben list, so that what is saved on close can show
    // liste1.txt dropped.
    QVERIFY(f.start(
        {tiere, {QStringLiteral("Farben"), QStringLiteral("rot"), QStringLiteral("red")}}, false));
    TForm1 &form = *f.form;
    press(Qt::Key_N, Qt::ControlModifier);

    // No keeps the window open with the training and its question unchanged.
    f.dialogs.answers = {MsgResult::No};
    press(Qt::Key_F4, Qt::AltModifier);
    QCOMPARE(f.dialogs.messages.size(), 1);
    QCOMPARE(f.dialogs.messages[0].text,
             QStringLiteral("Das Training ist noch nicht abgeschlossen!\r\n"
                            "Soll das Programm trotzdem beendet werden?"));
    QCOMPARE(f.dialogs.messages[0].buttons, MsgButtons::YesNo);
    QVERIFY(form.isVisible());
    QCOMPARE(form.Edit1->text(), QStringLiteral("Hund"));

    // Closing saves the list of chosen files before the window goes.
    form.training().Dateien.removeFirst();
    // With the first chosen file removed just before, a Yes close saves the current list:
    // Filename1 now names liste2.txt, and liste1.txt is gone.
    f.dialogs.answers = {MsgResult::Yes};
    press(Qt::Key_F4, Qt::AltModifier);
    QVERIFY(!form.isVisible());
    QFile ini(Benutzerordner() + QStringLiteral("Filenames.ini"));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QString saved = QString::fromUtf8(ini.readAll());
    QVERIFY(saved.contains(QStringLiteral("Filename1=liste2.txt")));
    QVERIFY(!saved.contains(QStringLiteral("liste1.txt")));
}

void TestHaupt::noChosenFilesOpensTheFileSelection_data()
{
    // questions holds the message texts expected in order; question is the question field
    // afterwards.
    QTest::addColumn<bool>("filesInTheFolder");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QString>("question"); // the question field afterwards

    const QString empty = QStringLiteral("Keine Datendateien vorhanden!\r\n"
                                         "Soll jetzt eine neue Datendatei angelegt werden?");
    // In the empty folder the first message asks about making a new file and is answered No; the
    // selection still opens, with no items, and is cancelled.
    QTest::newRow("empty folder, Nein, Abbrechen") << false << false << QStringList{empty} << "";
    QTest::newRow("a file ticked, O&K") << true << true << QStringList() << "Hund";
    QTest::newRow("nothing ticked, Abbrechen") << true << false << QStringList() << "";
}

// "Neu beginnen" with no chosen files: the file selection comes first, then
// the options, and only a confirmed choice of files starts the training.
void TestHaupt::noChosenFilesOpensTheFileSelection()
{
    QFETCH(bool, filesInTheFolder);
    QFETCH(bool, confirmed);
    QFETCH(QStringList, questions);
    QFETCH(QString, question);

    // The documents folder is removed first, so it holds only what start is given: one file or
    // none.
    QDir(Dokumentendatenordner()).removeRecursively();
    HauptFixture f;
    QVERIFY(f.start(filesInTheFolder ? QList<QStringList>{tiere} : QList<QStringList>{}, false));
    TForm1 &form = *f.form;
    // With no chosen files, Ctrl+N has to open the file selection.
    form.training().Dateien.clear();
    f.dialogs.answers = {MsgResult::No};
    bool shown = false;
    // The first script checks the selection's title and its item count (1 or 0). It then ticks the
    // first file and clicks Button1, or clicks Button3 without ticking. Only rows with one file
    // set confirmed, so item 0 is never read in the empty row.
    f.dialogs.dialogScripts = {[&](QDialog &dialog) {
        auto *list = dialog.findChild<QTreeWidget *>(QStringLiteral("ListView1"));
        shown = dialog.windowTitle() == QStringLiteral("Dateien auswählen und bearbeiten") && list
            && list->topLevelItemCount() == (filesInTheFolder ? 1 : 0);
        if (confirmed) {
            list->topLevelItem(0)->setCheckState(0, Qt::Checked);
            dialog.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
        } else {
            dialog.findChild<QPushButton *>(QStringLiteral("Button3"))->click();
        }
    }};
    // Then the options, whatever the choice of files.
    bool options = false;
    // The options dialog comes second in every row and is closed with its Button2.
    f.dialogs.dialogScripts.append([&](QDialog &dialog) {
        options = dialog.windowTitle() == QStringLiteral("Optionen");
        dialog.findChild<QPushButton *>(QStringLiteral("Button2"))->click();
    });

    press(Qt::Key_N, Qt::ControlModifier);

    QVERIFY(shown);
    QVERIFY(options);
    QCOMPARE(f.dialogs.unexpected, 0);
    QCOMPARE(f.dialogs.texts(), questions);
    QCOMPARE(form.Edit1->text(), question);
    // A confirmed choice starts at the first question with AktZeile 1 and one chosen file;
    // otherwise there is no data and the window is idle.
    QCOMPARE(form.training().AktZeile(), confirmed ? 1 : 0);
    QCOMPARE(form.training().Dateien.size(), confirmed ? 1 : 0);
    if (!confirmed) {
        QVERIFY(form.training().Daten.isEmpty());
        QCOMPARE(form.StatusPanel2->text(), QStringLiteral("Mit \"Neu\" kann begonnen werden"));
        // Closing with no training running asks nothing.
        form.close();
        // With no training running, closing adds no message: the count still equals the expected
        // questions.
        QVERIFY(!form.isVisible());
        QCOMPARE(f.dialogs.messages.size(), questions.size());
    }
}

void TestHaupt::eachQuestionTakesTheFocusAndIsAnnounced()
{
    HauptFixture f;
    QVERIFY(f.start({tiere}, false));
    TForm1 &form = *f.form;
    auto &events = AccessibilityRecorder::focusEvents();
    // Only the most recent focus event counts, and its object, accessible name and value must all
    // match.
    const auto announced = [&](QObject *object, const QString &name, const QString &value) {
        return !events.isEmpty() && events.last().object == object && events.last().name == name
            && events.last().value == value;
    };

    press(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(focused(), form.Edit1);
    QVERIFY(announced(form.Edit1, QStringLiteral("Frage"), QStringLiteral("Hund")));

    // Also when the question field had the focus before.
    events.clear();
    // The answer is set directly, so Return checks it and moves on to Katze.
    form.Edit2->setText(QStringLiteral("dog"));
    form.Edit1->setFocus();
    // Cleared after setFocus, so the focus event raised there cannot satisfy the check. Katze must
    // be announced even though Edit1 already had the focus.
    events.clear();
    press(Qt::Key_Return);
    QVERIFY(announced(form.Edit1, QStringLiteral("Frage"), QStringLiteral("Katze")));

    events.clear();
    press(Qt::Key_Right, Qt::ControlModifier);
    QVERIFY(announced(form.Edit1, QStringLiteral("Frage"), QStringLiteral("Maus")));

    // The end of the training is read from the log.
    f.dialogs.answers = {MsgResult::Ok, MsgResult::No};
    // Ok closes the summary and No declines the missed entries, so no editor opens.
    events.clear();
    press(Qt::Key_Right, Qt::ControlModifier);
    QVERIFY(!events.isEmpty());
    QCOMPARE(events.last().object, form.RichEdit1);
    QCOMPARE(events.last().name, QStringLiteral("Ergebnisse"));
}

void TestHaupt::everyReachableControlHasAName()
{
    HauptFixture f;
    QVERIFY(f.start({tiere}, false));
    TForm1 &form = *f.form;
    press(Qt::Key_N, Qt::ControlModifier);

    // An object with no interface reads as an empty name, which the comparisons below then catch.
    const auto nameOf = [](QObject *object) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
        return iface ? iface->text(QAccessible::Name) : QString();
    };

    // Tab order: question, answer, log, then the four buttons.
    const QStringList faults = f.accessibilityFaults(
        {"Edit1", "Edit2", "RichEdit1", "Button1", "Button2", "Button3", "Button4"});
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QStringList names;
    // Walking TabStops from Edit1 collects the names in tab order, so this checks the order as
    // well as the names.
    for (QWidget *control : TabStops(form, QStringLiteral("Edit1")))
        names.append(nameOf(control));
    QCOMPARE(
        names,
        (QStringList{"Frage", "Antwort", "Ergebnisse", "Prüfen", "Neu", "Überspringen", "Fertig"}));

    // The menu bar, each menu and each item.
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(form.menuBar());
    QVERIFY(bar);
    // Four menus in the bar, the same four the loop below walks.
    QCOMPARE(bar->childCount(), 4);
    for (int i = 0; i < bar->childCount(); ++i)
        QVERIFY2(!bar->child(i)->text(QAccessible::Name).isEmpty(), qPrintable(QString::number(i)));
    for (QMenu *menu : {form.MenuDatei, form.MenuAkt, form.MenuEinst, form.MenuHilfe}) {
        QAccessibleInterface *items = QAccessible::queryAccessibleInterface(menu);
        QVERIFY(items);
        QVERIFY(items->childCount() > 0);
        for (int i = 0; i < items->childCount(); ++i) {
            QAccessibleInterface *item = items->child(i);
            // Separators have no name, so they are skipped.
            if (item->role() != QAccessible::Separator)
                QVERIFY2(!item->text(QAccessible::Name).isEmpty(), qPrintable(menu->title()));
        }
    }

    // The status bar's panels read as their texts.
    QCOMPARE(nameOf(form.StatusPanel1), QStringLiteral("Verbleibende Einträge: 3"));
    // After Neu the panels read as "Verbleibende Einträge: 3" and "Los gehts...".
    QCOMPARE(nameOf(form.StatusPanel2), QStringLiteral("Los gehts..."));
}

LW_FORMS_TEST_MAIN(TestHaupt, oneScreen)

#include "tst_haupt.moc"

void TestHaupt::eachTrainingEventIsSaidOnce_data()
{
    // action is "neu", "skip" or an answer to type; said is the whole notification, which in learn
    // mode also carries the answer after the question.
    QTest::addColumn<bool>("lerntyp");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("said");

    QTest::newRow("Neu beginnen") << false << "neu"
                                  << "Los gehts... Frage: Hund";
    QTest::newRow("right answer") << false << "dog"
                                  << "\"dog\" ist richtig! \"Hund\" heißt \"dog\". Frage: Katze";
    // The wrong answer still names the right one and then the next question.
    QTest::newRow("wrong answer") << false << "x"
                                  << "\"x\" ist falsch! \"Hund\" heißt \"dog\". Frage: Katze";
    QTest::newRow("skip") << false << "skip"
                          << "Es wurde übersprungen. Frage: Katze";
    QTest::newRow("learn mode") << true << "skip"
                                << "Es wurde übersprungen. Frage: Katze, Antwort: cat";
}

// One notification says what happened and the next question. The question
// field still takes the focus, but its caret moves before its focus does and
// never after, so a screen reader moves there without reading it a second time.
void TestHaupt::eachTrainingEventIsSaidOnce()
{
    QFETCH(bool, lerntyp);
    QFETCH(QString, action);
    QFETCH(QString, said);

    HauptFixture f;
    // Calls to the screen reader are recorded as name-and-text strings, which the filter below
    // matches by name.
    f.screenReaders.nvdaRunning();
    QVERIFY(f.start({tiere}, lerntyp));
    TForm1 &form = *f.form;
    // Before Neu the question field carries the idle message as its description. Afterwards that
    // must be empty, so the message is not read a second time with the field.
    QCOMPARE(form.Edit1->accessibleDescription(),
             QStringLiteral("Mit \"Neu\" kann begonnen werden"));
    // For "neu" the press under test is the first Ctrl+N. For the other actions the training
    // starts first and the answer is typed, except when skipping.
    if (action != QLatin1String("neu")) {
        press(Qt::Key_N, Qt::ControlModifier);
        if (action != QLatin1String("skip"))
            type(action);
    }
    // Pending events are flushed before both recordings are cleared, so only what the one key
    // causes is counted.
    QCoreApplication::processEvents();
    AccessibilityRecorder::allEvents().clear();
    f.screenReaders.calls.clear();

    if (action == QLatin1String("skip"))
        press(Qt::Key_Right, Qt::ControlModifier);
    else if (action == QLatin1String("neu"))
        press(Qt::Key_N, Qt::ControlModifier);
    else
        press(Qt::Key_Return);
    QCoreApplication::processEvents();

    const auto shown =
        eventsOf(form.Ansage, [](QAccessible::Event t) { return t == QAccessible::ObjectShow; });
    // Ansage is shown exactly once, and its text is the whole notification.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(form.Ansage->text(), said);
    // The same text, once, through a screen reader's own channel, cutting
    // off what it was saying.
    QCOMPARE(
        f.screenReaders.calls.filter(QRegularExpression("^nvdaController_(cancel|speak|braille)")),
        (QStringList{"nvdaController_cancelSpeech", "nvdaController_speakText " + said,
                     "nvdaController_brailleMessage " + said}));
    // The filter keeps only the cancel, speak and braille calls, in the order they were made, so
    // the expected list also pins that cancelling comes first.
    QCOMPARE(focused(), form.Edit1);
    QVERIFY(form.Edit1->accessibleDescription().isEmpty());

    const auto focus =
        eventsOf(form.Edit1, [](QAccessible::Event t) { return t == QAccessible::Focus; });
    const auto carets = eventsOf(form.Edit1, isCaretOrSelection);
    QVERIFY(!focus.isEmpty());
    QVERIFY(!carets.isEmpty());
    // Every caret event precedes the last focus event, and the notification follows that focus.
    QVERIFY2(carets.first() < focus.last(), "the caret moves before the focus arrives");
    QVERIFY2(carets.last() < focus.last(), "and not after it");
    QVERIFY2(focus.last() < shown.first(), "the notification comes last");
}

void TestHaupt::enteringAFieldReadsIt_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("to");

    // With the tab order question, answer, log, Shift+Tab from the log lands in the answer field.
    QTest::newRow("Tab") << "Edit1" << int(Qt::Key_Tab) << Qt::KeyboardModifiers() << "Edit2";
    QTest::newRow("Shift+Tab") << "Edit2" << int(Qt::Key_Backtab)
                               << Qt::KeyboardModifiers(Qt::ShiftModifier) << "Edit1";
    QTest::newRow("Shift+Tab from the log") << "RichEdit1" << int(Qt::Key_Backtab)
                                            << Qt::KeyboardModifiers(Qt::ShiftModifier) << "Edit2";
    QTest::newRow("Down") << "Edit1" << int(Qt::Key_Down) << Qt::KeyboardModifiers() << "Edit2";
    QTest::newRow("Up") << "Edit2" << int(Qt::Key_Up) << Qt::KeyboardModifiers() << "Edit1";
}

// Moved by the learner, the focus event of a field comes before any caret or
// selection event of it, so a screen reader reads the field.
void TestHaupt::enteringAFieldReadsIt()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, to);

    HauptFixture f;
    QVERIFY(f.start({tiere}, false));
    TForm1 &form = *f.form;
    press(Qt::Key_N, Qt::ControlModifier);
    // "dog" gives the answer field text, so caret position 1 differs from where entering puts it,
    // both at the end of the answer and at 0 in the question.
    type(QStringLiteral("dog"));
    form.findChild<QWidget *>(from)->setFocus();
    QCoreApplication::processEvents();
    auto *target = form.findChild<QLineEdit *>(to);
    // Away from where entering puts it, so entering moves the caret.
    target->setCursorPosition(1);
    // Cleared after the setup moves, so only the events caused by the key are compared.
    AccessibilityRecorder::allEvents().clear();

    press(key, modifiers);
    QCoreApplication::processEvents();
    QCOMPARE(focused(), target);
    QVERIFY(!target->hasSelectedText());
    const auto focus =
        eventsOf(target, [](QAccessible::Event t) { return t == QAccessible::Focus; });
    const auto carets = eventsOf(target, isCaretOrSelection);
    // Exactly one focus event, and it comes before the first caret or selection event.
    QCOMPARE(focus.size(), 1);
    QVERIFY(!carets.isEmpty());
    QVERIFY2(focus.first() < carets.first(), "caret or selection before the focus");
}

void TestHaupt::fieldsAreReadWhole_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("runStart");
    QTest::addColumn<int>("runEnd");

    // "grün" has 4 characters: offsets 0 through 4, the end included, report the single run 0..4,
    // and any offset outside gives -1 for both ends.
    QTest::newRow("start") << 0 << 0 << 4;
    QTest::newRow("inside") << 2 << 0 << 4;
    QTest::newRow("end") << 4 << 0 << 4;
    QTest::newRow("past the end") << 5 << -1 << -1;
    QTest::newRow("before the start") << -1 << -1 << -1;
}

// One attribute run over the whole text: a screen reader that walks the
// runs reads the last character too.
void TestHaupt::fieldsAreReadWhole()
{
    QFETCH(int, offset);
    QFETCH(int, runStart);
    QFETCH(int, runEnd);

    HauptFixture f;
    QVERIFY(f.start({{QStringLiteral("Farben"), QStringLiteral("grün"), QStringLiteral("green")}},
                    false));
    TForm1 &form = *f.form;
    press(Qt::Key_N, Qt::ControlModifier);
    QAccessibleInterface *question = QAccessible::queryAccessibleInterface(form.Edit1);
    QVERIFY(question && question->textInterface());
    QCOMPARE(question->text(QAccessible::Name), QStringLiteral("Frage"));
    QCOMPARE(question->text(QAccessible::Value), QStringLiteral("grün"));
    QCOMPARE(question->textInterface()->text(0, 4), QStringLiteral("grün"));
    QVERIFY(question->state().readOnly);
    // Starting both at -2 shows that attributes set them, including to -1.
    int start = -2, end = -2;
    question->textInterface()->attributes(offset, &start, &end);
    QCOMPARE(start, runStart);
    QCOMPARE(end, runEnd);

    // The read-only question cannot be changed through the screen reader.
    question->editableTextInterface()->replaceText(0, 4, QStringLiteral("rot"));
    // Replacing through the editable text interface leaves the read-only question unchanged.
    QCOMPARE(form.Edit1->text(), QStringLiteral("grün"));
}
