// Sounds the desktop's default beep once and stays long enough for it to be
// heard: the sound test records it.
#include "platform/SystemBeep.h"

#include <chrono>
#include <thread>

int main()
{
    const auto beep = SystemBeep::Create();
    beep->Beep();
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    return 0;
}
