#pragma once

#include <QGuiApplication>
#include <QString>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <cstring>

// Keys as the window system delivers them: with their native scan code (the
// Linux key code + 8, as under X11) and a time of their own, the whole way
// from the platform through Qt's shortcut check to the focus widget. Named
// by the key of a US layout; modifiers held go with every key.
class NativeKeyboard
{
public:
    NativeKeyboard() { QWindowSystemInterface::setSynchronousWindowSystemEvents(true); }

    // A key goes down; repeated, a held key repeats.
    void down(const char *name) { send(QEvent::KeyPress, name); }
    void up(const char *name) { send(QEvent::KeyRelease, name); }
    // Its release and press as Wayland sends the repeats of a held key.
    void repeatPair(const char *name)
    {
        send(QEvent::KeyRelease, name, true);
        send(QEvent::KeyPress, name, true);
    }
    // Down and up.
    void tap(const char *name)
    {
        down(name);
        up(name);
    }
    // Dots as keys of a chord: every key down in order, then every key up in order.
    void chord(const QList<const char *> &names)
    {
        for (const char *name : names)
            down(name);
        for (const char *name : names)
            up(name);
    }

private:
    struct Key
    {
        const char *name;
        quint32 linuxCode;
        int qtKey;
        const char *text;
        Qt::KeyboardModifier modifier;
    };
    static constexpr Key keys[] = {
        {"a", 30, Qt::Key_A, "a", Qt::NoModifier},
        {"s", 31, Qt::Key_S, "s", Qt::NoModifier},
        {"d", 32, Qt::Key_D, "d", Qt::NoModifier},
        {"f", 33, Qt::Key_F, "f", Qt::NoModifier},
        {"g", 34, Qt::Key_G, "g", Qt::NoModifier},
        {"h", 35, Qt::Key_H, "h", Qt::NoModifier},
        {"j", 36, Qt::Key_J, "j", Qt::NoModifier},
        {"k", 37, Qt::Key_K, "k", Qt::NoModifier},
        {"l", 38, Qt::Key_L, "l", Qt::NoModifier},
        {";", 39, Qt::Key_Semicolon, ";", Qt::NoModifier},
        {"space", 57, Qt::Key_Space, " ", Qt::NoModifier},
        {"backspace", 14, Qt::Key_Backspace, "\b", Qt::NoModifier},
        {"return", 28, Qt::Key_Return, "\r", Qt::NoModifier},
        {"shift", 42, Qt::Key_Shift, "", Qt::ShiftModifier},
        {"ctrl", 29, Qt::Key_Control, "", Qt::ControlModifier},
        {"alt", 56, Qt::Key_Alt, "", Qt::AltModifier},
        {"rctrl", 97, Qt::Key_Control, "", Qt::ControlModifier},
        {"up", 103, Qt::Key_Up, "", Qt::NoModifier},
        {"kpenter", 96, Qt::Key_Enter, "\r", Qt::NoModifier},
    };

    void send(QEvent::Type type, const char *name, bool autoRepeat = false)
    {
        const Key *key = nullptr;
        for (const Key &k : keys) {
            if (std::strcmp(k.name, name) == 0)
                key = &k;
        }
        Q_ASSERT(key);
        // As X11 gives it, the state before the key; Qt turns it to the state
        // after for the modifier keys themselves.
        const Qt::KeyboardModifiers before = m_held;
        if (type == QEvent::KeyPress)
            m_held |= key->modifier;
        else
            m_held &= ~Qt::KeyboardModifiers(key->modifier);
        QString text = QString::fromLatin1(key->text);
        if (before & Qt::ShiftModifier)
            text = text.toUpper();
        if (before & (Qt::ControlModifier | Qt::AltModifier))
            text.clear();
        s_time += 10;
        QWindowSystemInterface::handleExtendedKeyEvent(QGuiApplication::focusWindow(), s_time, type,
                                                       key->qtKey, before, key->linuxCode + 8, 0, 0,
                                                       text, autoRepeat);
    }

    Qt::KeyboardModifiers m_held;
    // Each key event has a time of its own, as from the window system.
    static inline ulong s_time = 1000;
};
