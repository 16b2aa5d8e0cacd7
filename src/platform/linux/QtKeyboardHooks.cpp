// The keyboard hook on Linux: an event filter on the Qt application. It sees
// the program's own key events only, which is all a hook of this program
// needs: it works in the program's main window.

#include "platform/KeyboardHooks.h"
#include "platform/linux/X11AutoRepeat.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <algorithm>
#include <array>
#include <bitset>
#include <vector>

#include <unistd.h>

namespace {

// The keys a PC keyboard sends with the E0 prefix, by their Linux key code,
// with their set-1 scan code. Every other Linux key code below 89 is its
// set-1 scan code already.
struct ExtendedKey
{
    quint32 linuxCode;
    quint32 scanCode;
};
constexpr ExtendedKey extendedKeys[] = {
    {96, 0x1C}, // keypad Enter
    {97, 0x1D}, // right Ctrl
    {98, 0x35}, // keypad /
    {100, 0x38}, // right Alt
    {102, 0x47}, // Home
    {103, 0x48}, // Up
    {104, 0x49}, // Page Up
    {105, 0x4B}, // Left
    {106, 0x4D}, // Right
    {107, 0x4F}, // End
    {108, 0x50}, // Down
    {109, 0x51}, // Page Down
    {110, 0x52}, // Insert
    {111, 0x53}, // Delete
    {125, 0x5B}, // left Windows key
    {126, 0x5C}, // right Windows key
    {127, 0x5D}, // menu key
};

// X11 and Wayland give the Linux key code + 8 as the native scan code.
constexpr quint32 nativeOffset = 8;

KeyRecord keyRecordOf(const QKeyEvent &key)
{
    KeyRecord record;
    const quint32 linuxCode = key.nativeScanCode() - nativeOffset;
    const auto extended =
        std::find_if(std::begin(extendedKeys), std::end(extendedKeys),
                     [&](const ExtendedKey &k) { return k.linuxCode == linuxCode; });
    if (extended != std::end(extendedKeys)) {
        record.scanCode = extended->scanCode;
        record.flags = ExtendedKeyFlag;
    } else {
        record.scanCode = linuxCode;
    }
    record.time = quint32(key.timestamp());
    return record;
}

unsigned heldModifiersOf(Qt::KeyboardModifiers modifiers)
{
    return (modifiers.testFlag(Qt::ShiftModifier) ? ShiftHeld : 0u)
        | (modifiers.testFlag(Qt::ControlModifier) ? CtrlHeld : 0u)
        | (modifiers.testFlag(Qt::AltModifier) ? AltHeld : 0u);
}

class QtKeyboardHooks final : public QObject, public KeyboardHooks
{
public:
    ~QtKeyboardHooks() override
    {
        if (!m_chain.empty())
            SetDetectableAutoRepeat(false);
    }

    HookHandle Install(KeyboardHookReceiver &receiver) override
    {
        if (!qGuiApp)
            return 0;
        // The filter installed last sees an event first: taken out and put
        // in again, this one comes before every other, Qt's accessibility
        // bridge (which hands keys to the screen reader) included.
        qGuiApp->removeEventFilter(this);
        qGuiApp->installEventFilter(this);
        if (m_chain.empty())
            SetDetectableAutoRepeat(true);
        const HookHandle hook = m_nextHandle++;
        m_chain.insert(m_chain.begin(), Installed{hook, &receiver});
        return hook;
    }

    void Remove(HookHandle hook) override
    {
        const auto installed = find(hook);
        if (installed == m_chain.end())
            return;
        m_chain.erase(installed);
        if (m_chain.empty()) {
            SetDetectableAutoRepeat(false);
            if (qGuiApp)
                qGuiApp->removeEventFilter(this);
        }
    }

    std::intptr_t CallNext(HookHandle hook, int code, std::uintptr_t wParam,
                           std::intptr_t lParam) override
    {
        auto installed = find(hook);
        if (installed == m_chain.end() || ++installed == m_chain.end())
            return 0; // the program gets the key
        return installed->receiver->HookCallback(code, wParam, lParam);
    }

    unsigned HeldModifiers() override
    {
        // During a dispatch the state that came with the key, as the window
        // system saw it when the key went down or up.
        return heldModifiersOf(m_dispatching ? m_dispatching->modifiers()
                                             : QGuiApplication::queryKeyboardModifiers());
    }

    std::int32_t CurrentThreadId() override { return std::int32_t(gettid()); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease
            && type != QEvent::ShortcutOverride)
            return QObject::eventFilter(watched, event);
        const auto *key = static_cast<const QKeyEvent *>(event);
        // Keys the program makes itself have no place on the keyboard.
        if (key->nativeScanCode() <= nativeOffset || m_chain.empty())
            return false;
        const bool swallowed = decide(*key, type != QEvent::KeyRelease);
        // The focus widget claims a swallowed key before any shortcut can
        // act on it, and then its press is dropped like its release.
        if (swallowed && type == QEvent::ShortcutOverride)
            event->accept();
        return swallowed;
    }

private:
    struct Installed
    {
        HookHandle handle;
        KeyboardHookReceiver *receiver;
    };

    // One key event of the window system as the hook decided it.
    struct Sighting
    {
        bool down = false;
        quint32 nativeScanCode = 0;
        quint64 timestamp = 0;
        bool swallowed = false;
    };

    std::vector<Installed>::iterator find(HookHandle hook)
    {
        return std::find_if(m_chain.begin(), m_chain.end(),
                            [hook](const Installed &i) { return i.handle == hook; });
    }

    bool decide(const QKeyEvent &key, bool down)
    {
        // One key event reaches the filter several times: as the shortcut
        // check, at the window, at the focus widget and its parents, and
        // again when the accessibility bridge hands it back after the screen
        // reader has seen it, or a wait of the program delivers it after
        // holding it back. The hook hears it once; every later sighting
        // follows that decision.
        for (const Sighting &seen : m_seen) {
            if (seen.down == down && seen.nativeScanCode == key.nativeScanCode()
                && seen.timestamp == key.timestamp())
                return seen.swallowed;
        }
        const quint32 place = key.nativeScanCode() % m_pressSwallowed.size();
        bool swallowed;
        if (!down && key.isAutoRepeat()) {
            // Where the window system repeats a held key by release and press
            // (Wayland), the release is no release: the key is still down.
            swallowed = m_pressSwallowed[place];
        } else {
            swallowed = dispatch(key, down) != 0;
            if (down)
                m_pressSwallowed[place] = swallowed;
        }
        m_seen[m_seenNext] = Sighting{down, key.nativeScanCode(), key.timestamp(), swallowed};
        m_seenNext = (m_seenNext + 1) % m_seen.size();
        return swallowed;
    }

    std::intptr_t dispatch(const QKeyEvent &key, bool down)
    {
        KeyRecord record = keyRecordOf(key);
        struct Dispatching
        {
            const QKeyEvent *&current;
            ~Dispatching() { current = nullptr; }
        } dispatching{m_dispatching = &key};
        return m_chain.front().receiver->HookCallback(HookActionCode,
                                                      down ? KeyDownMessage : KeyUpMessage,
                                                      reinterpret_cast<std::intptr_t>(&record));
    }

    std::vector<Installed> m_chain; // the newest hook first
    HookHandle m_nextHandle = 1;
    std::array<Sighting, 64> m_seen{};
    std::size_t m_seenNext = 0;
    std::bitset<1024> m_pressSwallowed;
    const QKeyEvent *m_dispatching = nullptr;
};

} // namespace

std::unique_ptr<KeyboardHooks> KeyboardHooks::Create()
{
    return std::make_unique<QtKeyboardHooks>();
}
