// Keys and clicks that come while the program waits: nothing acts during the
// wait, everything is delivered afterwards, in order, to where it goes then.

#include "forms/HeldInput.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// The three kinds of input a test row sends; send and acted each switch on it, so a new kind needs
// a case in both.
enum class Input { Typing, Shortcut, Click };

// A window with a field that has the keyboard, a button and a Ctrl+S command.
struct Window : QWidget
{
    // The Ctrl+S action sits on the window itself, so it fires whichever child has the focus. Each
    // save and each click only counts up, which lets acted tell one delivery from none.
    Window()
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(field);
        layout->addWidget(button);
        auto *save = new QAction(this);
        save->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
        addAction(save);
        connect(save, &QAction::triggered, this, [this] { ++saves; });
        connect(button, &QPushButton::clicked, this, [this] { ++clicks; });
    }

    // As the window system reports them: to the window, not the control.
    void send(Input input)
    {
        // Keys and clicks go to the QWindow handle, so they pass through the application's event
        // handling as input from the system would, rather than straight to a widget.
        QWindow *window = windowHandle();
        switch (input) {
        case Input::Typing:
            QTest::keyClick(window, 'a');
            QTest::keyClick(window, 'b');
            break;
        case Input::Shortcut:
            QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
            break;
        case Input::Click:
            // The button's centre is mapped into the window's coordinates because the click is
            // addressed to the window, not the button.
            QTest::mouseClick(window, Qt::LeftButton, {},
                              button->mapTo(this, button->rect().center()));
            break;
        }
    }

    // True only for exactly one effect. A second save or click, or text other than "ab", counts as
    // not acted, so input delivered twice also fails. The last return is reached only for a value
    // outside the enum.
    bool acted(Input input) const
    {
        switch (input) {
        case Input::Typing:
            return field->text() == QStringLiteral("ab");
        case Input::Shortcut:
            return saves == 1;
        case Input::Click:
            return clicks == 1;
        }
        return false;
    }

    QLineEdit *field = new QLineEdit(this);
    QPushButton *button = new QPushButton(QStringLiteral("&Weiter"), this);
    int saves = 0;
    int clicks = 0;
};

} // namespace

class TestHeldInput : public QObject
{
    Q_OBJECT

private slots:
    void inputWaitsAndThenActs_data();
    void inputWaitsAndThenActs();
    void keysGoToTheBoxThatOpenedAndClicksBehindItAreDropped();
    void aWaitEndsWhenItsConditionComesTrue_data();
    void aWaitEndsWhenItsConditionComesTrue();

private:
    // The field takes the focus before the wait for activation, so typed keys have a target from
    // the first key on.
    void show(Window &window)
    {
        window.show();
        window.activateWindow();
        window.field->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
};

void TestHeldInput::inputWaitsAndThenActs_data()
{
    QTest::addColumn<Input>("input");
    QTest::newRow("typing into a field") << Input::Typing;
    QTest::newRow("a shortcut") << Input::Shortcut;
    QTest::newRow("a click on a button") << Input::Click;
}

void TestHeldInput::inputWaitsAndThenActs()
{
    QFETCH(Input, input);
    Window window;
    show(window);
    // The input is sent 20 ms in, inside a 150 ms wait whose condition never comes true. The
    // QVERIFY right after the wait shows nothing acted during it, and QTRY_VERIFY then polls until
    // the held input has acted.
    QTimer::singleShot(20, this, [&] { window.send(input); });
    HeldInput::waitUntil([] { return false; }, 150);
    QVERIFY(!window.acted(input));
    QTRY_VERIFY(window.acted(input));
}

void TestHeldInput::keysGoToTheBoxThatOpenedAndClicksBehindItAreDropped()
{
    Window window;
    show(window);
    // A click and then Return both arrive during the wait. The message box opens only afterwards,
    // so the held Return must reach the box and accept it, while the held click must not reach the
    // button behind it.
    QTimer::singleShot(20, this, [&] {
        window.send(Input::Click);
        QTest::keyClick(window.windowHandle(), Qt::Key_Return);
    });
    HeldInput::waitUntil([] { return false; }, 150);
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"),
                    QStringLiteral("gespeichert"), QMessageBox::Ok, &window);
    // If the Return never reaches the box, the safety timer rejects it after 3 s, so exec returns
    // something other than Ok and the test fails instead of hanging.
    QTimer safety;
    connect(&safety, &QTimer::timeout, &box, &QMessageBox::reject);
    safety.start(3000);
    QCOMPARE(box.exec(), int(QMessageBox::Ok));
    QCOMPARE(window.clicks, 0);
    QCOMPARE(window.field->text(), QString());
}

void TestHeldInput::aWaitEndsWhenItsConditionComesTrue_data()
{
    // A row ends either through a flag that the cue timer sets and waitUntil polls, or through
    // waitFor on that timer's timeout signal. A value of -1 never starts the cue.
    QTest::addColumn<bool>("bySignal");
    QTest::addColumn<int>("comesTrueAfter"); // ms; -1: never
    QTest::newRow("condition") << false << 50;
    QTest::newRow("signal") << true << 50;
    QTest::newRow("condition never true") << false << -1;
    QTest::newRow("signal never sent") << true << -1;
}

void TestHeldInput::aWaitEndsWhenItsConditionComesTrue()
{
    QFETCH(bool, bySignal);
    QFETCH(int, comesTrueAfter);
    // A wait that succeeds must return before the bound, and a wait that fails must return no
    // earlier. For example, a cue at 50 ms gives done true after about 50 ms, while -1 gives false
    // after at least 400 ms.
    const int bound = 400;
    QTimer cue;
    cue.setSingleShot(true);
    bool ended = false;
    connect(&cue, &QTimer::timeout, this, [&] { ended = true; });
    if (comesTrueAfter >= 0)
        cue.start(comesTrueAfter);
    QElapsedTimer clock;
    clock.start();
    const bool done = bySignal ? HeldInput::waitFor(&cue, &QTimer::timeout, bound)
                               : HeldInput::waitUntil([&] { return ended; }, bound);
    QCOMPARE(done, comesTrueAfter >= 0);
    if (done)
        QVERIFY(clock.elapsed() < bound);
    else
        QVERIFY(clock.elapsed() >= bound);
}

QTEST_MAIN(TestHeldInput)
#include "tst_heldinput.moc"
