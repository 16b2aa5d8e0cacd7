#include "forms/HeldInput.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <deque>
#include <memory>
#include <utility>

namespace {

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

// True when window may take clicks while modal is open: it is modal itself,
// or inside it, or one of its popups.
bool belongsTo(const QWindow *window, const QWindow *modal)
{
    while (window && window != modal)
        window = window->parent() ? window->parent() : window->transientParent();
    return window == modal;
}

// Where a held key goes now: an open menu, else the newest modal window even
// before the window system has given it the keyboard, else the window that
// has the keyboard.
QWindow *keyTarget()
{
    QWidget *widget = QApplication::activePopupWidget();
    if (!widget)
        widget = QApplication::activeModalWidget();
    if (widget && widget->windowHandle() && widget->isVisible())
        return widget->windowHandle();
    return QGuiApplication::focusWindow();
}

// The program's held input, and the filter that holds it. The filter sits on
// the windows themselves, so application event filters see every event first.
class InputQueue : public QObject
{
public:
    static InputQueue &instance()
    {
        static QPointer<InputQueue> queue;
        if (!queue)
            queue = new InputQueue(qApp);
        return *queue;
    }

    void begin()
    {
        if (m_waits++ > 0)
            return;
        for (QWindow *window : QGuiApplication::allWindows()) {
            window->installEventFilter(this);
            m_watched.push_back(window);
        }
    }

    bool delivers(const QEvent *event) const { return event && event == m_delivering; }

    void end()
    {
        if (--m_waits > 0)
            return;
        for (const QPointer<QWindow> &window : m_watched) {
            if (window)
                window->removeEventFilter(this);
        }
        m_watched.clear();
        deliverLater();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event == m_delivering)
            return false;
        // Taken as the window's own, a shortcut is not looked up now; the key
        // press that follows is held, and its shortcut found on delivery.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        if (!isInput(event->type()))
            return false;
        m_held.push_back(
            {qobject_cast<QWindow *>(watched), std::unique_ptr<QEvent>(event->clone())});
        return true;
    }

private:
    explicit InputQueue(QObject *parent)
        : QObject(parent)
    {
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { m_focusSince.start(); });
    }

    struct Held
    {
        QPointer<QWindow> window; // the one it was aimed at
        std::unique_ptr<QEvent> event;
    };

    // Milliseconds until a key may go to target: once the window system has
    // given it the keyboard and a screen reader has had a moment to announce
    // it (measured with Orca 43: up to a quarter of a second after the
    // window's activation), so a box that a key typed ahead closes is still
    // heard. Never more than a second in all.
    int untilAnnounced(const QWindow *target)
    {
        if (!m_awaitingFocus.isValid())
            m_awaitingFocus.start();
        if (m_awaitingFocus.hasExpired(1000))
            return 0;
        if (target != QGuiApplication::focusWindow())
            return 10;
        return m_focusSince.isValid() ? int(qMax<qint64>(0, 300 - m_focusSince.elapsed())) : 0;
    }

    // One event per pass of whatever loop runs, so an event that opens a
    // window leaves the rest to that window's loop.
    void deliverLater()
    {
        if (!m_held.empty())
            QTimer::singleShot(0, this, &InputQueue::deliverNext);
    }

    void deliverNext()
    {
        if (m_waits > 0 || m_held.empty())
            return;
        QWindow *target = nullptr;
        const QEvent::Type type = m_held.front().event->type();
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
            target = keyTarget();
            const int wait = target ? untilAnnounced(target) : 0;
            if (wait > 0) {
                QTimer::singleShot(wait, this, &InputQueue::deliverNext);
                return;
            }
        } else if (const QWindow *window = m_held.front().window; window && window->isVisible()) {
            const QWindow *modal = QGuiApplication::modalWindow();
            if (!modal || belongsTo(window, modal))
                target = m_held.front().window;
        }
        m_awaitingFocus.invalidate();
        const Held held = std::move(m_held.front());
        m_held.pop_front();
        deliverLater();
        if (target) {
            QEvent *outer = std::exchange(m_delivering, held.event.get());
            QCoreApplication::sendEvent(target, m_delivering);
            m_delivering = outer;
        }
    }

    int m_waits = 0;
    std::vector<QPointer<QWindow>> m_watched;
    std::deque<Held> m_held;
    QEvent *m_delivering = nullptr;
    QElapsedTimer m_awaitingFocus; // since the first key waited for its window
    QElapsedTimer m_focusSince; // since the keyboard went to another window
};

} // namespace

bool HeldInput::isDelivering(const QEvent *event)
{
    return InputQueue::instance().delivers(event);
}

bool HeldInput::waitUntil(const std::function<bool()> &done, int boundMs)
{
    if (done())
        return true;
    if (!qApp)
        return false;
    QEventLoop loop;
    QTimer::singleShot(boundMs, &loop, &QEventLoop::quit);
    QTimer ask;
    QObject::connect(&ask, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    ask.start(5);
    InputQueue &queue = InputQueue::instance();
    queue.begin();
    loop.exec();
    queue.end();
    return done();
}
