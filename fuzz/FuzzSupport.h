#pragma once

#include <cstdio>
#include <cstdlib>

namespace Fuzz {

// Stops the run, naming the invariant, when condition is false.
inline void check(bool condition, const char *what)
{
    if (condition)
        return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

} // namespace Fuzz
