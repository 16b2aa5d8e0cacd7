// Every window at the font sizes learners with low vision choose, on a
// small and a large screen: each window stays on its screen and every
// control inside its window, with its whole caption. With LW_SCREENSHOTS set
// to a folder, each window is saved there as a picture to look at.

#include "FormsTestMain.h"
#include "HauptFixture.h"

#include "forms/Bearbeiten.h"
#include "forms/Dateiliste.h"
#include "forms/Hintergrund.h"
#include "forms/LargePrintStyle.h"
#include "forms/Layout.h"
#include "forms/Optionen.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyleOptionButton>

namespace {

// A small and a large screen, side by side.
const QByteArray twoScreens = R"({"windowFrameMargins": false, "screens": [
    {"name": "small", "x": 0, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
    {"name": "large", "x": 1280, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

enum class Window { Haupt, Optionen, Dateiliste, Bearbeiten, Hintergrund };

QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

bool isControl(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
        || qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QLabel *>(w)
        || qobject_cast<const QGroupBox *>(w) || qobject_cast<const QStatusBar *>(w);
}

// The scroll area whose scrolled part holds w, if any.
const QScrollArea *scrolledIn(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (const auto *area = qobject_cast<const QScrollArea *>(p))
            return area->widget() && area->widget()->isAncestorOf(w) ? area : nullptr;
    return nullptr;
}

QString nameOf(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

// What the learner would miss: the window off its screen's work area, a
// control outside its window, a caption cut off.
QStringList outOfSight(QWidget &window)
{
    QStringList faults;
    const QRect area = window.screen()->availableGeometry();
    const auto text = [](const QRect &r) {
        return QStringLiteral("%1x%2 at %3,%4")
            .arg(r.width())
            .arg(r.height())
            .arg(r.x())
            .arg(r.y());
    };
    if (!area.contains(window.frameGeometry()))
        faults.append(QStringLiteral("window %1 off the work area %2")
                          .arg(text(window.frameGeometry()), text(area)));
    for (QWidget *w : window.findChildren<QWidget *>()) {
        if (w->window() != &window || !w->isVisibleTo(&window) || !isControl(w)
            || qobject_cast<const QLabel *>(w->parentWidget()) || w->inherits("QStatusBar"))
            continue;
        // Inside a scroll area it is enough to lie in what the area scrolls.
        const QScrollArea *area = scrolledIn(w);
        QWidget *within = area ? area->widget() : &window;
        const QRect inWindow(w->mapTo(within, QPoint(0, 0)), w->size());
        if (!within->rect().contains(inWindow))
            faults.append(QStringLiteral("%1 outside the window").arg(nameOf(w)));
        // A push button's caption needs its text's width and the style's
        // margins; a check box or radio button its mark besides.
        const auto *button = qobject_cast<const QAbstractButton *>(w);
        const int needed = qobject_cast<const QPushButton *>(w)
            ? QFontMetrics(w->font()).horizontalAdvance(StripAmpersands(button->text())) + 8
            : w->sizeHint().width();
        if (button && !button->text().isEmpty() && needed > w->width())
            faults.append(QStringLiteral("%1 caption cut (%2 of %3 px)")
                              .arg(nameOf(w))
                              .arg(w->width())
                              .arg(needed));
    }
    return faults;
}

// Tab once round the window: each control the focus reaches is scrolled
// into sight, its left edge whole from top to bottom.
QStringList focusOutOfSight(QWidget &window)
{
    QStringList faults;
    if (!window.findChild<QScrollArea *>())
        return faults;
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return {QStringLiteral("window not active")};
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            return {QStringLiteral("no focus")};
        if (const QScrollArea *area = scrolledIn(focus)) {
            const QPoint topLeft = focus->mapTo(area->viewport(), QPoint(0, 0));
            if (!area->viewport()->rect().contains(topLeft)
                || !area->viewport()->rect().contains(topLeft + QPoint(0, focus->height() - 1)))
                faults.append(QStringLiteral("%1 focused out of sight").arg(nameOf(focus)));
        }
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return faults;
}

void saveScreenshot(QWidget &window, const QString &name)
{
    const QString folder = qEnvironmentVariable("LW_SCREENSHOTS");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        window.grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

} // namespace

Q_DECLARE_METATYPE(Window)

class TestLargePrint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyControlInSight_data();
    void everyControlInSight();
    void checkMarksFollowTheFont_data();
    void checkMarksFollowTheFont();
};

void TestLargePrint::initTestCase()
{
    // The program's own style, as the program's application sets it.
    QApplication::setStyle(new LargePrintStyle);
}

void TestLargePrint::everyControlInSight_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("points");

    const struct
    {
        const char *name;
        Window window;
    } windows[] = {{"main window", Window::Haupt},
                   {"options", Window::Optionen},
                   {"file selection", Window::Dateiliste},
                   {"editor", Window::Bearbeiten},
                   {"colour dialog", Window::Hintergrund}};
    for (const auto &w : windows)
        for (const char *screen : {"small", "large"})
            for (const int points : {8, 13, 20, 36, 48, 72})
                QTest::addRow("%s, %s screen, %d pt", w.name, screen, points)
                    << w.window << screen << points;
}

void TestLargePrint::everyControlInSight()
{
    QFETCH(Window, window);
    QFETCH(QString, screen);
    QFETCH(int, points);
    QScreen *on = screenNamed(screen);
    QVERIFY(on);
    const FontWithColour before = Schriftart();
    const QColor background = Schrifthintergrund();
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(points);
    font.setUnderline(true);
    Schriftart() = {font, QColor(255, 255, 0)};
    setSchrifthintergrund(QColor(0, 0, 0));

    QStringList faults;
    const QString shot = QStringLiteral("%1-%2-%3pt")
                             .arg(QString::fromLatin1(QTest::currentDataTag()).section(u',', 0, 0))
                             .arg(screen)
                             .arg(points)
                             .replace(u' ', u'_');
    const auto look = [&](QWidget &w) {
        w.move(on->geometry().topLeft());
        w.setScreen(on);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        saveScreenshot(w, shot);
        faults = outOfSight(w) + focusOutOfSight(w);
    };
    TrainingSettings settings;
    RecordingScreenReader screenReader;
    ScriptedDialogs dialogs;
    RecordingExternalPrograms programs;
    switch (window) {
    case Window::Haupt: {
        HauptFixture f;
        f.registry.Put(QStringLiteral("\\Software\\Lernwendel"),
                       {QStringLiteral("FontSize:dword=%1").arg(points),
                        QStringLiteral("FontColor:dword=65535"),
                        QStringLiteral("FontStyle:dword=4"), QStringLiteral("HintColor:dword=0")});
        QVERIFY(
            f.start({{QStringLiteral("Titel"), QStringLiteral("a"), QStringLiteral("b")}}, true));
        f.form->setScreen(on);
        QTRY_COMPARE(f.form->frameGeometry(), on->availableGeometry());
        faults = outOfSight(*f.form);
        saveScreenshot(*f.form, shot);
        break;
    }
    case Window::Optionen: {
        TOptForm form(settings, screenReader);
        form.SchriftartZuweisen();
        look(form);
        break;
    }
    case Window::Dateiliste: {
        TDateilisteForm form(
            dialogs, programs,
            [](const QString &, const QString &, const QString &) { return false; });
        form.SchriftartZuweisen();
        look(form);
        break;
    }
    case Window::Bearbeiten: {
        TBearbeitenForm form(dialogs, screenReader);
        form.SchriftartZuweisen();
        look(form);
        break;
    }
    case Window::Hintergrund: {
        THintergrundForm form(nullptr, ButtonWidth, Margin);
        form.SchriftartZuweisen(Schriftart(), Schrifthintergrund());
        look(form);
        break;
    }
    }
    Schriftart() = before;
    setSchrifthintergrund(background);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestLargePrint::checkMarksFollowTheFont_data()
{
    QTest::addColumn<bool>("radio");
    QTest::addColumn<int>("points");
    for (const int points : {13, 36, 72}) {
        QTest::addRow("check box, %d pt", points) << false << points;
        QTest::addRow("radio button, %d pt", points) << true << points;
    }
}

// The mark grows with the text, and an empty mark shows its outline in the
// text colour on a background of the same darkness as the style's outline.
void TestLargePrint::checkMarksFollowTheFont()
{
    QFETCH(bool, radio);
    QFETCH(int, points);
    QWidget form;
    std::unique_ptr<QAbstractButton> box;
    if (radio)
        box = std::make_unique<QRadioButton>(QStringLiteral("Lernen"), &form);
    else
        box = std::make_unique<QCheckBox>(QStringLiteral("Sounds verwenden"), &form);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(points);
    // Yellow on black, as the font and colour rule gives them.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, Qt::yellow);
    box->setPalette(palette);
    box->setFont(font);
    box->setAutoFillBackground(true);
    box->resize(box->sizeHint());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QStyleOptionButton option;
    option.initFrom(box.get());
    const QRect mark = box->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, box.get());
    QVERIFY2(mark.height() >= QFontMetrics(font).height() * 2 / 3 - 1,
             qPrintable(QStringLiteral("mark %1 px").arg(mark.height())));
    // The outline, at the middle of the mark's left edge, is not black.
    const QImage image = box->grab().toImage();
    bool outlined = false;
    for (int x = mark.left(); x <= mark.left() + 2; ++x)
        outlined = outlined || image.pixelColor(x, mark.center().y()).value() > 100;
    QVERIFY(outlined);
}

LW_FORMS_TEST_MAIN(TestLargePrint, twoScreens)

#include "tst_largeprint.moc"
