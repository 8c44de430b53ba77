/*
 * Supplies the wall clock, conversions between UTC seconds and local dates, and the age of the
 * process. The current time and offset come either from the system or from pinned values in one
 * shared state, and the date conversions follow the pin because they ask utcOffsetSeconds(). The
 * process age ignores it.
 */
#include "Clock.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#ifdef __linux__
#include <time.h>
#include <unistd.h>
#endif

namespace fc {
namespace {
struct ClockState {
    bool pinned = false;
    int64_t utc = 0;
    int64_t offset = 0;
};
ClockState& cs() {
    static ClockState s;
    return s;
}
// Days from 1970-01-01 for a civil date (proleptic Gregorian).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years start in March here, so a leap day falls at the end: January 1970 counts as month 10
    // of 1969.
    y -= m <= 2;
    // Subtracting 399 rounds negative years down: -1 gives era -1, not 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days. For 1970-01-01, era 4 gives 584388 and doe is 135080;
    // their sum is 719468, so the result is 0.
    return era * 146097 + int64_t(doe) - 719468;
}
// The inverse of daysFromCivil(), with the same March-based years; January and February move back
// into the next calendar year at the end.
void civilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = int64_t(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = int(yy + (m <= 2));
}
}  // namespace

int64_t Clock::nowUtcSeconds() {
    if (cs().pinned) return cs().utc;
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}
int64_t Clock::utcOffsetSeconds() {
    if (cs().pinned) return cs().offset;
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}
DateTime Clock::toLocal(int64_t utcSeconds) {
    int64_t s = utcSeconds + utcOffsetSeconds();
    // Rounds down before 1970 too: s = -1 gives day -1 and rem 86399, which is 23:59:59 on 31
    // December 1969.
    int64_t days = s >= 0 ? s / 86400 : (s - 86399) / 86400;
    int64_t rem = s - days * 86400;
    DateTime dt;
    civilFromDays(days, dt.year, dt.month, dt.day);
    dt.hour = int(rem / 3600);
    dt.minute = int(rem % 3600 / 60);
    dt.second = int(rem % 60);
    return dt;
}
DateTime Clock::nowLocal() { return toLocal(nowUtcSeconds()); }
int64_t Clock::fromLocal(const DateTime& l) {
    int64_t days = daysFromCivil(l.year, unsigned(l.month), unsigned(l.day));
    // Takes off the same present offset that toLocal() adds, so the two undo each other while that
    // offset holds.
    return days * 86400 + l.hour * 3600 + l.minute * 60 + l.second - utcOffsetSeconds();
}
void Clock::pin(int64_t utcSeconds, int64_t offsetSeconds) { cs() = {true, utcSeconds, offsetSeconds}; }
void Clock::advance(int64_t seconds) {
    // A running clock is first frozen at the current time, and stays frozen after the step until
    // unpin().
    if (!cs().pinned) pin(nowUtcSeconds(), utcOffsetSeconds());
    cs().utc += seconds;
}
void Clock::unpin() { cs().pinned = false; }

double Clock::millisecondsSinceProcessStart() {
#ifdef __linux__
    std::ifstream in("/proc/self/stat");
    std::string line;
    if (!std::getline(in, line)) return -1;
    // The command name in brackets may hold spaces; the fields are counted from its closing bracket.
    size_t close = line.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(line.substr(close + 1));
    std::string skipped;
    // The first field after the bracket is number 3; skipping 3 to 21 leaves the start time,
    // number 22, next.
    for (int field = 3; field < 22; ++field)
        if (!(fields >> skipped)) return -1;
    unsigned long long startTicks = 0;
    if (!(fields >> startTicks)) return -1;
    long ticksPerSecond = sysconf(_SC_CLK_TCK);
    timespec now{};
    // The start time counts from boot, suspended time included.
    if (ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
    double nowMs = double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
    // At 100 ticks a second, a start of 5000 ticks is 50000 ms; with 50200 ms since boot the age
    // is 200.
    return nowMs - double(startTicks) * 1000.0 / double(ticksPerSecond);
#else
    return -1;
#endif
}

}  // namespace fc
