#pragma once

#include <cstdint>

namespace fc {

// Game time. Scaled time is an exact integer count so that waits land on whole steps:
// one step is kUnitsPerStep units at time scale 1.
class Time {
public:
    static constexpr int64_t kStepsPerSecond = 60;
    static constexpr int64_t kUnitsPerStep = 1000;
    static constexpr int64_t kUnitsPerSecond = kStepsPerSecond * kUnitsPerStep;

    static float deltaTime();          // step * time scale (0 while paused)
    static float unscaledDeltaTime();  // always one step
    static float time();               // scaled seconds since start
    static float realtimeSinceStartup();
    static float timeScale();
    static void setTimeScale(float scale);
    static int64_t frameCount();

    static int64_t scaledUnits();
    static int64_t realUnits();
    static int64_t toUnits(double seconds);

    // Engine use only.
    static void advance();
    static void reset();
};

}  // namespace fc
