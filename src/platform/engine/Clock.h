#pragma once

#include <cstdint>

namespace fc {

// Wall clock for dates (daily bonus, day counters). Tests pin it.
struct DateTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class Clock {
public:
    // Seconds since the Unix epoch, UTC.
    static int64_t nowUtcSeconds();
    // Offset of local time from UTC in seconds.
    static int64_t utcOffsetSeconds();
    static DateTime nowLocal();
    static DateTime toLocal(int64_t utcSeconds);
    static int64_t fromLocal(const DateTime& local);  // to UTC seconds

    static void pin(int64_t utcSeconds, int64_t offsetSeconds);  // tests
    static void advance(int64_t seconds);
    static void unpin();

    // Milliseconds since the kernel started this process, loading its libraries included (not pinned);
    // negative when the system does not say. The start is kept in clock ticks, so this reads up to one tick
    // (10 ms) high.
    static double millisecondsSinceProcessStart();
};

}  // namespace fc
