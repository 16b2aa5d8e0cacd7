#pragma once

#include <cstdint>
#include <memory>

// Key events for a low-level keyboard hook: every key press and release, on
// the thread that installed the hook, before any window of the program sees
// it; the receiver may swallow it. The shapes are those of the Windows
// low-level keyboard hook (type 13), whose back-end hands over the system's
// own values; other systems fill them in the same way.

// The key record a notification points to through its LParam.
struct KeyRecord
{
    std::uint32_t vkCode = 0; // virtual key code; 0 where the system has none
    std::uint32_t scanCode = 0; // PC set-1 scan code, without the E0 prefix
    std::uint32_t flags = 0; // ExtendedKeyFlag
    std::uint32_t time = 0; // milliseconds
    std::uintptr_t dwExtraInfo = 0;
};

constexpr std::uint32_t ExtendedKeyFlag = 1;

// The key messages of WParam (WM_KEYDOWN, WM_KEYUP).
constexpr std::uintptr_t KeyDownMessage = 256;
constexpr std::uintptr_t KeyUpMessage = 257;

// The code of a notification that carries a key event to process.
constexpr int HookActionCode = 0;

// The modifier keys held down, as bits.
enum HeldModifier : unsigned { ShiftHeld = 1, CtrlHeld = 2, AltHeld = 4 };

// An installed hook; 0 is none.
using HookHandle = std::uintptr_t;

// What a hook calls: the notification's code, WParam (the key message) and
// LParam (the address of its KeyRecord, valid during the call). A non-zero
// answer swallows the key; an answer of 0 lets it go on.
class KeyboardHookReceiver
{
public:
    virtual std::intptr_t HookCallback(int code, std::uintptr_t wParam, std::intptr_t lParam) = 0;

protected:
    ~KeyboardHookReceiver() = default;
};

class KeyboardHooks
{
public:
    virtual ~KeyboardHooks() = default;

    // Installs a hook for all threads that calls receiver for every key
    // event, ahead of the hooks installed before it. 0 when the system
    // refuses.
    virtual HookHandle Install(KeyboardHookReceiver &receiver) = 0;
    virtual void Remove(HookHandle hook) = 0;
    // Hands a notification on to the hooks installed before this one and
    // then to the program; their answer.
    virtual std::intptr_t CallNext(HookHandle hook, int code, std::uintptr_t wParam,
                                   std::intptr_t lParam) = 0;

    // The HeldModifier bits of Alt, Shift and Ctrl held down at this moment.
    virtual unsigned HeldModifiers() = 0;
    virtual std::int32_t CurrentThreadId() = 0;

    // The key events of this system.
    static std::unique_ptr<KeyboardHooks> Create();
};
