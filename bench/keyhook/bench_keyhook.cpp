// The braille keyboard's key handler as the program runs it: key events
// with scan codes sent through the application, taken by the Linux key
// source (an application event filter), dispatched by the hook object to the
// chord rules with the shipped table. Reports the cost per non-dot key event
// and per completed chord (two dots: four key events, the table lookup and
// the insertion call) beside its floor: the same events through an event
// filter that does nothing.

#include "access/BrailleKeyboard.h"
#include "platform/KeyboardHooks.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>

#include <cstdio>

namespace {

class CountingWindow : public BrailleKeyboardWindow
{
public:
    bool checked = false;
    long inserted = 0;
    bool BrailleKeyboardChecked() const override { return checked; }
    void SetBrailleKeyboardChecked(bool c) override { checked = c; }
    bool ChordsReachAnswer() const override { return true; }
    void BrailleZeichenEinfuegen(char16_t character) override { inserted += character != 0; }
};

class NothingFilter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *) override { return false; }
};

// Linux key codes + 8, as X11 gives them.
constexpr quint32 keyG = 34 + 8, keyF = 33 + 8, keyD = 32 + 8;

ulong now = 1;

void send(QObject &target, QEvent::Type type, quint32 nativeScanCode)
{
    QKeyEvent key(type, Qt::Key_unknown, Qt::NoModifier, nativeScanCode, 0, 0);
    key.setTimestamp(++now);
    QCoreApplication::sendEvent(&target, &key);
}

// Nanoseconds per round of events, over rounds rounds.
template<typename Round>
double perRound(long rounds, Round round)
{
    QElapsedTimer timer;
    timer.start();
    for (long i = 0; i < rounds; ++i)
        round();
    return double(timer.nsecsElapsed()) / double(rounds);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QObject target;
    const long rounds = 1000000;
    const auto nonDot = [&] {
        send(target, QEvent::KeyPress, keyG);
        send(target, QEvent::KeyRelease, keyG);
    };
    const auto chord = [&] {
        send(target, QEvent::KeyPress, keyF);
        send(target, QEvent::KeyPress, keyD);
        send(target, QEvent::KeyRelease, keyF);
        send(target, QEvent::KeyRelease, keyD);
    };

    NothingFilter nothing;
    app.installEventFilter(&nothing);
    const double floorNonDot = perRound(rounds, nonDot) / 2;
    const double floorChord = perRound(rounds, chord);
    app.removeEventFilter(&nothing);

    const auto hooks = KeyboardHooks::Create();
    CountingWindow window;
    BrailleKeyboard braille(window, *hooks);
    braille.BrlTab.Load(QStringLiteral(LW_TABLE));
    braille.setBrailleKeyboardS(true);
    const double hookNonDot = perRound(rounds, nonDot) / 2;
    const double hookChord = perRound(rounds, chord);

    std::printf("table lines: %lld, chords inserted: %ld\n",
                static_cast<long long>(braille.BrlTab.Lines().size()), window.inserted);
    std::printf("non-dot key event: %8.1f ns with the hook, %8.1f ns through a filter that does "
                "nothing: %6.1f ns the hook's own\n",
                hookNonDot, floorNonDot, hookNonDot - floorNonDot);
    std::printf("completed chord:   %8.1f ns with the hook, %8.1f ns through a filter that does "
                "nothing: %6.1f ns the hook's own\n",
                hookChord, floorChord, hookChord - floorChord);
    std::fflush(stdout);
    return 0;
}
