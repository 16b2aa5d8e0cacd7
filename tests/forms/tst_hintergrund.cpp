// The background colour dialog: its list and what a screen reader finds in
// it, the colour number it holds, its layout from the font, and, opened from
// the main window, what each way of closing it leaves in the window and in
// the registry.

#include "FormsTestMain.h"
#include "HauptFixture.h"
#include "LearnerKeys.h"

#include "forms/Hintergrund.h"
#include "forms/Layout.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The settings key whose content is compared before and after the dialog closes.
const QString SettingsKey = QStringLiteral("\\Software\\Lernwendel");

// The dialog alone, as the main window makes it.
struct HintergrundFixture : FormFixture<THintergrundForm>
{
    // The dialog is built without a parent, using the shared button width and margin; start
    // succeeds only if the dialog is then shown and active.
    bool start()
    {
        create(nullptr, ButtonWidth, Margin);
        return showActive();
    }
};

// The main window with the dialog as the learner opens it from the menu;
// the script works the dialog once it has the keyboard.
struct OpenerFixture : HauptFixture
{
    // The script is queued before the menu command runs. It waits until the dialog is the active
    // window, then works it. An empty queue afterwards shows the command really opened the dialog
    // and ran the script; unexpected stays 0.
    void openColours(const std::function<void(THintergrundForm &)> &script)
    {
        dialogs.dialogScripts.append([script](QDialog &dialog) {
            QTRY_COMPARE(QApplication::activeWindow(), &dialog);
            script(static_cast<THintergrundForm &>(dialog));
        });
        form->MenuEinstHintergrund->trigger();
        QVERIFY(dialogs.dialogScripts.isEmpty());
        QCOMPARE(dialogs.unexpected, 0);
    }
};

QFont sansFont(int pixels)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    return font;
}

} // namespace

class TestHintergrund : public QObject
{
    Q_OBJECT

private slots:
    void listAndNamesForAScreenReader();
    void colourNumber_data();
    void colourNumber();
    void layoutFollowsTheFont_data();
    void layoutFollowsTheFont();
    void waysToClose_data();
    void waysToClose();
    void opensInTheCurrentFontAndColour();
};

void TestHintergrund::listAndNamesForAScreenReader()
{
    HintergrundFixture f;
    QVERIFY(f.start());
    THintergrundForm &form = *f.form;

    // Only the three named controls are checked; on failure, all faults are printed one per line.
    const QStringList faults = f.accessibilityFaults({"ListBox1", "Button1", "Button2"});
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QCOMPARE(form.windowTitle(), QStringLiteral("Schrifthintergrund wählen"));
    QCOMPARE(form.Button1->text(), QStringLiteral("O&K"));
    QCOMPARE(form.Button2->text(), QStringLiteral("&Abbrechen"));
    QVERIFY(form.Button1->isDefault());
    QStringList names;
    for (int row = 0; row < form.ListBox1->count(); ++row)
        names.append(form.ListBox1->item(row)->text());
    QStringList table;
    for (const BenannteFarbe &farbe : Hintergrundfarben())
        table.append(farbe.name);
    // The list holds the 19 names of Hintergrundfarben, in the table's order, and opens with the
    // focus.
    QCOMPARE(names.size(), 19);
    QCOMPARE(names, table);
    QCOMPARE(QApplication::focusWidget(), form.ListBox1);

    // New captions give the list its names anew, not twice.
    form.CaptionZuweisen(QStringLiteral("Farbe"), QStringLiteral("&Ja"), QStringLiteral("&Nein"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Farbe"));
    QCOMPARE(form.Button2->text(), QStringLiteral("&Nein"));
    QCOMPARE(form.ListBox1->count(), 19);
}

void TestHintergrund::colourNumber_data()
{
    QTest::addColumn<int>("nr");
    QTest::addColumn<int>("row");
    QTest::addColumn<QColor>("farbe");

    QTest::newRow("0 Schwarz") << 0 << 0 << QColor(0, 0, 0);
    QTest::newRow("1 Weiß") << 1 << 1 << QColor(255, 255, 255);
    QTest::newRow("5 Himmelblau") << 5 << 5 << QColor(166, 202, 240);
    QTest::newRow("18 Braun, the last row") << 18 << 18 << QColor(128, 0, 0);
    QTest::newRow("19 past the list gives Schwarz") << 19 << 0 << QColor(0, 0, 0);
    QTest::newRow("-1 gives Schwarz") << -1 << 0 << QColor(0, 0, 0);
}

void TestHintergrund::colourNumber()
{
    QFETCH(int, nr);
    QFETCH(int, row);
    QFETCH(QColor, farbe);
    THintergrundForm form(nullptr, ButtonWidth, Margin);
    // From another row first, so a number that changes nothing shows.
    form.setHintergrundNr(2);
    // Numbers outside 0 to 18 fall back to row 0; for example 19 and -1 both select black.
    form.setHintergrundNr(nr);
    QCOMPARE(form.HintergrundNr(), row);
    QCOMPARE(form.ListBox1->currentRow(), row);
    QVERIFY(form.ListBox1->currentItem()->isSelected());
    QCOMPARE(form.HintergrundFarbe(), farbe);
}

void TestHintergrund::layoutFollowsTheFont_data()
{
    QTest::addColumn<int>("pixels");
    QTest::newRow("13 px") << 13;
    QTest::newRow("24 px") << 24;
}

void TestHintergrund::layoutFollowsTheFont()
{
    QFETCH(int, pixels);
    HintergrundFixture f;
    f.create(nullptr, ButtonWidth, Margin);
    THintergrundForm &form = *f.form;
    const QFont font = sansFont(pixels);
    form.SchriftartZuweisen({font, QColor(255, 255, 0)}, QColor(0, 0, 0));
    QVERIFY(f.showActive());

    // Both buttons as wide as "Abbrechen" and two letters M and a blank.
    const int w = TextBreite(font, QStringLiteral("AbbrechenMM"));
    const int bh = SteuerelementHoehe(font, ControlKind::Button);
    QCOMPARE(form.Button1->geometry(), QRect(10, 10 + 20 * LineHeight(font) + 10, w, bh));
    QCOMPARE(form.Button2->geometry(), QRect(20 + w, form.Button1->y(), w, bh));
    QCOMPARE(form.ListBox1->geometry(), QRect(10, 10, w + 10 + w, 20 * LineHeight(font)));
    QCOMPARE(form.size(), QSize(10 + w + 10 + w + 10, form.Button1->y() + bh + 10));
    // The dialog is centred by DialogPosition within a 1000 by 700 area.
    QCOMPARE(form.pos(), DialogPosition(QSize(1000, 700), form.size()));

    // Another margin lays it out again at once.
    form.setRand(20);
    // With margin 20, the list moves to (20, 20), and Button2's x is 20 + w + 20.
    QCOMPARE(form.ListBox1->pos(), QPoint(20, 20));
    QCOMPARE(form.Button2->x(), 40 + w);
    QCOMPARE(form.width(), 20 + w + 20 + w + 20);
}

void TestHintergrund::waysToClose_data()
{
    QTest::addColumn<Closing>("closing");
    QTest::addColumn<int>("moves");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("O&K after two rows down") << Closing::OkClick << 2 << true;
    QTest::newRow("Enter after two rows down") << Closing::Enter << 2 << true;
    // The same colour again, applied and saved.
    QTest::newRow("O&K without a move") << Closing::OkClick << 0 << true;
    QTest::newRow("Abbrechen") << Closing::AbbrechenClick << 2 << false;
    QTest::newRow("Escape") << Closing::Escape << 2 << false;
    QTest::newRow("title bar") << Closing::TitleBar << 2 << false;
}

void TestHintergrund::waysToClose()
{
    QFETCH(Closing, closing);
    QFETCH(int, moves);
    QFETCH(bool, accepted);

    OpenerFixture f;
    QVERIFY(f.start({tiere}, false));
    TForm1 &form = *f.form;
    // The main window starts at colour 1, and the registry does not yet hold HintColor 1, so even
    // saving an unchanged colour shows up. Edit2 has the focus so its return can be checked.
    QCOMPARE(form.HintergrundNr(), 1);
    form.Edit2->setFocus();
    const QStringList storedBefore = f.registry.Content(SettingsKey);
    QVERIFY(!storedBefore.contains(QStringLiteral("HintColor:dword=1")));

    f.openColours([&](THintergrundForm &dialog) {
        QCOMPARE(QApplication::focusWidget(), dialog.ListBox1);
        // MerkItemIndex holds the row the dialog opened at.
        QCOMPARE(dialog.MerkItemIndex, 1);
        for (int i = 0; i < moves; ++i)
            press(Qt::Key_Down);
        QCOMPARE(dialog.HintergrundNr(), 1 + moves);
        closeDialog(closing, dialog, dialog.Button1, dialog.Button2);
    });

    // An accepted dialog keeps the row it was moved to; for example, two rows down and OK give 3.
    // Every refused dialog leaves 1.
    const int nr = accepted ? 1 + moves : 1;
    QCOMPARE(form.HintergrundNr(), nr);
    QCOMPARE(form.HintergrundForm->ListBox1->currentRow(), nr);
    QCOMPARE(Schrifthintergrund(), Hintergrundfarben()[std::size_t(nr)].farbe);
    // All three text fields take the new background.
    for (QWidget *field : {static_cast<QWidget *>(form.Edit1), static_cast<QWidget *>(form.Edit2),
                           static_cast<QWidget *>(form.RichEdit1)})
        QCOMPARE(field->palette().color(QPalette::Base), Schrifthintergrund());
    if (accepted)
        QVERIFY(
            f.registry.Content(SettingsKey).contains(QStringLiteral("HintColor:dword=%1").arg(nr)));
    else
        QCOMPARE(f.registry.Content(SettingsKey), storedBefore);
    QTRY_COMPARE(focused(), form.Edit2);
    // The background is shared beyond the fixture, so it is set back to row 1 for the following
    // rows.
    setSchrifthintergrund(Hintergrundfarben()[1].farbe);
}

void TestHintergrund::opensInTheCurrentFontAndColour()
{
    OpenerFixture f;
    QVERIFY(f.start({tiere}, false));
    TForm1 &form = *f.form;
    const FontWithColour before = Schriftart();
    // Row 2 is yellow, so the dialog must open on "Gelb".
    form.setHintergrundNr(2);
    int smallButtons = 0;
    f.openColours([&](THintergrundForm &dialog) {
        QCOMPARE(dialog.ListBox1->currentItem()->text(), QStringLiteral("Gelb"));
        QCOMPARE(dialog.ListBox1->palette().color(QPalette::Base), QColor(255, 255, 0));
        smallButtons = dialog.Button1->height();
        dialog.reject();
    });

    // A larger font: the dialog is larger the next time it opens.
    Schriftart() = {sansFont(40), QColor(0, 0, 128)};
    f.openColours([&](THintergrundForm &dialog) {
        QCOMPARE(dialog.ListBox1->font(), Schriftart().font);
        QCOMPARE(dialog.ListBox1->palette().color(QPalette::Text), QColor(0, 0, 128));
        QCOMPARE(dialog.Button1->height(),
                 SteuerelementHoehe(Schriftart().font, ControlKind::Button));
        QVERIFY(dialog.Button1->height() > smallButtons);
        dialog.reject();
    });
    // The shared font, colour and number are restored for the tests that follow.
    Schriftart() = before;
    form.setHintergrundNr(1);
}

LW_FORMS_TEST_MAIN(TestHintergrund, oneScreen)

#include "tst_hintergrund.moc"
