// The main window's layout: it covers the work area of its screen whatever
// is asked of it, and places its controls from their fonts.

#include "FormsTestMain.h"
#include "HauptFixture.h"

#include "forms/Layout.h"
#include "forms/SharedFont.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

namespace {

// Two screens side by side, one pixel different in width.
const QByteArray twoScreens = R"({"windowFrameMargins": false, "screens": [
    {"name": "A", "x": 0, "y": 0, "width": 1000, "height": 700, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
    {"name": "B", "x": 1000, "y": 0, "width": 1001, "height": 650, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

// Null when no screen has that name; callers check the result with QVERIFY.
QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

// The four buttons' left edges in order, for comparing with one list.
QList<int> buttonLefts(const TForm1 &form)
{
    return {form.Button1->x(), form.Button2->x(), form.Button3->x(), form.Button4->x()};
}

const QStringList vokabeln{QStringLiteral("Titel"), QStringLiteral("a"), QStringLiteral("b")};

} // namespace

class TestHauptLayout : public QObject
{
    Q_OBJECT

private slots:
    void controlsFollowTheClientWidth();
    void windowAlwaysCoversTheWorkArea();
    void fontDialogConfirmedGivesEveryControlTheFont();
    void fontDialogCancelledChangesNothing();
};

// On screen A, 1000 pixels wide, checks margins of 10 pixels and the button formula, then on
// screen B where the extra pixel goes.
void TestHauptLayout::controlsFollowTheClientWidth()
{
    HauptFixture f;
    // A font whose captions fit the 125 pixels of the formula.
    f.registry.Put(QStringLiteral("\\Software\\Lernwendel"), {QStringLiteral("FontSize:dword=10")});
    // The registry value is put before start, so the window is built with that font size.
    QVERIFY(f.start({vokabeln}, true));
    TForm1 &form = *f.form;
    QCOMPARE(form.screen()->name(), QStringLiteral("A"));
    // The screen set-up turns window frame margins off, so the window takes the full 1000 pixels.
    QCOMPARE(form.width(), 1000);

    // (1000 - 4 x 125) div 5 = 100 before, between and after the buttons.
    QCOMPARE(buttonLefts(form), (QList<int>{100, 325, 550, 775}));
    for (QPushButton *button : {form.Button1, form.Button2, form.Button3, form.Button4}) {
        // Each button is 125 wide, its height follows its own font, and its top lies 10 pixels
        // below the log; QRect::bottom() is the last row inside, so plus 1 is the first row under
        // it.
        QCOMPARE(button->width(), 125);
        QCOMPARE(button->height(), SteuerelementHoehe(button->font(), ControlKind::Button));
        QCOMPARE(button->y(), form.RichEdit1->geometry().bottom() + 1 + 10);
    }
    // Panel 2 starts where panel 1 ends, and together they fill the 1000 pixels.
    QCOMPARE(form.StatusPanel1->width(), 250);
    QCOMPARE(form.StatusPanel2->width(), 750);
    QCOMPARE(form.StatusPanel2->x(), 250);
    QCOMPARE(form.StatusBar1->height(),
             SteuerelementHoehe(form.StatusBar1->font(), ControlKind::StatusBar));

    // 980 is 1000 less a 10 pixel margin on each side; Edit2 sits 10 below Edit1, which starts 10
    // down, hence Edit1's height plus 20; the log is ten Edit1 heights tall.
    QCOMPARE(form.Edit1->geometry(), QRect(10, 10, 980, form.Edit1->sizeHint().height()));
    QCOMPARE(form.Edit2->geometry(),
             QRect(10, form.Edit1->height() + 20, 980, form.Edit2->sizeHint().height()));
    QCOMPARE(
        form.RichEdit1->geometry(),
        QRect(10, form.Edit2->y() + form.Edit2->height() + 10, 980, 10 * form.Edit1->height()));

    // On the 1001 pixels wide screen the gap stays 100, the second panel
    // takes the extra pixel.
    QScreen *b = screenNamed(QStringLiteral("B"));
    QVERIFY(b);
    // setScreen moves the window; QTRY_COMPARE processes events until the new width arrives or its
    // timeout passes.
    form.setScreen(b);
    QTRY_COMPARE(form.width(), 1001);
    QCOMPARE(buttonLefts(form), (QList<int>{100, 325, 550, 775}));
    QCOMPARE(form.StatusPanel1->width(), 250);
    QCOMPARE(form.StatusPanel2->width(), 751);
}

void TestHauptLayout::windowAlwaysCoversTheWorkArea()
{
    HauptFixture f;
    QVERIFY(f.start({vokabeln}, true));
    TForm1 &form = *f.form;
    // availableGeometry is the screen's work area, and the window frame must match it exactly.
    const QRect a = form.screen()->availableGeometry();
    QCOMPARE(form.frameGeometry(), a);

    // Neither a learner nor the program gives it another size or place.
    form.resize(400, 300);
    QCOMPARE(form.frameGeometry(), a);
    // A move with a new size may settle only after events are processed, hence QTRY_COMPARE.
    form.setGeometry(20, 30, 500, 400);
    QTRY_COMPARE(form.frameGeometry(), a);
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(form.minimumSize(), form.maximumSize());

    QScreen *b = screenNamed(QStringLiteral("B"));
    QVERIFY(b);
    form.setScreen(b);
    // Moved to screen B, the window covers B's work area instead.
    QTRY_COMPARE(form.frameGeometry(), b->availableGeometry());
}

// The fixture's font dialog answers with a big bold, underlined, struck-out serif font in yellow;
// every text control, the buttons and the stored settings are checked, then a restart over those
// settings.
void TestHauptLayout::fontDialogConfirmedGivesEveryControlTheFont()
{
    HauptFixture f;
    QVERIFY(f.start({vokabeln}, false));
    TForm1 &form = *f.form;
    form.Edit2->setFocus();
    // Taken before the change to show that the buttons grow with the font.
    const int buttonHeight = form.Button1->height();

    // Schriftart() is shared by every window and test, so its value is kept and restored at the
    // end.
    const FontWithColour before = Schriftart();
    QFont big(QStringLiteral("Liberation Serif"));
    big.setPointSize(36);
    big.setBold(true);
    big.setUnderline(true);
    big.setStrikeOut(true);
    const QColor gelb(255, 255, 0);
    f.dialogs.fontAnswer = FontWithColour{big, gelb};
    form.MenuEinstSchriftClick();

    QCOMPARE(f.dialogs.fontDialogs, 1);
    QCOMPARE(Schriftart().font, big);
    QCOMPARE(Schriftart().colour, gelb);
    for (QWidget *text :
         {static_cast<QWidget *>(form.Edit1), static_cast<QWidget *>(form.Edit2),
          static_cast<QWidget *>(form.RichEdit1), static_cast<QWidget *>(form.StatusBar1)}) {
        QCOMPARE(text->font(), big);
        // Text controls take the chosen colour on the background from Schrifthintergrund().
        QCOMPARE(text->palette().color(QPalette::Base), Schrifthintergrund());
        QCOMPARE(text->palette().color(QPalette::Text), gelb);
    }
    // Buttons keep the application's button text colour; only their font and size change.
    const QColor buttonText =
        QApplication::palette(form.Button1).color(QPalette::Active, QPalette::ButtonText);
    for (QPushButton *button : {form.Button1, form.Button2, form.Button3, form.Button4}) {
        QCOMPARE(button->font(), big);
        QCOMPARE(button->palette().color(QPalette::Active, QPalette::ButtonText), buttonText);
        QCOMPARE(button->height(), SteuerelementHoehe(big, ControlKind::Button));
        // Whole inside the window, in rows below the log where one row
        // cannot hold them all.
        QVERIFY(button->y() >= form.RichEdit1->geometry().bottom() + 1 + 10);
        QVERIFY(form.centralWidget()->rect().contains(button->geometry()));
    }
    // The first row of buttons starts right under the log.
    QCOMPARE(form.Button1->y(), form.RichEdit1->geometry().bottom() + 1 + 10);
    QVERIFY(form.Button1->height() > buttonHeight);
    QCOMPARE(form.Edit2->height(), form.Edit2->sizeHint().height());
    // The focus returns to where it was before the dialog.
    QCOMPARE(QApplication::focusWidget(), form.Edit2);

    // Saved, and back after a restart: a new window over the same settings.
    const QStringList stored = f.registry.Content(QStringLiteral("\\Software\\Lernwendel"));
    // The first window is destroyed and the shared font reset before the restart, so the font the
    // new window shows can only come from the stored settings.
    f.form.reset();
    Schriftart() = before;
    HauptFixture restarted;
    restarted.registry.Put(QStringLiteral("\\Software\\Lernwendel"), stored);
    QVERIFY(restarted.start({vokabeln}, false));
    QCOMPARE(Schriftart().font.family(), big.family());
    QCOMPARE(Schriftart().font.pointSize(), 36);
    QVERIFY(Schriftart().font.bold() && Schriftart().font.underline()
            && Schriftart().font.strikeOut() && !Schriftart().font.italic());
    QCOMPARE(Schriftart().colour, gelb);
    QCOMPARE(restarted.form->Edit2->palette().color(QPalette::Text), gelb);
    QVERIFY(restarted.form->Edit2->font().underline());
    // Restores the shared font for later tests.
    restarted.form.reset();
    Schriftart() = before;
}

void TestHauptLayout::fontDialogCancelledChangesNothing()
{
    HauptFixture f;
    QVERIFY(f.start({vokabeln}, false));
    TForm1 &form = *f.form;
    form.RichEdit1->setFocus();
    const QFont before = Schriftart().font;
    const QColor colourBefore = Schriftart().colour;
    const QFont buttonFont = form.Button1->font();
    const QStringList stored = f.registry.Content(QStringLiteral("\\Software\\Lernwendel"));

    // An empty answer makes the fixture's font dialog report a cancel.
    f.dialogs.fontAnswer.reset();
    form.MenuEinstSchriftClick();

    QCOMPARE(f.dialogs.fontDialogs, 1);
    QCOMPARE(Schriftart().font, before);
    QCOMPARE(Schriftart().colour, colourBefore);
    QCOMPARE(form.Button1->font(), buttonFont);
    // Nothing is written to the settings either.
    QCOMPARE(f.registry.Content(QStringLiteral("\\Software\\Lernwendel")), stored);
    // The focus returns to the log, where it was before the dialog.
    QCOMPARE(QApplication::focusWidget(), form.RichEdit1);
}

// Runs on the two-screen set-up above, so screen B is there to move to.
LW_FORMS_TEST_MAIN(TestHauptLayout, twoScreens)

#include "tst_haupt_layout.moc"
