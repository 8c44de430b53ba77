#pragma once

// A station's whole-second count. Each one-second tick tests the counter before adding to it, so a station
// with time T is ready T + 1 seconds after it starts.
class StationTimer {
public:
    int count = 0;
    void restart() { count = 0; }
    // One tick: below `limit` the count grows by `step` and the tick reports false; at or above it, true.
    bool tick(int limit, int step) {
        if (count < limit) {
            count += step;
            return false;
        }
        return true;
    }
};
