#pragma once

#include "platform/KeyboardHooks.h"

#include <QList>

#include <utility>

// A keyboard that the test presses: key events go through the hooks
// installed on it, newest first, as the system sends them.
class FakeKeyboardHooks : public KeyboardHooks
{
public:
    bool refuse = false; // the system refuses every hook
    int installs = 0;
    int removes = 0;
    int passedOn = 0; // notifications handed on by CallNext
    std::intptr_t nextAnswer = 0; // what the rest of the chain answers
    unsigned modifiers = 0; // HeldModifier bits
    std::int32_t threadId = 4711;

    HookHandle Install(KeyboardHookReceiver &receiver) override
    {
        if (refuse)
            return 0;
        ++installs;
        chain.prepend({++lastHandle, &receiver});
        return lastHandle;
    }

    void Remove(HookHandle hook) override
    {
        ++removes;
        chain.removeIf([hook](const auto &installed) { return installed.first == hook; });
    }

    std::intptr_t CallNext(HookHandle, int, std::uintptr_t, std::intptr_t) override
    {
        ++passedOn;
        return nextAnswer;
    }

    unsigned HeldModifiers() override { return modifiers; }
    std::int32_t CurrentThreadId() override { return threadId; }

    bool installed() const { return !chain.isEmpty(); }

    // One key event; the answer the hooks give the system (non-zero:
    // swallowed). Without a hook the key goes on (0).
    std::intptr_t key(bool down, std::uint32_t scanCode, std::uint32_t flags = 0, int code = 0)
    {
        if (chain.isEmpty())
            return 0;
        KeyRecord record;
        record.scanCode = scanCode;
        record.flags = flags;
        return chain.first().second->HookCallback(code, down ? KeyDownMessage : KeyUpMessage,
                                                  reinterpret_cast<std::intptr_t>(&record));
    }

private:
    QList<std::pair<HookHandle, KeyboardHookReceiver *>> chain;
    HookHandle lastHandle = 0;
};
