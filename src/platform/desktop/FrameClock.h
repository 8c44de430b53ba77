#pragma once

#include <SDL.h>

namespace fc {

// Milliseconds of the high-resolution counter since `start`, for the window's per-frame budgets and timings.
inline double msSince(Uint64 start) {
    return double(SDL_GetPerformanceCounter() - start) * 1000.0 / double(SDL_GetPerformanceFrequency());
}

}  // namespace fc
