#pragma once

#include <cstdlib>

// A broken property ends the run at once, so libFuzzer keeps the input.
inline void check(bool ok)
{
    if (!ok)
        std::abort();
}
