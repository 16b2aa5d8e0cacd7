#pragma once

#include <memory>

// The desktop's default beep, as the learner's sound settings make it sound.
class SystemBeep
{
public:
    virtual ~SystemBeep() = default;
    // Sounds it and returns at once; where nothing can sound, nothing happens.
    virtual void Beep() = 0;

    static std::unique_ptr<SystemBeep> Create();
};
