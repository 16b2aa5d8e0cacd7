#pragma once

#include <QObject>

#include <functional>

// A wait of the program that the learner can type through without harm. While
// it runs events (painting, timers, sound) for a bounded time, every key,
// click and wheel turn aimed at the program's windows is held back; nothing
// acts on a window half-way through its command. Once no wait runs any more,
// the held input is delivered in order to where it goes then: keys to the
// window that has the keyboard (the box that has just opened), clicks to the
// window under the pointer unless another window blocks it. So a key typed
// ahead is never lost, as in a program whose queue fills while it is busy.
// Application event filters (keyboard hooks) see each event when it comes,
// and again when it is delivered (isDelivering tells).
//
//   HeldInput::waitUntil([&] { return !cue.isPlaying(); }, 3000);
//   HeldInput::waitFor(&cue, &Cue::finished, 3000);
namespace HeldInput {

// Runs events until done() is true or boundMs have passed; done is asked at
// the start and every few milliseconds. True when done.
bool waitUntil(const std::function<bool()> &done, int boundMs);

// Runs events until sender emits signal or boundMs have passed; true when it
// was emitted.
template<typename Sender, typename Signal>
bool waitFor(const Sender *sender, Signal signal, int boundMs)
{
    bool emitted = false;
    QObject context;
    QObject::connect(sender, signal, &context, [&emitted] { emitted = true; });
    return waitUntil([&emitted] { return emitted; }, boundMs);
}

// True while event is held input being delivered, seen once already.
bool isDelivering(const QEvent *event);

} // namespace HeldInput
