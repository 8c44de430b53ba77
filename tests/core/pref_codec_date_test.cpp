/*
 * Tests how PrefCodec stores a date as text and counts days between dates. A test pins the clock
 * to a UTC second and an offset, stores or plants a value under a key, then reads it back as local
 * time. The stored number holds the UTC moment plus a kind in its top two bits, so the offset in
 * force at reading decides the local time shown. The clock, the store and the log are shared
 * through static calls, which is why the fixture replaces or clears them around each test.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <tuple>

#include "core/PrefCodec.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/Prefs.h"

namespace {

constexpr int64_t kMar15Utc = 1710460800;  // 2024-03-15 00:00:00 UTC
constexpr int64_t kHour = 3600;

// Makes one comparable value of the six parts, so a single check covers the whole date and time.
auto fields(const fc::DateTime& t) { return std::tuple(t.year, t.month, t.day, t.hour, t.minute, t.second); }

fc::DateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return {y, mo, d, h, mi, s}; }

class PrefCodecDate : public ::testing::Test {
protected:
    void SetUp() override {
        fc::Prefs::use(std::make_shared<fc::MemoryPrefStore>());
        fc::Log::clear();
    }
    // A pin left in place would carry over into whichever test runs next.
    void TearDown() override {
        fc::Clock::unpin();
        fc::Prefs::use(nullptr);
    }
};

TEST_F(PrefCodecDate, StoresTheLocalMomentAsPackedUtcTicks) {
    fc::Clock::pin(kMar15Utc + 11 * kHour + 30 * 60, kHour);  // local 12:30 at UTC+1
    EXPECT_EQ(fields(PrefCodec::now()), fields(at(2024, 3, 15, 12, 30)));

    PrefCodec::storeDate("CurDate3", PrefCodec::now());
    // 11:30 UTC in ticks since year 1, with bit 63 set for a local-clock value.
    EXPECT_EQ(fc::Prefs::getString("CurDate3"), "-8584911046854775808");
    EXPECT_EQ(fields(PrefCodec::loadDate("CurDate3")), fields(at(2024, 3, 15, 12, 30)));
    EXPECT_TRUE(fc::Log::lines().empty());
}

class DateRoundTrip : public PrefCodecDate, public ::testing::WithParamInterface<int64_t> {};

TEST_P(DateRoundTrip, ReadsBackTheSameLocalTimeAtAnyOffset) {
    // Two seconds before midnight UTC, so offsets east of it already have the next local day: at
    // 14 hours the local time is 13:59:58 on the 16th.
    fc::Clock::pin(kMar15Utc + 23 * kHour + 59 * 60 + 58, GetParam());
    fc::DateTime now = PrefCodec::now();
    PrefCodec::storeDate("installation_date", now);
    EXPECT_EQ(fields(PrefCodec::loadDate("installation_date")), fields(now));
    EXPECT_EQ(PrefCodec::daysSince(PrefCodec::loadDate("installation_date")), 0);
}

// 19800 seconds is five and a half hours, which covers an offset that is not a whole number of
// hours.
INSTANTIATE_TEST_SUITE_P(Offsets, DateRoundTrip, ::testing::Values(-8 * kHour, int64_t{0}, int64_t{19800}, 14 * kHour));

// Local calendar days decide, not UTC ones: at UTC-8, 23:59 and 00:00 locally fall on the same UTC day.
TEST_F(PrefCodecDate, AWriteAt2359IsADayOldOneMinuteLater) {
    for (int64_t offset : {-8 * kHour, int64_t{0}, 5 * kHour + 1800}) {
        // Subtracting the offset makes the local time 23:59 in each pass. At five and a half hours
        // the UTC time is 18:29, and adding the offset gives 23:59 again.
        fc::Clock::pin(kMar15Utc + 23 * kHour + 59 * 60 - offset, offset);
        PrefCodec::storeDate("CurDate3", PrefCodec::now());
        // 59 seconds lead to 23:59:59, still the same day; the one second after that reaches
        // midnight and the count becomes 1.
        fc::Clock::advance(59);
        EXPECT_EQ(PrefCodec::daysSince(PrefCodec::loadDate("CurDate3")), 0) << offset;
        fc::Clock::advance(1);
        EXPECT_EQ(PrefCodec::daysSince(PrefCodec::loadDate("CurDate3")), 1) << offset;
    }
}

TEST_F(PrefCodecDate, AStoredDateFollowsTheCurrentOffsetWhenRead) {
    fc::Clock::pin(kMar15Utc + 23 * kHour + 30 * 60, 0);
    PrefCodec::storeDate("d", PrefCodec::now());
    // The UTC moment is unchanged and only the offset moves, so 23:30 on the 15th must read as
    // 01:30 on the 16th.
    fc::Clock::pin(kMar15Utc + 23 * kHour + 30 * 60, 2 * kHour);  // travelled east
    EXPECT_EQ(fields(PrefCodec::loadDate("d")), fields(at(2024, 3, 16, 1, 30)));
}

TEST_F(PrefCodecDate, AClockSetBackGivesANegativeDifference) {
    fc::Clock::pin(kMar15Utc + 10 * kHour, 0);
    PrefCodec::storeDate("CurDate3", PrefCodec::now());
    fc::Clock::advance(-26 * kHour);  // the 14th, 08:00
    // 26 hours back is more than a day, yet the result is -1 and not -2, because the dates are
    // compared and the hours ignored.
    EXPECT_EQ(PrefCodec::daysSince(PrefCodec::loadDate("CurDate3")), -1);
}

struct ForeignDate {
    const char* name;
    const char* stored;
    fc::DateTime expected;  // read at UTC+1
};

// GoogleTest finds this overload by argument type and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const ForeignDate& c, std::ostream* os) { *os << c.name; }

class ForeignDateKinds : public PrefCodecDate, public ::testing::WithParamInterface<ForeignDate> {};

TEST_P(ForeignDateKinds, UtcValuesMoveToLocalAndUnspecifiedOnesStayAsWritten) {
    fc::Clock::pin(kMar15Utc, kHour);
    // The text is planted directly because storeDate would write its own kind of value.
    fc::Prefs::setString("d", GetParam().stored);
    EXPECT_EQ(fields(PrefCodec::loadDate("d")), fields(GetParam().expected));
    EXPECT_TRUE(fc::Log::lines().empty());
}

// The three numbers carry the same ticks, 638460990000000000 for 11:30, and differ in the top two
// bits. Adding 2^62 gives the Utc text; with bit 63 set as well it becomes the negative one. Both
// of those gain the hour of UTC+1 and read 12:30, while the plain number stays 11:30.
INSTANTIATE_TEST_SUITE_P(Kinds, ForeignDateKinds,
                         ::testing::Values(ForeignDate{"Utc", "5250147008427387904", at(2024, 3, 15, 12, 30)},
                                           ForeignDate{"Unspecified", "638460990000000000", at(2024, 3, 15, 11, 30)},
                                           ForeignDate{"LocalAmbiguousHour", "-3973225028427387904",
                                                       at(2024, 3, 15, 12, 30)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefCodecDate, AnUnreadableDateIsTheEarliestDayAndNeverThrows) {
    // The whole text must be a number: a trailing letter or a leading space spoils it, and twenty
    // nines overflow 64 bits. The last entry, 2^62 - 1, does fit, but its ticks reach some 14,600
    // years past year 1 and are refused too.
    for (const char* bad : {"", "abc", "12x", "99999999999999999999", " -8584911046854775808", "4611686018427387903"}) {
        fc::Log::clear();
        fc::Prefs::setString("CurDate3", bad);
        fc::DateTime got;
        EXPECT_NO_THROW(got = PrefCodec::loadDate("CurDate3"));
        EXPECT_EQ(fields(got), fields(fc::DateTime{})) << bad;
        EXPECT_EQ(fc::Log::lines(), std::vector<std::string>{"CurDate3 is not a date"}) << bad;
    }
    fc::Log::clear();
    // A missing key gives the same earliest date but is no error, so nothing is logged.
    EXPECT_EQ(fields(PrefCodec::loadDate("missing")), fields(fc::DateTime{}));
    EXPECT_TRUE(fc::Log::lines().empty());
}

struct DayCase {
    fc::DateTime from, to;
    int days;
};

// Times of day must not count: one minute across midnight is 1 day, and almost 24 hours within one
// date is 0. From March 2023 to March 2024 is 366 because 29 February 2024 lies between. The last
// case counts from the default DateTime, the value an unreadable date gets, so such a date looks
// very old and not recent.
TEST(PrefCodecDays, CountsWholeCalendarDaysBetweenDateParts) {
    for (const DayCase& c : {
             DayCase{at(2024, 3, 15, 0, 0), at(2024, 3, 15, 23, 59, 59), 0},
             DayCase{at(2024, 3, 15, 23, 59), at(2024, 3, 16, 0, 0), 1},
             DayCase{at(2023, 12, 31, 12), at(2024, 1, 1, 11), 1},
             DayCase{at(2024, 2, 28), at(2024, 3, 1), 2},  // leap year
             DayCase{at(2023, 2, 28), at(2023, 3, 1), 1},
             DayCase{at(2024, 3, 16), at(2024, 3, 15), -1},
             DayCase{at(2023, 3, 15), at(2024, 3, 15), 366},
             DayCase{fc::DateTime{}, at(2024, 3, 15), 738959},
         })
        EXPECT_EQ(PrefCodec::daysBetween(c.from, c.to), c.days)
            << c.from.year << "-" << c.from.month << "-" << c.from.day << " to " << c.to.year << "-" << c.to.month
            << "-" << c.to.day;
}

}  // namespace
