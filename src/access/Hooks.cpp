/*
 * Wraps a platform keyboard hook in an object. setActive installs it through AllocateHook and
 * removes it through the platform. The platform calls HookCallback for each notification; that
 * builds a THookMsg and runs HookProc. HookProc lets PreExecute decide whether the handler
 * swallowed the message; if not, the next hook's result is taken and PostExecute runs. The
 * low-level keyboard hook exposes its KeyRecord only while such a dispatch is running.
 */
#include "access/Hooks.h"

#include <stdexcept>

TCustomHook::TCustomHook(KeyboardHooks &platform)
    : m_platform(platform)
    , FThreadID(platform.CurrentThreadId())
{}

TCustomHook::~TCustomHook()
{
    if (FHook != 0)
        m_platform.Remove(FHook);
}

void TCustomHook::setActive(bool V)
{
    if (V == FActive)
        return;
    FActive = V;
    if (V) {
        FHook = AllocateHook();
        if (FHook == 0) {
            // Reset before throwing, so that a refused hook leaves the object inactive and a later
            // setActive(true) tries again.
            FActive = false;
            throw std::runtime_error(ClassName() + " CREATION FAILED!");
        }
    } else if (FHook != 0) {
        m_platform.Remove(FHook);
        FHook = 0;
    }
}

void TCustomHook::setThreadID(std::int32_t V)
{
    const bool wasActive = FActive;
    setActive(false);
    FThreadID = V;
    setActive(wasActive);
}

void TCustomHook::PreExecute(THookMsg &Hookmsg, bool &Handled)
{
    if (OnPreExecute)
        OnPreExecute(*this, Hookmsg);
    // Any non-zero Result the handler left counts as swallowed, and the chain is not called.
    Handled = Hookmsg.Result != 0;
}

void TCustomHook::PostExecute(THookMsg &Hookmsg)
{
    if (OnPostExecute)
        OnPostExecute(*this, Hookmsg);
}

void TCustomHook::HookProc(THookMsg &Hookmsg)
{
    bool Handled = false;
    PreExecute(Hookmsg, Handled);
    if (!Handled) {
        Hookmsg.Result = m_platform.CallNext(FHook, Hookmsg.Code, Hookmsg.WParam, Hookmsg.LParam);
        PostExecute(Hookmsg);
    }
}

std::intptr_t TCustomHook::HookCallback(int code, std::uintptr_t wParam, std::intptr_t lParam)
{
    THookMsg Hookmsg{code, wParam, lParam, 0};
    HookProc(Hookmsg);
    return Hookmsg.Result;
}

void TLowLevelKeyboardHook::PreExecute(THookMsg &Hookmsg, bool &Handled)
{
    // LParam is taken as the address of the KeyRecord for this notification only.
    FHookStruct = reinterpret_cast<const KeyRecord *>(Hookmsg.LParam);
    TCustomHook::PreExecute(Hookmsg, Handled);
}

void TLowLevelKeyboardHook::PostExecute(THookMsg &Hookmsg)
{
    TCustomHook::PostExecute(Hookmsg);
    FHookStruct = nullptr;
}

HookHandle TLowLevelKeyboardHook::AllocateHook()
{
    return m_platform.Install(*this);
}

void TLowLevelKeyboardHook::HookProc(THookMsg &Hookmsg)
{
    struct EndOfDispatch
    {
        const KeyRecord *&record;
        // Runs on every exit, swallowed or thrown, so HookStruct is null again outside a dispatch.
        ~EndOfDispatch() { record = nullptr; }
    } end{FHookStruct};
    TCustomHook::HookProc(Hookmsg);
}
