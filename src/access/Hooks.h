#pragma once

#include "platform/KeyboardHooks.h"

#include <cstdint>
#include <functional>
#include <string>

// One notification of a hook as its object sees it.
struct THookMsg
{
    std::int32_t Code = 0; // 0: a key event to process
    std::uintptr_t WParam = 0; // the key message (KeyDownMessage, KeyUpMessage)
    std::intptr_t LParam = 0; // address of the KeyRecord
    std::intptr_t Result = 0; // handed back to the system; non-zero swallows
};

class TCustomHook;

// A handler of a hook's notifications; it may change Hookmsg.Result.
using THookNotify = std::function<void(TCustomHook &Hook, THookMsg &Hookmsg)>;

// A system-wide hook wrapped in an object: it installs and removes the hook
// and hands each notification to OnPreExecute, which swallows it by setting
// Result to a non-zero value or lets it go on to the rest of the system.
// The system reaches the object through a plain binding: the platform calls
// the object's HookCallback, no code is made at run time.
class TCustomHook : protected KeyboardHookReceiver
{
public:
    // Inactive; ThreadID is the creating thread.
    explicit TCustomHook(KeyboardHooks &platform);
    // Removes the hook when it is installed.
    virtual ~TCustomHook();
    TCustomHook(const TCustomHook &) = delete;
    TCustomHook &operator=(const TCustomHook &) = delete;

    bool Active() const { return FActive; }
    // Installs or removes the hook. Throws std::runtime_error with the class
    // name followed by " CREATION FAILED!" when the system refuses it; the
    // hook then stays inactive.
    void setActive(bool V);

    std::int32_t ThreadID() const { return FThreadID; }
    // An installed hook is removed and installed again for the new value.
    void setThreadID(std::int32_t V);

    THookNotify OnPreExecute;
    THookNotify OnPostExecute;

    // The class name that the creation failure names.
    virtual std::string ClassName() const = 0;

protected:
    // Calls OnPreExecute; Handled: the handler swallowed the notification.
    virtual void PreExecute(THookMsg &Hookmsg, bool &Handled);
    // Calls OnPostExecute, after the notification was passed on.
    virtual void PostExecute(THookMsg &Hookmsg);
    // Installs the concrete hook; its handle, 0 on failure.
    virtual HookHandle AllocateHook() = 0;
    // One notification: PreExecute, then, unless it was swallowed, the rest
    // of the hook chain and PostExecute.
    virtual void HookProc(THookMsg &Hookmsg);

    KeyboardHooks &m_platform;

private:
    std::intptr_t HookCallback(int code, std::uintptr_t wParam, std::intptr_t lParam) final;

    HookHandle FHook = 0;
    bool FActive = false;
    std::int32_t FThreadID = 0;
};

// The hook with all of its properties public: the base of the concrete hooks.
class THook : public TCustomHook
{
public:
    using TCustomHook::TCustomHook;
};

// The low-level keyboard hook: every key press and release, before any
// window sees it.
class TLowLevelKeyboardHook : public THook
{
public:
    using THook::THook;

    // The key record of the notification being dispatched; null outside a
    // dispatch.
    const KeyRecord *HookStruct() const { return FHookStruct; }

    std::string ClassName() const override { return "TLowLevelKeyboardHook"; }

protected:
    void PreExecute(THookMsg &Hookmsg, bool &Handled) override;
    void PostExecute(THookMsg &Hookmsg) override;
    HookHandle AllocateHook() override;
    // A swallowed notification skips PostExecute; the record is gone after
    // every dispatch all the same.
    void HookProc(THookMsg &Hookmsg) override;

private:
    const KeyRecord *FHookStruct = nullptr;
};
