// The file selection as a learner at the keyboard meets it: the rows and
// their ticks as a screen reader reads them, the context menu and its
// commands on the files, and the ways the main window opens it.

#include "AccessibilityRecorder.h"
#include "FormsTestMain.h"
#include "HauptFixture.h"
#include "LearnerKeys.h"
#include "RecordingOutsiders.h"
#include "ScriptedDialogs.h"
#include "support/FormFixture.h"
#include "support/TestFiles.h"

#include "base/FileError.h"
#include "data/folders/Datenordner.h"
#include "forms/Dateiliste.h"
#include "forms/Layout.h"
#include "forms/QtModalDialogs.h"
#include "forms/SharedFont.h"

#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

namespace {

// A vocabulary file as the program writes it: UTF-8 with its mark.
void writeVocabulary(const QString &path, const QStringList &lines)
{
    // Lines are joined with CRLF and one more CRLF ends the last, after the mark. Tiere's lines
    // give "Tiere\r\nHund\r\ndog\r\n". An empty list, as for zahlen.DAT, leaves only the mark and
    // one line break, so that file has an empty first line and no title.
    writeTestFile(path, "\xEF\xBB\xBF" + lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
}

bool readOnly(const QString &path)
{
    // True only when the owner write bit is missing; group and other write bits are not looked at.
    return !(QFile::permissions(path) & QFileDevice::WriteOwner);
}

void makeReadOnly(const QString &path)
{
    // Clears both the owner and the current-user write bits and keeps every other permission, so
    // the file is read-only to this process whichever of the two the platform goes by.
    QFile::setPermissions(
        path,
        QFile::permissions(path)
            & ~QFileDevice::Permissions(QFileDevice::WriteOwner | QFileDevice::WriteUser));
}

// The names of the rows and their ticks, "x" before a ticked one.
QStringList rowsOf(const TDateilisteForm &form)
{
    // Column 1 holds the file name and column 0 the tick, so the title itself never appears here.
    // A ticked Tiere.txt row reads "x Tiere.txt", and the order is the widget's own.
    QStringList rows;
    for (int i = 0; i < form.ListView1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = form.ListView1->topLevelItem(i);
        rows.append((item->checkState(0) == Qt::Checked ? QStringLiteral("x ") : QString())
                    + item->text(1));
    }
    return rows;
}

// The dialog alone over a data folder of its own with three files: Tiere.txt,
// Farben.dat and zahlen.DAT, listed as Farben.dat, Tiere.txt, zahlen.DAT.
struct DateilisteFixture : FormFixture<TDateilisteForm>
{
    // The folder is removed with the fixture. All files the tests write, rename or delete live
    // below it.
    QTemporaryDir dir;
    // Ends in a slash, so file names are appended directly, as in folder + "Tiere.txt".
    QString folder = dir.path() + QStringLiteral("/Daten/");
    ScriptedDialogs dialogs;
    RecordingExternalPrograms programs;
    // The list of chosen files the form reads and changes through DateienRef. Tests fill it before
    // open() to set which rows come up ticked.
    QStringList Dateien;
    // What the entry editor was opened with, and whether it reports a save;
    // save, when set, runs first, as the editor writes its file.
    QList<QStringList> edits;
    bool saves = false;
    std::function<void()> save;

    // Passing false leaves the folder empty, which makes the dialog ask whether to create a new
    // file.
    DateilisteFixture(bool withFiles = true)
    {
        QDir().mkpath(folder);
        // The data folder is set to the fresh folder before the form is created and before
        // anything is listed.
        setDatenordner(folder);
        if (withFiles) {
            writeVocabulary(
                folder + QStringLiteral("Tiere.txt"),
                {QStringLiteral("Tiere"), QStringLiteral("Hund"), QStringLiteral("dog")});
            writeVocabulary(
                folder + QStringLiteral("Farben.dat"),
                {QStringLiteral("  Farben  "), QStringLiteral("rot"), QStringLiteral("red")});
            writeVocabulary(folder + QStringLiteral("zahlen.DAT"), {});
        }
        // The editor callback records its three arguments, then runs save, if set, so a file can
        // appear before the callback returns saves as the editor's answer.
        create(dialogs, programs,
               [this](const QString &Datei, const QString &Titel, const QString &Eintraege) {
                   edits.append({Datei, Titel, Eintraege});
                   if (save)
                       save();
                   return saves;
               });
        // Points the form at this fixture's own list. The form is owned by the fixture, so the
        // list outlives it.
        form->DateienRef = &Dateien;
    }

    // The opener's steps before the dialog is shown modally.
    bool open()
    {
        // Font first, then the file names are read, then the dialog is shown; a false result fails
        // the calling test through QVERIFY.
        form->SchriftartZuweisen();
        form->DateinamenEinlesen();
        return showActive();
    }

    // Makes the given top-level row current. A row past the end gives a null item, which leaves no
    // current row.
    void select(int row) { form->ListView1->setCurrentItem(form->ListView1->topLevelItem(row)); }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Sends the key to whatever widget has the focus, as a learner's key press would reach it,
        // not to the form.
        QTest::keyClick(focused(), Qt::Key(key), modifiers);
    }
};

// What the screen reader is told of state changes of the list's cells.
struct CellStateChange
{
    QString name;
    bool checked;
};
// Static, so it outlives each test; tests clear it before they count the changes they cause.
QList<CellStateChange> &cellStateChanges()
{
    static QList<CellStateChange> changes;
    return changes;
}
// The cells a screen reader is told have the focus, by name.
QStringList &cellFocusEvents()
{
    // Also static; only tree-item focus is recorded, so focus moving to the list itself adds
    // nothing.
    static QStringList names;
    return names;
}
// The handler that was installed before ours, so every event still reaches it after ours has
// looked at it.
QAccessible::UpdateHandler previousHandler = nullptr;
void recordCellStates(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::Focus) {
        QAccessibleInterface *iface = event->accessibleInterface();
        if (iface && iface->role() == QAccessible::TreeItem)
            cellFocusEvents().append(iface->text(QAccessible::Name));
    }
    // The cast holds because Qt sends StateChanged only as a QAccessibleStateChangeEvent. Only
    // changes of the checked bit on tree items count, and the value stored is the cell's state as
    // read after the change.
    if (event->type() == QAccessible::StateChanged) {
        auto *change = static_cast<QAccessibleStateChangeEvent *>(event);
        QAccessibleInterface *iface = event->accessibleInterface();
        if (change->changedStates().checked && iface && iface->role() == QAccessible::TreeItem)
            cellStateChanges().append(
                {iface->text(QAccessible::Name), bool(iface->state().checked)});
    }
    if (previousHandler)
        previousHandler(event);
}

// The dialog of the main window, inside a script of ShowModal, once it has
// the keyboard as a dialog the learner works in.
TDateilisteForm &dateiliste(QDialog &dialog)
{
    // Activates the dialog and waits for it. A timeout only warns, so the checks that follow are
    // what fail.
    dialog.activateWindow();
    if (!QTest::qWaitFor([&dialog] { return dialog.isActiveWindow(); }))
        qWarning("the file selection did not become active");
    // Precondition: each script using this is given the file selection dialog, since the cast does
    // not check the type.
    return static_cast<TDateilisteForm &>(dialog);
}

} // namespace

// QtTest runs the slots in their declared order, initTestCase first. The last three slots reach
// the dialog only through the main window's fixture, HauptFixture; the others, except
// anUnreadableFileStopsTheListing, use the dialog alone.
class TestDateiliste : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void everyControlIsReachableAndNamed();
    void layoutFillsTheScreenWidth();
    void theListTakesTheSharedFontAndColour();
    void rowsTellTitleFileAndTick();
    void spaceTicksTheFocusedRowAndSaysSo();
    void emptyFolder_data();
    void emptyFolder();
    void chosenFilesAreTickedWhateverTheirCase();
    void okAndAlleFollowTheTicks();
    void refreshDropsUnconfirmedTicks_data();
    void refreshDropsUnconfirmedTicks();
    void contextMenuItems_data();
    void contextMenuItems();
    void menuKeysOpenTheMenuAtTheFocusedRow_data();
    void menuKeysOpenTheMenuAtTheFocusedRow();
    void commandsOnTheFocusedRow();
    void commandsWithoutAFocusedRowDoNothing();
    void rename_data();
    void rename();
    void deleteAsks_data();
    void deleteAsks();
    void theInputBoxSpeaksGerman();
    void anUnreadableFileStopsTheListing();

    void openingFromTheMenuFocusesRowZeroAndGivesTheFocusBack();
    void deletingAChosenFileThenCancelling();
    void okStartsATrainingOrOnlyLoads_data();
    void okStartsATrainingOrOnlyLoads();
};

void TestDateiliste::initTestCase()
{
    // The recorder is switched on first so accessibility events are produced. The handler
    // installed next gets them, and the old handler is kept for chaining.
    QVERIFY(AccessibilityRecorder::switchOn());
    previousHandler = QAccessible::installUpdateHandler(recordCellStates);
}

void TestDateiliste::everyControlIsReachableAndNamed()
{
    DateilisteFixture f;
    QVERIFY(f.open());
    TDateilisteForm &form = *f.form;
    const QStringList faults =
        f.accessibilityFaults({"ListView1", "Button1", "Button2", "Button3"});
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

    QCOMPARE(form.windowTitle(), QStringLiteral("Dateien auswählen und bearbeiten"));
    QCOMPARE(form.Button1->text(), QStringLiteral("O&K"));
    QCOMPARE(form.Button2->text(), QStringLiteral("A&lle"));
    QCOMPARE(form.Button3->text(), QStringLiteral("&Abbrechen"));
    QVERIFY(form.Button1->isDefault());
    QCOMPARE(form.ListView1->headerItem()->text(0), QStringLiteral("Titel"));
    QCOMPARE(form.ListView1->headerItem()->text(1), QStringLiteral("Datei"));
    QVERIFY(!form.ListView1->rootIsDecorated());
    QVERIFY(!form.ListView1->header()->sectionsClickable());
    QCOMPARE(form.ListView1->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(form.ListView1->selectionBehavior(), QAbstractItemView::SelectRows);
    // A minimum size equal to the maximum size means the dialog cannot be resized.
    QCOMPARE(form.minimumSize(), form.maximumSize());

    // No in-place editing, not even by F2 or a double click.
    f.press(Qt::Key_F2);
    // No line edit under the list means F2 opened no in-place editor. The title also shows that "
    // Farben  " from the file's first line was trimmed.
    QVERIFY(!form.ListView1->findChild<QLineEdit *>());
    QCOMPARE(form.ListView1->topLevelItem(0)->text(0), QStringLiteral("Farben"));

    // Escape cancels.
    f.press(Qt::Key_Escape);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Rejected));
}

// On the 1000 x 700 screen without frames: the list takes half the screen's
// height, the three buttons equal gaps, the dialog the whole width.
void TestDateiliste::layoutFillsTheScreenWidth()
{
    DateilisteFixture f;
    QVERIFY(f.open());
    TDateilisteForm &form = *f.form;
    // The list has margins of 10 on the 1000 wide screen, so it is 980 wide and 350 tall, half of
    // 700. Its two columns, 654 and 326, add up to the full 980.
    QCOMPARE(form.ListView1->geometry(), QRect(10, 10, 980, 350));
    QCOMPARE(form.ListView1->header()->sectionSize(0), 654);
    QCOMPARE(form.ListView1->header()->sectionSize(1), 326);
    const int bh = form.Button1->height();
    QCOMPARE(bh, SteuerelementHoehe(form.Button1->font(), ControlKind::Button));
    // Three buttons 125 wide leave 1000 - 375 = 625 for four gaps: 156 before each button and 157
    // after the last, so they start at 156, 437 and 718. The row starts at y 370 = 10 + 350 + 10.
    QCOMPARE(form.Button1->geometry(), QRect(156, 370, 125, bh));
    QCOMPARE(form.Button2->geometry(), QRect(437, 370, 125, bh));
    QCOMPARE(form.Button3->geometry(), QRect(718, 370, 125, bh));
    QCOMPARE(form.size(), QSize(1000, 370 + bh + 10));
    // Centred vertically with a one-pixel lift. Its x of 0 matches the full width of 1000.
    QCOMPARE(form.pos(), QPoint(0, (700 - form.height()) / 2 - 1));
}

void TestDateiliste::theListTakesTheSharedFontAndColour()
{
    // The shared font and background are globals read by every form; both are saved here and put
    // back at the end.
    const FontWithColour before = Schriftart();
    const QColor background = Schrifthintergrund();
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(24);
    font.setBold(true);
    // Schriftart() hands out the shared value itself, so assigning to it changes what every form
    // gets from then on.
    Schriftart() = {font, QColor(Qt::yellow)};
    setSchrifthintergrund(QColor(0, 0, 255));

    DateilisteFixture f;
    QVERIFY(f.open());
    TDateilisteForm &form = *f.form;
    QCOMPARE(form.ListView1->font(), font);
    // Compared with the getter, not the literal blue, so the check follows whatever value the
    // setter stored.
    QCOMPARE(form.ListView1->palette().color(QPalette::Base), Schrifthintergrund());
    QCOMPARE(form.ListView1->palette().color(QPalette::Text), QColor(Qt::yellow));
    // Buttons take name, size and style, and keep their own colours.
    QCOMPARE(form.Button1->font(), font);
    // Buttons take the font but not its yellow text colour.
    QVERIFY(form.Button1->palette().color(QPalette::ButtonText) != QColor(Qt::yellow));
    // Laid out with it: taller buttons.
    QCOMPARE(form.Button1->height(), SteuerelementHoehe(font, ControlKind::Button));
    // The button row starts 10 below the list, whatever height the larger font gives the buttons.
    QCOMPARE(form.Button1->y(), 10 + form.ListView1->height() + 10);

    Schriftart() = before;
    setSchrifthintergrund(background);
}

void TestDateiliste::rowsTellTitleFileAndTick()
{
    DateilisteFixture f;
    // Only Tiere.txt is chosen, so row 1 comes up ticked. The rows are in case-insensitive order:
    // Farben, Tiere, zahlen.
    f.Dateien = {f.folder + QStringLiteral("Tiere.txt")};
    QVERIFY(f.open());
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(f.form->ListView1);
    QVERIFY(list && list->tableInterface());
    QAccessibleTableInterface *table = list->tableInterface();
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->columnCount(), 2);
    QCOMPARE(table->columnDescription(0), QStringLiteral("Titel"));
    QCOMPARE(table->columnDescription(1), QStringLiteral("Datei"));

    // zahlen.DAT holds only an empty line, so its title cell reads "(Kein Titel)".
    const QStringList titles{"Farben", "Tiere", "(Kein Titel)"};
    const QStringList files{"Farben.dat", "Tiere.txt", "zahlen.DAT"};
    for (int row = 0; row < 3; ++row) {
        QAccessibleInterface *title = table->cellAt(row, 0);
        QAccessibleInterface *file = table->cellAt(row, 1);
        QVERIFY(title && file);
        QCOMPARE(title->text(QAccessible::Name), titles[row]);
        QCOMPARE(file->text(QAccessible::Name), files[row]);
        QVERIFY(title->state().checkable);
        QCOMPARE(bool(title->state().checked), row == 1);
        QVERIFY(!file->state().checkable);
        // The action a screen reader takes for a tick box, on the title only.
        QVERIFY(title->actionInterface());
        QCOMPARE(title->actionInterface()->actionNames(), QStringList{"toggle"});
        QVERIFY(!file->actionInterface() || file->actionInterface()->actionNames().isEmpty());
    }
    // Toggling row 0 through its accessible action ticks Farben. With something ticked, OK becomes
    // enabled.
    table->cellAt(0, 0)->actionInterface()->doAction(QStringLiteral("toggle"));
    QCOMPARE(rowsOf(*f.form), (QStringList{"x Farben.dat", "x Tiere.txt", "zahlen.DAT"}));
    QVERIFY(f.form->Button1->isEnabled());
    // Row 0 has the focus, with the list.
    QCOMPARE(focused(), f.form->ListView1);
    QVERIFY(table->cellAt(0, 0)->state().focused);
    QVERIFY(table->cellAt(0, 0)->state().selected);

    // Entering the list says its focused row, after the list itself.
    f.select(2);
    f.form->Button1->setFocus();
    cellFocusEvents().clear();
    QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focused(), f.form->ListView1);
    // QTRY because the focus event for the cell can arrive after the list has taken the focus.
    QTRY_VERIFY(!cellFocusEvents().isEmpty());
    QCOMPARE(cellFocusEvents().last(), QStringLiteral("(Kein Titel)"));
}

void TestDateiliste::spaceTicksTheFocusedRowAndSaysSo()
{
    DateilisteFixture f;
    QVERIFY(f.open());
    TDateilisteForm &form = *f.form;
    // Open leaves row 0 current, so Down moves to row 1, Tiere.
    f.press(Qt::Key_Down);
    QCOMPARE(form.ListView1->currentItem(), form.ListView1->topLevelItem(1));
    // Left and right keep the focus in the column with the tick.
    f.press(Qt::Key_Right);
    QCOMPARE(form.ListView1->currentIndex().column(), 0);
    // Cleared just before Space, so only the change the key causes is counted.
    cellStateChanges().clear();

    f.press(Qt::Key_Space);
    QCOMPARE(rowsOf(form), (QStringList{"Farben.dat", "x Tiere.txt", "zahlen.DAT"}));
    // One event only: the title cell changes, and the file cell, not being checkable, does not.
    QCOMPARE(cellStateChanges().size(), 1);
    QCOMPARE(cellStateChanges()[0].name, QStringLiteral("Tiere"));
    QVERIFY(cellStateChanges()[0].checked);

    f.press(Qt::Key_Space);
    QCOMPARE(rowsOf(form), (QStringList{"Farben.dat", "Tiere.txt", "zahlen.DAT"}));
    QCOMPARE(cellStateChanges().size(), 2);
    QVERIFY(!cellStateChanges()[1].checked);
}

void TestDateiliste::emptyFolder_data()
{
    QTest::addColumn<MsgResult>("answer");
    QTest::addColumn<bool>("editorSaves");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("edits");

    // Columns: the answer to the question, whether the editor reports a save, the rows expected
    // afterwards, and how often the editor opens. Only "Ja" opens the editor. Only a reported
    // save, with Neu.dat written first, puts a row in the list.
    QTest::newRow("Nein: no rows") << MsgResult::No << false << QStringList() << 0;
    QTest::newRow("Ja, nothing saved") << MsgResult::Yes << false << QStringList() << 1;
    QTest::newRow("Ja, a new file saved") << MsgResult::Yes << true << QStringList{"Neu.dat"} << 1;
}

void TestDateiliste::emptyFolder()
{
    QFETCH(MsgResult, answer);
    QFETCH(bool, editorSaves);
    QFETCH(QStringList, rows);
    QFETCH(int, edits);

    DateilisteFixture f(false);
    // Weg.dat is chosen but does not exist in the folder.
    f.Dateien = {f.folder + QStringLiteral("Weg.dat")};
    f.saves = editorSaves;
    f.save = [&f, editorSaves] {
        if (editorSaves)
            writeVocabulary(f.folder + QStringLiteral("Neu.dat"), {QStringLiteral("Neu")});
    };
    // Saved or not, a second question would be a fault.
    f.dialogs.answers = {answer};
    QVERIFY(f.open());
    TDateilisteForm &form = *f.form;

    QCOMPARE(f.dialogs.texts(),
             QStringList{"Keine Datendateien vorhanden!\r\n"
                         "Soll jetzt eine neue Datendatei angelegt werden?"});
    QCOMPARE(f.dialogs.messages[0].buttons, MsgButtons::YesNo);
    QCOMPARE(f.dialogs.messages[0].icon, MsgIcon::Confirmation);
    QCOMPARE(f.edits.size(), edits);
    if (edits)
        QCOMPARE(f.edits[0], (QStringList{QString(), QString(), QString()}));
    QCOMPARE(rowsOf(form), rows);
    // OK stays off even with the Neu.dat row, since nothing is ticked; Alle is enabled only when
    // there are rows.
    QVERIFY(!form.Button1->isEnabled());
    QCOMPARE(form.Button2->isEnabled(), !rows.isEmpty());
    QCOMPARE(focused(), form.ListView1);

    form.reject();
    // With no rows nothing stays chosen, also on Abbrechen.
    QCOMPARE(f.Dateien.isEmpty(), rows.isEmpty());
}

void TestDateiliste::chosenFilesAreTickedWhateverTheirCase()
{
    DateilisteFixture f;
    // Matching ignores letter case but not the folder: TIERE.TXT ticks Tiere.txt, while a
    // Farben.dat in another folder ticks nothing.
    f.Dateien = {f.folder + QStringLiteral("TIERE.TXT"), QStringLiteral("/anderswo/Farben.dat")};
    QVERIFY(f.open());
    QCOMPARE(rowsOf(*f.form), (QStringList{"Farben.dat", "x Tiere.txt", "zahlen.DAT"}));
    // The chosen file as it is named in the folder.
    QCOMPARE(f.form->GetCheckedDateien(), QStringList{f.folder + QStringLiteral("Tiere.txt")});
}

void TestDateiliste::okAndAlleFollowTheTicks()
{
    DateilisteFixture f;
    QVERIFY(f.open());
    TDateilisteForm &form = *f.form;
    // With nothing ticked OK is off; Alle is on because there are rows.
    QVERIFY(!form.Button1->isEnabled());
    QVERIFY(form.Button2->isEnabled());
    // Enter on the list with nothing ticked does not close it.
    f.press(Qt::Key_Return);
    QVERIFY(form.isVisible());

    // Space ticks and unticks row 0, the current row, and OK follows each change.
    f.press(Qt::Key_Space);
    QVERIFY(form.Button1->isEnabled());
    f.press(Qt::Key_Space);
    QVERIFY(!form.Button1->isEnabled());

    form.Button2->setFocus();
    // Space on the focused Alle button clicks it. Every row is ticked and the focus goes back to
    // the list.
    f.press(Qt::Key_Space);
    QCOMPARE(rowsOf(form), (QStringList{"x Farben.dat", "x Tiere.txt", "x zahlen.DAT"}));
    QCOMPARE(focused(), form.ListView1);
    QVERIFY(form.Button1->isEnabled());
    QCOMPARE(
        form.GetCheckedDateien(),
        (QStringList{f.folder + "Farben.dat", f.folder + "Tiere.txt", f.folder + "zahlen.DAT"}));

    // Now Return reaches the default button, OK, and the dialog closes as accepted.
    f.press(Qt::Key_Return);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Accepted));
}

void TestDateiliste::refreshDropsUnconfirmedTicks_data()
{
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QStringList>("after");

    // Columns: the files chosen before opening, and the rows expected after F5.
    QTest::newRow("none chosen") << QStringList()
                                 << QStringList{"Farben.dat", "Tiere.txt", "zahlen.DAT"};
    QTest::newRow("one of them chosen")
        << QStringList{"Tiere.txt"} << QStringList{"Farben.dat", "x Tiere.txt", "zahlen.DAT"};
}

void TestDateiliste::refreshDropsUnconfirmedTicks()
{
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, after);

    DateilisteFixture f;
    for (const QString &name : chosen)
        f.Dateien.append(f.folder + name);
    QVERIFY(f.open());
    TDateilisteForm &form = *f.form;
    // Rows 0 and 1 are ticked on screen but not added to the chosen list.
    form.ListView1->topLevelItem(0)->setCheckState(0, Qt::Checked);
    form.ListView1->topLevelItem(1)->setCheckState(0, Qt::Checked);
    f.select(2);
    // The focus goes to another control and back, so the list has it when F5 is pressed.
    form.Button3->setFocus();
    form.ListView1->setFocus();

    // F5 reads the folder again; ticks come back only for chosen files, so Farben's unconfirmed
    // tick is lost in both rows of data.
    f.press(Qt::Key_F5);

    QCOMPARE(rowsOf(form), after);
    QCOMPARE(form.Button1->isEnabled(), !chosen.isEmpty());
    // After the refresh row 0 is current again, though row 2 was current before.
    QCOMPARE(form.ListView1->currentItem(), form.ListView1->topLevelItem(0));
    QCOMPARE(focused(), form.ListView1);
    QCOMPARE(f.dialogs.messages.size(), 0);
}

void TestDateiliste::contextMenuItems_data()
{
    QTest::addColumn<bool>("withRows");
    QTest::newRow("with rows") << true;
    QTest::newRow("without rows") << false;
}

void TestDateiliste::contextMenuItems()
{
    QFETCH(bool, withRows);
    DateilisteFixture f(withRows);
    // Without files the empty-folder question comes first; No closes it without opening the
    // editor.
    f.dialogs.answers = {MsgResult::No};
    QVERIFY(f.open());
    TDateilisteForm &form = *f.form;
    f.press(Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(form.PopupMenu1->isVisible());

    struct Item
    {
        QString name, caption, shortcut;
        int tag;
        bool onARow;
    };
    // The items in order, with their tag values. Only Löschen and Aktualisieren have shortcuts,
    // and the items marked onARow are disabled when there are no rows.
    const QList<Item> designed{
        {"PuBearbeiten", "&Bearbeiten...", "", 1, true},
        {"PuNeu", "&Neu...", "", 0, false},
        {"PuUmbenennen", "Dateinamen &umbenennen...", "", 0, true},
        {"PuLoeschen", "&Löschen", "Del", 0, true},
        {"PuWordpad", "Mit &Wordpad bearbeiten...", "", 2, true},
        {"PuOrdner", "Daten&ordner öffnen...", "", 3, false},
        {"PuAktualisieren", "Aktualisieren", "F5", 0, false},
    };
    const QList<QAction *> actions = form.PopupMenu1->actions();
    QCOMPARE(actions.size(), designed.size());
    QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(form.PopupMenu1);
    QVERIFY(menu);
    QCOMPARE(menu->childCount(), designed.size());
    for (qsizetype i = 0; i < designed.size(); ++i) {
        const Item &item = designed[i];
        QCOMPARE(actions[i]->objectName(), item.name);
        QCOMPARE(actions[i]->text(), item.caption);
        QCOMPARE(actions[i]->shortcut().toString(), item.shortcut);
        QCOMPARE(actions[i]->data().toInt(), item.tag);
        QCOMPARE(actions[i]->isEnabled(), withRows || !item.onARow);
        // The screen reader gets the captions without their ampersands.
        QCOMPARE(menu->child(int(i))->text(QAccessible::Name), StripAmpersands(item.caption));
    }
    form.PopupMenu1->close();
}

void TestDateiliste::menuKeysOpenTheMenuAtTheFocusedRow_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("menu key") << int(Qt::Key_Menu) << Qt::KeyboardModifiers();
}

void TestDateiliste::menuKeysOpenTheMenuAtTheFocusedRow()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    DateilisteFixture f;
    QVERIFY(f.open());
    TDateilisteForm &form = *f.form;
    f.select(2);

    // Twice: the menu is read the second time as the first.
    for (int opening = 0; opening < 2; ++opening) {
        f.press(key, modifiers);
        QTRY_VERIFY(form.PopupMenu1->isVisible());
        const QRect row = form.ListView1->visualItemRect(form.ListView1->currentItem());
        // The menu opens at the bottom-left corner of the current row, given in global
        // coordinates.
        QCOMPARE(form.PopupMenu1->pos(), form.ListView1->viewport()->mapToGlobal(row.bottomLeft()));
        QCOMPARE(QApplication::activePopupWidget(), form.PopupMenu1);
        // Escape closes only the menu; the dialog stays open.
        QTest::keyClick(form.PopupMenu1, Qt::Key_Escape);
        QTRY_VERIFY(!form.PopupMenu1->isVisible());
        QVERIFY(form.isVisible());
    }
    // The menu's items, chosen by their letter.
    f.dialogs.inputAnswers = {std::nullopt};
    f.press(key, modifiers);
    QTRY_VERIFY(form.PopupMenu1->isVisible());
    // U is the marked letter of "Dateinamen &umbenennen...".
    QTest::keyClick(form.PopupMenu1, Qt::Key_U);
    QTRY_COMPARE(f.dialogs.inputs.size(), 1);
    // The box offers the current row's name without its extension: zahlen.DAT gives "zahlen".
    QCOMPARE(f.dialogs.inputs[0].preset, QStringLiteral("zahlen"));
}

void TestDateiliste::commandsOnTheFocusedRow()
{
    DateilisteFixture f;
    QVERIFY(f.open());
    TDateilisteForm &form = *f.form;
    f.select(1);

    // Row 1, Tiere.txt, goes to the text editor as a full path.
    form.PuWordpad->trigger();
    QCOMPARE(f.programs.textFiles, QStringList{f.folder + QStringLiteral("Tiere.txt")});

    form.PuOrdner->trigger();
    QCOMPARE(f.programs.opened.size(), 1);
    const RecordingExternalPrograms::Opened &opened = f.programs.opened[0];
    QCOMPARE(opened.window, WindowId(form.winId()));
    QCOMPARE(opened.file, QStringLiteral("explorer"));
    // The folder path goes in double quotes as the parameter for explorer, opened from the
    // dialog's own window.
    QCOMPARE(opened.parameters, u'"' + f.folder + u'"');
    QCOMPARE(opened.showMode, ExternalPrograms::SW_SHOWNORMAL);
    QCOMPARE(opened.verb, QStringLiteral("open"));
    QCOMPARE(opened.folder, QString());

    // The editor loads the file itself; after a save the list is read anew.
    form.ListView1->topLevelItem(0)->setCheckState(0, Qt::Checked);
    form.PuBearbeiten->trigger();
    QCOMPARE(f.edits, (QList<QStringList>{{f.folder + QStringLiteral("Tiere.txt"), "", ""}}));
    QCOMPARE(rowsOf(form).first(), QStringLiteral("x Farben.dat"));
    // A reported save reads the list again. The unconfirmed tick goes, and row 0 becomes current.
    f.saves = true;
    f.select(1);
    form.PuBearbeiten->trigger();
    QCOMPARE(f.edits.size(), 2);
    QCOMPARE(rowsOf(form).first(), QStringLiteral("Farben.dat"));
    QCOMPARE(form.ListView1->currentItem(), form.ListView1->topLevelItem(0));

    // A data folder that is gone is opened without a parameter.
    QDir(f.folder).removeRecursively();
    form.PuOrdner->trigger();
    QCOMPARE(f.programs.opened.size(), 2);
    QCOMPARE(f.programs.opened[1].parameters, QString());
    QCOMPARE(f.programs.opened[1].file, QStringLiteral("explorer"));
}

void TestDateiliste::commandsWithoutAFocusedRowDoNothing()
{
    DateilisteFixture f;
    QVERIFY(f.open());
    TDateilisteForm &form = *f.form;
    // Clears the current row, the precondition for every row command.
    form.ListView1->setCurrentItem(nullptr);
    QVERIFY(!form.ListView1->currentItem());

    // The four row commands and the Delete key all find no current row, so no question, input box,
    // editor or program appears.
    for (QAction *onARow : {form.PuBearbeiten, form.PuUmbenennen, form.PuLoeschen, form.PuWordpad})
        onARow->trigger();
    f.press(Qt::Key_Delete);

    QCOMPARE(f.dialogs.messages.size(), 0);
    QCOMPARE(f.dialogs.inputs.size(), 0);
    QCOMPARE(f.edits.size(), 0);
    QCOMPARE(f.programs.textFiles.size(), 0);
    // All three files are still in the folder.
    QCOMPARE(QDir(f.folder).entryList(QDir::Files).size(), 3);
}

void TestDateiliste::rename_data()
{
    QTest::addColumn<QString>("typed"); // "-": the learner cancels
    QTest::addColumn<QString>("message"); // empty: none
    QTest::addColumn<QStringList>("files"); // the folder afterwards
    QTest::addColumn<bool>("stillReadOnly");

    const QStringList unchanged{"Farben.dat", "Tiere.txt", "zahlen.DAT"};
    // Blanks are trimmed and .dat replaces the old extension, so Tiere.txt becomes Tiere2.dat.
    QTest::newRow("blanks around the name")
        << " Tiere2 "
        << "" << QStringList{"Farben.dat", "Tiere2.dat", "zahlen.DAT"} << false;
    // .dat is added even when the typed name already ends in it: Tiere.dat becomes Tiere.dat.dat.
    QTest::newRow(".dat is always added")
        << "Tiere.dat"
        << "" << QStringList{"Farben.dat", "Tiere.dat.dat", "zahlen.DAT"} << false;
    // Farben with .dat added names an existing file, so a message comes up and no file moves.
    QTest::newRow("the name of another file")
        << "Farben"
        << "Die Datei \"Farben.dat\" existiert bereits!" << unchanged << false;
    QTest::newRow("cancelled") << "-"
                               << "" << unchanged << true;
    // The slash check comes before any move, so nothing reaches the parent folder.
    QTest::newRow("into the parent folder")
        << "../Tiere"
        << "Der Dateiname \"../Tiere\" darf keinen Schrägstrich (\"/\" oder \"\\\") enthalten!"
        << unchanged << true;
    QTest::newRow("a backslash")
        << "a\\b"
        << "Der Dateiname \"a\\b\" darf keinen Schrägstrich (\"/\" oder \"\\\") enthalten!"
        << unchanged << true;
    QTest::newRow("dot dot") << ".."
                             << "Der Dateiname \"..\" darf nicht \"..\" enthalten!" << unchanged
                             << true;
    QTest::newRow("only blanks") << "   "
                                 << "Der Dateiname darf nicht leer sein!" << unchanged << true;
}

// The old file is read-only; renaming clears that before it moves the file,
// a refused name touches nothing.
void TestDateiliste::rename()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QStringList, files);
    QFETCH(bool, stillReadOnly);

    DateilisteFixture f;
    const QString tiere = f.folder + QStringLiteral("Tiere.txt");
    makeReadOnly(tiere);
    QVERIFY(readOnly(tiere));
    QVERIFY(f.open());
    TDateilisteForm &form = *f.form;
    f.select(1);
    // "-" becomes an empty optional, the cancelled box; any other string is the typed answer.
    f.dialogs.inputAnswers = {typed == QLatin1String("-") ? std::nullopt
                                                          : std::optional<QString>(typed)};
    // A message needs one Ok answer, so it is scripted only when one is expected.
    if (!message.isEmpty())
        f.dialogs.answers = {MsgResult::Ok};

    form.PuUmbenennen->trigger();

    // Counts dialogs that had no scripted answer; it must stay zero.
    QCOMPARE(f.dialogs.unexpected, 0);
    QCOMPARE(f.dialogs.inputs.size(), 1);
    QCOMPARE(f.dialogs.inputs[0].caption, QStringLiteral("Dateinamen umbenennen"));
    QCOMPARE(f.dialogs.inputs[0].prompt, QStringLiteral("Neuer Dateiname:"));
    // The box offers Tiere.txt's name without its extension.
    QCOMPARE(f.dialogs.inputs[0].preset, QStringLiteral("Tiere"));
    QCOMPARE(f.dialogs.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QStringList inFolder = QDir(f.folder).entryList(QDir::Files);
    // Sorted case-insensitively to match the list's order.
    inFolder.sort(Qt::CaseInsensitive);
    QCOMPARE(inFolder, files);
    // The read-only flag is checked only when Tiere.txt is still there, since in the other rows
    // the file was moved.
    if (files.contains(QStringLiteral("Tiere.txt")))
        QCOMPARE(readOnly(tiere), stillReadOnly);
    // The parent folder holds no files, so "../Tiere" did not escape the data folder.
    QCOMPARE(QDir(f.folder + QStringLiteral("..")).entryList(QDir::Files), QStringList());
    // The list shows the outcome; the chosen files are left as they were.
    QCOMPARE(rowsOf(form), files);
}

void TestDateiliste::deleteAsks_data()
{
    QTest::addColumn<MsgResult>("answer");
    QTest::newRow("Ja") << MsgResult::Yes;
    QTest::newRow("Nein") << MsgResult::No;
}

void TestDateiliste::deleteAsks()
{
    QFETCH(MsgResult, answer);
    DateilisteFixture f;
    const QString tiere = f.folder + QStringLiteral("Tiere.txt");
    // The file is read-only, and deleting it must still succeed.
    makeReadOnly(tiere);
    // Chosen in another letter case, and twice: only the first goes.
    f.Dateien = {f.folder + QStringLiteral("tiere.txt"), f.folder + QStringLiteral("Farben.dat"),
                 f.folder + QStringLiteral("Tiere.txt")};
    QVERIFY(f.open());
    TDateilisteForm &form = *f.form;
    // Row 1, Tiere.txt, is made current; Delete acts on it.
    f.select(1);
    f.dialogs.answers = {answer};

    f.press(Qt::Key_Delete);

    QCOMPARE(f.dialogs.texts(),
             QStringList{"Soll die Datei \"Tiere.txt\" wirklich gelöscht werden?"});
    QCOMPARE(f.dialogs.messages[0].buttons, MsgButtons::YesNo);
    QCOMPARE(f.dialogs.messages[0].icon, MsgIcon::Confirmation);
    const bool deleted = answer == MsgResult::Yes;
    QCOMPARE(QFileInfo::exists(tiere), !deleted);
    if (deleted) {
        QCOMPARE(f.Dateien, (QStringList{f.folder + "Farben.dat", f.folder + "Tiere.txt"}));
        // Tiere's row is gone and the other rows keep their ticks. Row 0 becomes current, with the
        // list focused.
        QCOMPARE(rowsOf(form), (QStringList{"x Farben.dat", "zahlen.DAT"}));
        QCOMPARE(form.ListView1->currentItem(), form.ListView1->topLevelItem(0));
        QCOMPARE(focused(), form.ListView1);
    } else {
        QCOMPARE(f.Dateien.size(), 3);
        // After No all three chosen entries remain, and Tiere's row stays ticked through the
        // lower-case entry.
        QCOMPARE(rowsOf(form), (QStringList{"x Farben.dat", "x Tiere.txt", "zahlen.DAT"}));
    }
}

// The real input box, answered from inside its own loop.
void TestDateiliste::theInputBoxSpeaksGerman()
{
    QtModalDialogs dialogs;
    QStringList buttons;
    QString label, preset;
    // A zero-delay timer runs once the input box's own modal loop is running, so the box can be
    // read and answered from inside it.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        // When the box is not an input dialog, nothing is answered and the checks below fail.
        if (!box)
            return;
        for (QPushButton *button : box->findChildren<QPushButton *>())
            buttons.append(button->text());
        if (auto *text = box->findChild<QLabel *>()) {
            label = text->text();
            auto *field = box->findChild<QLineEdit *>();
            preset = field ? field->text() : QString();
            // The text is set only when the label's buddy is the field, so the new value also
            // shows that the prompt names that field.
            if (field && text->buddy() == field)
                field->setText(QStringLiteral(" Neu "));
        }
        // Accepting makes InputQuery return true, with the field's text put into value.
        box->accept();
    });
    QString value = QStringLiteral("Tiere");
    QVERIFY(dialogs.InputQuery(QStringLiteral("Dateinamen umbenennen"),
                               QStringLiteral("Neuer Dateiname:"), value, nullptr));
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"Abbrechen", "OK"}));
    QCOMPARE(label, QStringLiteral("Neuer Dateiname:"));
    QCOMPARE(preset, QStringLiteral("Tiere"));
    // The value comes back as typed, blanks included.
    QCOMPARE(value, QStringLiteral(" Neu "));
}

// A file whose title cannot be read: the error goes up to the general error
// display with the rows before it listed; the opener shows no dialog.
void TestDateiliste::anUnreadableFileStopsTheListing()
{
    DateilisteFixture f;
    QVERIFY(f.open());
    TDateilisteForm &form = *f.form;
    // A regular file that opens but cannot be read, even by root.
    QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), f.folder + QStringLiteral("m.dat")));

    QVERIFY_THROWS_EXCEPTION(FileError, form.Aktualisieren());
    // The listing stops at the link, so only Farben.dat, which sorts before it, is listed.
    QCOMPARE(rowsOf(form), QStringList{"Farben.dat"});
    QVERIFY(form.isVisible());
    form.reject();

    HauptFixture h;
    QVERIFY(
        h.start({{QStringLiteral("Tiere"), QStringLiteral("Hund"), QStringLiteral("dog")}}, false));
    // a.dat sorts before liste1.txt and liste2.txt, so the listing fails at its first file.
    QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"),
                        Dokumentendatenordner() + QStringLiteral("a.dat")));
    // The error leaves the menu handler without any dialog being shown, and the training keeps its
    // one file.
    QVERIFY_THROWS_EXCEPTION(FileError, h.form->MenuEinstDateienClick(h.form->MenuEinstDateien));
    QCOMPARE(h.dialogs.unexpected, 0);
    QCOMPARE(h.form->training().Dateien.size(), 1);
    QFile::remove(Dokumentendatenordner() + QStringLiteral("a.dat"));
}

// Ctrl+D from the answer field: the dialog opens with row 0 focused in the
// list; Abbrechen gives the focus back to the answer field.
void TestDateiliste::openingFromTheMenuFocusesRowZeroAndGivesTheFocusBack()
{
    HauptFixture f;
    QVERIFY(f.start({{QStringLiteral("Tiere"), QStringLiteral("Hund"), QStringLiteral("dog")},
                     {QStringLiteral("Farben"), QStringLiteral("rot"), QStringLiteral("red")}},
                    false));
    TForm1 &form = *f.form;
    QVERIFY(form.MenuEinstDateien->isEnabled());
    QCOMPARE(form.MenuEinstDateien->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    form.Edit2->setFocus();
    QStringList seen;
    // Each opening records the title, the rows, whether row 0 is current, selected and focused,
    // and whether a screen reader heard row 0's title. Then it cancels.
    const auto look = [&](QDialog &dialog) {
        TDateilisteForm &list = dateiliste(dialog);
        seen << list.windowTitle() << rowsOf(list).join(u',');
        if (focused() == list.ListView1
            && list.ListView1->currentItem() == list.ListView1->topLevelItem(0)
            && list.ListView1->topLevelItem(0)->isSelected())
            seen << QStringLiteral("row 0 focused");
        // And a screen reader is told so, not only that the list has it.
        if (QTest::qWaitFor([] { return cellFocusEvents().contains(QStringLiteral("Tiere")); }))
            seen << QStringLiteral("row 0 said");
        cellFocusEvents().clear();
        list.Button3->click();
    };
    // One script for each of the two openings.
    f.dialogs.dialogScripts = {look, look};
    cellFocusEvents().clear();

    for (int opening = 0; opening < 2; ++opening) {
        QTest::keyClick(focused(), Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(f.dialogs.unexpected, 0);
        // Cancelling puts the focus back on Edit2 within the main window.
        QCOMPARE(form.focusWidget(), form.Edit2);
        // Offscreen no window manager activates it again.
        form.activateWindow();
        QVERIFY(QTest::qWaitFor([&form] { return form.isActiveWindow(); }));
        QCOMPARE(focused(), form.Edit2);
    }
    // Both files of the training come up ticked, listed by file name.
    const QStringList once{"Dateien auswählen und bearbeiten", "x liste1.txt,x liste2.txt",
                           "row 0 focused", "row 0 said"};
    QCOMPARE(seen, once + once);
    // One dialog, kept for the next opening, a window of the main window.
    QCOMPARE(form.findChildren<TDateilisteForm *>().size(), 1);
    // Cancelling leaves the training's two files chosen.
    QCOMPARE(form.training().Dateien.size(), 2);
}

void TestDateiliste::deletingAChosenFileThenCancelling()
{
    HauptFixture f;
    QVERIFY(f.start({{QStringLiteral("Tiere"), QStringLiteral("Hund"), QStringLiteral("dog")},
                     {QStringLiteral("Farben"), QStringLiteral("rot"), QStringLiteral("red")}},
                    false));
    TForm1 &form = *f.form;
    // Yes answers the delete question that the script's Delete key raises.
    f.dialogs.answers = {MsgResult::Yes};
    f.dialogs.dialogScripts = {[](QDialog &dialog) {
        TDateilisteForm &list = dateiliste(dialog);
        // Row 0, liste1.txt, is current on opening, so Delete deletes it.
        QTest::keyClick(list.ListView1, Qt::Key_Delete);
        list.Button3->click();
    }};

    QTest::keyClick(focused(), Qt::Key_D, Qt::ControlModifier);

    QCOMPARE(f.dialogs.unexpected, 0);
    QCOMPARE(f.dialogs.texts(),
             QStringList{"Soll die Datei \"liste1.txt\" wirklich gelöscht werden?"});
    // Though the dialog was cancelled, the deleted file is no longer chosen, and only liste2.txt
    // remains.
    QCOMPARE(form.training().Dateien, QStringList{Dokumentendatenordner() + "liste2.txt"});
    QVERIFY(!QFileInfo::exists(Dokumentendatenordner() + "liste1.txt"));
}

void TestDateiliste::okStartsATrainingOrOnlyLoads_data()
{
    QTest::addColumn<bool>("fromTheMenu");
    QTest::newRow("Ctrl+D: a new training") << true;
    QTest::newRow("data folder switch: only loads") << false;
}

void TestDateiliste::okStartsATrainingOrOnlyLoads()
{
    QFETCH(bool, fromTheMenu);
    HauptFixture f;
    QVERIFY(f.start({{QStringLiteral("Tiere"), QStringLiteral("Hund"), QStringLiteral("dog")},
                     {QStringLiteral("Farben"), QStringLiteral("rot"), QStringLiteral("red"),
                      QStringLiteral("grün"), QStringLiteral("green")}},
                    false));
    TForm1 &form = *f.form;
    // Only the second file is chosen now.
    f.dialogs.dialogScripts = {[](QDialog &dialog) {
        TDateilisteForm &list = dateiliste(dialog);
        list.ListView1->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        list.Button1->click();
    }};

    // Both ways open the same dialog; only Ctrl+D starts a training afterwards.
    if (fromTheMenu)
        QTest::keyClick(focused(), Qt::Key_D, Qt::ControlModifier);
    else
        form.MenuEinstEigeneDateien->trigger();

    QCOMPARE(f.dialogs.unexpected, 0);
    QCOMPARE(form.training().Dateien, QStringList{Dokumentendatenordner() + "liste2.txt"});
    // The data are liste2's entries after its title line.
    QCOMPARE(form.training().Daten, (QStringList{"rot", "red", "grün", "green"}));
    QFile ini(Benutzerordner() + QStringLiteral("Filenames.ini"));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QString saved = QString::fromUtf8(ini.readAll());
    // The saved file list holds liste2.txt only.
    QVERIFY(saved.contains(QStringLiteral("Filename1=liste2.txt")));
    QVERIFY(!saved.contains(QStringLiteral("liste1.txt")));
    // A new training from Ctrl+D stands on its first question, with "rot" in Edit1. Loading alone
    // leaves the line at 0 and Edit1 empty.
    QCOMPARE(form.training().AktZeile(), fromTheMenu ? 1 : 0);
    QCOMPARE(form.Edit1->text(), fromTheMenu ? QStringLiteral("rot") : QString());
}

LW_FORMS_TEST_MAIN(TestDateiliste, oneScreen)

#include "tst_dateiliste.moc"
