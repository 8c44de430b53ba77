/*
 * Keeps the game clock in one shared TimeState of integer units, which advance() moves on by one
 * step and the getters turn into seconds on reading. Scaled time follows the time scale, real time
 * does not, and reset() puts back the starting values, scale included.
 */
#include "Time.h"

#include <cmath>

namespace fc {
namespace {
struct TimeState {
    int64_t scaled = 0;
    int64_t real = 0;
    int64_t frames = 0;
    int64_t unitsPerStep = Time::kUnitsPerStep;
    float scale = 1;
};
TimeState& ts() {
    static TimeState s;
    return s;
}
}  // namespace

float Time::deltaTime() { return float(double(ts().unitsPerStep) / kUnitsPerSecond); }
float Time::unscaledDeltaTime() { return 1.0f / kStepsPerSecond; }
float Time::time() { return float(double(ts().scaled) / kUnitsPerSecond); }
float Time::realtimeSinceStartup() { return float(double(ts().real) / kUnitsPerSecond); }
float Time::timeScale() { return ts().scale; }
void Time::setTimeScale(float scale) {
    if (scale < 0) scale = 0;
    ts().scale = scale;
    // The step is rounded to whole units: scale 0.5 gives 500, and a scale under 0.0005 gives 0,
    // so scaled time stands still.
    ts().unitsPerStep = std::llround(double(scale) * kUnitsPerStep);
}
int64_t Time::frameCount() { return ts().frames; }
int64_t Time::scaledUnits() { return ts().scaled; }
int64_t Time::realUnits() { return ts().real; }
// Seconds arrive as floats (0.1f); rounding to the nearest unit keeps 0.1 s at exactly six steps.
int64_t Time::toUnits(double seconds) { return seconds <= 0 ? 0 : std::llround(seconds * kUnitsPerSecond); }
void Time::advance() {
    auto& s = ts();
    s.scaled += s.unitsPerStep;
    s.real += kUnitsPerStep;
    ++s.frames;
}
void Time::reset() { ts() = TimeState{}; }

}  // namespace fc
