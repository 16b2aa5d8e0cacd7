// The font and colour rule every window applies: which controls take the
// background colour and the whole font, which only the font, and which
// stay as they are.

#include "forms/FontAndColour.h"
#include "forms/SharedFont.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// Tests ApplyFontAndColour on a form that makeForm builds fresh for each test row. The form holds
// one control of each kind, some nested in others, and an owned dialog. Each data row pairs a
// ColourKinds set with a control's object name and the expected Takes outcome: the whole font with
// text and background colours, only the font's family, size and italic for push buttons, or no
// change at all. After one call, each test compares the control's font and palette with what they
// were before, and the form's own palette must stay as it was. Two further tests check the
// fallback for an invalid font colour and the pixels the style actually paints.
enum class Takes { WholeFont, ButtonFont, Nothing };

// Leaves out ColourKind::RadioGroup, which is why the radio rows expect Nothing under this set.
const ColourKinds mainWindowKinds = ColourKind::Label | ColourKind::StatusBar | ColourKind::Edit
    | ColourKind::ListView | ColourKind::ListBox | ColourKind::CheckBox | ColourKind::RichText;
// Against this narrower set, controls of other kinds, such as the plain text edit or the status
// bar, must keep their font and palette.
const ColourKinds fieldsOnly = ColourKind::Label | ColourKind::Edit;

// One control of every kind, some of them inside others, as in a dialog.
std::unique_ptr<QWidget> makeForm()
{
    auto form = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(form.get());
    // Names each control so the tests can find it with findChild, then returns it as a QWidget,
    // hence the static_casts where a caller needs the concrete type.
    const auto add = [&](QWidget *control, const char *name) {
        control->setObjectName(QLatin1String(name));
        layout->addWidget(control);
        return control;
    };
    add(new QLabel(QStringLiteral("&Titel:")), "Label1");
    add(new QLineEdit, "Edit1");
    add(new QPlainTextEdit, "RichEdit1");
    auto *statusBar = static_cast<QStatusBar *>(add(new QStatusBar, "StatusBar1"));
    // Parented to the status bar rather than to the layout, so it sits one level deeper than the
    // other controls.
    auto *panel = new QLabel(statusBar);
    panel->setObjectName(QStringLiteral("StatusPanel1"));
    add(new QTreeWidget, "ListView1");
    add(new QListWidget, "ListBox1");
    add(new QCheckBox(QStringLiteral("&Zufall")), "CheckBox1");
    auto *group =
        static_cast<QGroupBox *>(add(new QGroupBox(QStringLiteral("Abfrage")), "RadioGroup1"));
    // Lives inside the group box with a layout of its own, so it is only reached by walking the
    // group's children.
    auto *radio = new QRadioButton(QStringLiteral("A-B"), group);
    radio->setObjectName(QStringLiteral("RadioButton1"));
    (new QVBoxLayout(group))->addWidget(radio);
    add(new QPushButton(QStringLiteral("O&K")), "Button1");
    auto *box = static_cast<QDialogButtonBox *>(add(new QDialogButtonBox, "ButtonBox"));
    // The box creates this button, so it can only be named after addButton returns it.
    box->addButton(QStringLiteral("&Abbrechen"), QDialogButtonBox::RejectRole)
        ->setObjectName("Button2");
    add(new QMenuBar, "MainMenu1");
    add(new QWidget, "Panel1");
    // A dialog the form owns is a window of its own.
    auto *owned = new QDialog(form.get());
    (new QLineEdit(owned))->setObjectName(QStringLiteral("OwnedEdit"));
    return form;
}

// Family, a 27-pixel size and italic all differ from the default font, so a comparison after the
// call can tell which parts were applied.
FontWithColour bigFont(const QColor &colour)
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(27);
    font.setItalic(true);
    return {font, colour};
}

} // namespace

// Needed so that QTest::addColumn and QFETCH can carry Takes as a data column.
Q_DECLARE_METATYPE(Takes)

class TestFontAndColour : public QObject
{
    Q_OBJECT

private slots:
    void controlsTakeWhatTheirKindTakes_data();
    void controlsTakeWhatTheirKindTakes();
    void noFontColourGivesTheSystemTextColour();
    void paintedColours_data();
    void paintedColours();
};

void TestFontAndColour::controlsTakeWhatTheirKindTakes_data()
{
    QTest::addColumn<ColourKinds>("kinds");
    QTest::addColumn<QString>("control");
    QTest::addColumn<Takes>("takes");

    // Each entry gives the outcome under both kind sets, so the loop makes two test rows per
    // control.
    const struct
    {
        const char *control;
        Takes inMainWindow;
        Takes withFieldsOnly;
    } rows[] = {
        {"Label1", Takes::WholeFont, Takes::WholeFont},
        {"Edit1", Takes::WholeFont, Takes::WholeFont},
        {"RichEdit1", Takes::WholeFont, Takes::Nothing},
        {"StatusBar1", Takes::WholeFont, Takes::Nothing},
        // A label is a label wherever it lies.
        {"StatusPanel1", Takes::WholeFont, Takes::WholeFont},
        {"ListView1", Takes::WholeFont, Takes::Nothing},
        {"ListBox1", Takes::WholeFont, Takes::Nothing},
        {"CheckBox1", Takes::WholeFont, Takes::Nothing},
        // The main window has no radio groups among its kinds.
        {"RadioGroup1", Takes::Nothing, Takes::Nothing},
        {"RadioButton1", Takes::Nothing, Takes::Nothing},
        {"Button1", Takes::ButtonFont, Takes::ButtonFont},
        {"Button2", Takes::ButtonFont, Takes::ButtonFont},
        {"MainMenu1", Takes::Nothing, Takes::Nothing},
        {"Panel1", Takes::Nothing, Takes::Nothing},
        {"OwnedEdit", Takes::Nothing, Takes::Nothing},
    };
    for (const auto &row : rows) {
        // For example, "main window: Edit1" expects WholeFont, and the next row, "fields only:
        // Edit1", also expects WholeFont.
        QTest::addRow("main window: %s", row.control)
            << mainWindowKinds << row.control << row.inMainWindow;
        QTest::addRow("fields only: %s", row.control)
            << fieldsOnly << row.control << row.withFieldsOnly;
    }
    // A third set holding only radio groups, tried on just the two radio controls.
    const ColourKinds groups = ColourKind::RadioGroup;
    QTest::newRow("radio groups: RadioGroup1") << groups << "RadioGroup1" << Takes::WholeFont;
    // Its radio buttons take what the group takes.
    QTest::newRow("radio groups: RadioButton1") << groups << "RadioButton1" << Takes::WholeFont;
}

void TestFontAndColour::controlsTakeWhatTheirKindTakes()
{
    QFETCH(ColourKinds, kinds);
    QFETCH(QString, control);
    QFETCH(Takes, takes);
    const std::unique_ptr<QWidget> form = makeForm();
    auto *widget = form->findChild<QWidget *>(control);
    QVERIFY(widget);
    // Captured before the call so the Nothing and ButtonFont cases can prove the call left these
    // values unchanged.
    const QFont fontBefore = widget->font();
    const QPalette paletteBefore = widget->palette();
    const QPalette formBefore = form->palette();
    const QColor background(166, 202, 240);
    const FontWithColour font = bigFont(QColor(128, 0, 0));

    ApplyFontAndColour(*form, kinds, font, background);

    // The call may change the controls but never the palette of the form itself.
    QCOMPARE(form->palette(), formBefore);
    switch (takes) {
    case Takes::WholeFont:
        // Base and Text cover input fields, while Window and WindowText cover labels and frames,
        // so all four are checked.
        QCOMPARE(widget->font(), font.font);
        QCOMPARE(widget->palette().color(QPalette::Base), background);
        QCOMPARE(widget->palette().color(QPalette::Window), background);
        QCOMPARE(widget->palette().color(QPalette::Text), font.colour);
        QCOMPARE(widget->palette().color(QPalette::WindowText), font.colour);
        break;
    case Takes::ButtonFont:
        // Buttons are compared only on family, pixel size and italic, and their palette must be
        // exactly as before, so they get no colour.
        QCOMPARE(widget->font().family(), font.font.family());
        QCOMPARE(widget->font().pixelSize(), font.font.pixelSize());
        QCOMPARE(widget->font().italic(), true);
        QCOMPARE(widget->palette(), paletteBefore);
        break;
    case Takes::Nothing:
        QCOMPARE(widget->font(), fontBefore);
        QCOMPARE(widget->palette(), paletteBefore);
        break;
    }
}

void TestFontAndColour::noFontColourGivesTheSystemTextColour()
{
    const std::unique_ptr<QWidget> form = makeForm();
    auto *edit = form->findChild<QLineEdit *>(QStringLiteral("Edit1"));
    // Taken before the call: the palette the application gives this widget's class.
    const QColor systemText = QApplication::palette(edit).color(QPalette::Text);
    // QColor() is invalid, which means no font colour was given, while the black background is
    // valid.
    ApplyFontAndColour(*form, fieldsOnly, bigFont(QColor()), QColor(0, 0, 0));
    QCOMPARE(edit->palette().color(QPalette::Text), systemText);
    QCOMPARE(edit->palette().color(QPalette::Base), QColor(0, 0, 0));
}

void TestFontAndColour::paintedColours_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("background");

    // Three backgrounds applied to six controls give eighteen rows.
    const QColor gelb(255, 255, 0), schwarz(0, 0, 0), marineblau(0, 0, 128);
    for (const char *control :
         {"Edit1", "RichEdit1", "ListBox1", "ListView1", "Label1", "CheckBox1"}) {
        QTest::addRow("%s on Gelb", control) << control << gelb;
        QTest::addRow("%s on Schwarz", control) << control << schwarz;
        QTest::addRow("%s on Marineblau", control) << control << marineblau;
    }
}

// What the platform's style paints, not only what the palette says: inside
// the control, and the buttons as they were.
void TestFontAndColour::paintedColours()
{
    QFETCH(QString, control);
    QFETCH(QColor, background);
    const std::unique_ptr<QWidget> form = makeForm();
    // The form is shown and exposed first so that grab paints through the platform style; the size
    // leaves room for every control.
    form->resize(600, 900);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    auto *widget = form->findChild<QWidget *>(control);
    auto *button = form->findChild<QPushButton *>(QStringLiteral("Button1"));
    // The middle of the empty control: inside its frame, away from the
    // focus frame, a list's header and a label's text.
    const auto pixelInside = [](QWidget *w) {
        // Renders the widget alone and reads the pixel at half its width and half its height.
        return w->grab().toImage().pixelColor(w->width() / 2, w->height() / 2);
    };
    const QColor buttonBefore = pixelInside(button);
    // If the control were already painted in this colour, the later comparison would pass even if
    // the call did nothing.
    QVERIFY(pixelInside(widget) != background);

    // mainWindowKinds covers the kind of every control in the data list.
    ApplyFontAndColour(*form, mainWindowKinds, bigFont(QColor(0, 0, 0)), background);

    QCOMPARE(pixelInside(widget), background);
    QCOMPARE(pixelInside(button), buttonBefore);
}

// QTEST_MAIN creates the application and runs each private slot; the moc include is needed because
// the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestFontAndColour)
#include "tst_fontandcolour.moc"
