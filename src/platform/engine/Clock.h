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
};

}  // namespace fc
