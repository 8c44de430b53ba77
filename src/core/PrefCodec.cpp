/*
 * Turns bools, arrays and dates into the ints and strings that fc::Prefs holds, and back. Arrays
 * become a byte block led by a kind byte, then Base64 text; the loaders check length and kind
 * before reading entries and report what fails. Dates go from local calendar fields to seconds,
 * then to UTC ticks with kind bits on top, stored as decimal text. Packing subtracts the clock's
 * UTC offset and unpacking adds it.
 */
#include "PrefCodec.h"

#include <algorithm>
#include <charconv>

#include "Base64.h"
#include "platform/engine/Log.h"
#include "platform/prefs/Prefs.h"

namespace {

// The first byte of a stored array tells the two layouts apart; changing these values would make
// saved arrays unreadable.
constexpr uint8_t kIntArrayKind = 1;
constexpr uint8_t kBoolArrayKind = 2;

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerDay = kTicksPerSecond * 86'400;
constexpr int64_t kSecondsToUnixEpoch = 62'135'596'800;   // 0001-01-01 to 1970-01-01
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
// The low 62 bits hold the ticks. kMaxTicks, about 3.16e18, lies below the ceiling of about
// 4.61e18, which leaves the top of the range free for wrapped negative counts.
constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;
constexpr uint64_t kTicksCeiling = uint64_t{1} << 62;
constexpr uint64_t kKindUtc = uint64_t{1} << 62;
constexpr uint64_t kKindLocal = uint64_t{1} << 63;

void corrupt(const std::string& key) { fc::Prefs::reportUndecodable(key, "Corrupt preference file for " + key); }

// Writes the least significant byte first on any machine: 258 becomes 2, 1, 0, 0. The caller must
// size `out` to at least at + 4.
void putInt32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    for (int b = 0; b < 4; ++b) out[at + b] = static_cast<uint8_t>(v >> (8 * b));
}

uint32_t getInt32(const std::vector<uint8_t>& in, size_t at) {
    uint32_t v = 0;
    for (int b = 0; b < 4; ++b) v |= uint32_t{in[at + b]} << (8 * b);
    return v;
}

// Missing key, or text that is not Base64: the caller logs the latter as damage.
std::optional<std::vector<uint8_t>> decodeKey(const std::string& key) {
    auto bytes = Base64::decode(fc::Prefs::getString(key));
    // An empty vector stands for failure, so the result always holds a value and callers may
    // dereference it before testing the size.
    if (!bytes) return std::vector<uint8_t>{};
    return bytes;
}

// Rounds down where C++ division rounds toward zero: floorDiv(-1, 86400) is -1, not 0. Times
// before 1970 need this to land on the right day.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t daysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March so that the leap day comes last. For 1970-01-01, y becomes
    // 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 - 719468 gives 0.
    y -= m <= 2;
    int64_t era = floorDiv(y, 400);
    int64_t yoe = y - era * 400;
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

fc::DateTime civilFromSeconds(int64_t unixSeconds) {
    int64_t days = floorDiv(unixSeconds, 86'400);
    // Not negative, since days was rounded down: -1 gives day -1 and 86399 seconds, that is
    // 1969-12-31 23:59:59.
    int64_t secs = unixSeconds - days * 86'400;
    int64_t z = days + 719468;
    int64_t era = floorDiv(z, 146097);
    int64_t doe = z - era * 146097;
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    fc::DateTime t;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2));
    t.hour = static_cast<int>(secs / 3600);
    t.minute = static_cast<int>(secs / 60 % 60);
    t.second = static_cast<int>(secs % 60);
    return t;
}

int64_t toUnixSeconds(const fc::DateTime& t) {
    // Keeps the month arithmetic in range. A day past its month's end runs on: April 31 counts as
    // May 1.
    int month = std::clamp(t.month, 1, 12);
    int day = std::clamp(t.day, 1, 31);
    return daysFromCivil(t.year, month, day) * 86'400 + int64_t{t.hour} * 3600 + int64_t{t.minute} * 60 + t.second;
}

}  // namespace

void PrefCodec::storeBool(const std::string& key, bool value) { fc::Prefs::setInt(key, value ? 1 : 0); }

bool PrefCodec::loadBool(const std::string& key) { return fc::Prefs::getInt(key, 0) == 1; }

bool PrefCodec::loadBool(const std::string& key, bool defaultValue) {
    // The default serves a missing key only; a stored int other than 1 reads false even when the
    // default is true.
    return fc::Prefs::getInt(key, defaultValue ? 1 : 0) == 1;
}

bool PrefCodec::storeIntArray(const std::string& key, const std::vector<int>& values) {
    if (values.empty()) {
        fc::Log::warning("The Int32 array cannot have 0 entries when setting " + key);
        return false;
    }
    std::vector<uint8_t> bytes(1 + 4 * values.size());
    bytes[0] = kIntArrayKind;
    for (size_t i = 0; i < values.size(); ++i) putInt32(bytes, 1 + 4 * i, static_cast<uint32_t>(values[i]));
    fc::Prefs::setString(key, Base64::encode(bytes));
    return true;
}

std::vector<int> PrefCodec::loadIntArray(const std::string& key) {
    if (!fc::Prefs::hasKey(key)) return {};
    auto bytes = decodeKey(key);
    // One kind byte plus four bytes an entry, so 9 bytes hold two ints. Text that failed to decode
    // arrives here as an empty block.
    if (bytes->empty() || (bytes->size() - 1) % 4 != 0) {
        corrupt(key);
        return {};
    }
    if ((*bytes)[0] != kIntArrayKind) {
        fc::Prefs::reportUndecodable(key, key + " is not a Int32 array");
        return {};
    }
    std::vector<int> out((bytes->size() - 1) / 4);
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<int32_t>(getInt32(*bytes, 1 + 4 * i));
    return out;
}

bool PrefCodec::storeBoolArray(const std::string& key, const std::vector<bool>& values) {
    if (values.empty()) {
        fc::Log::warning("The bool array cannot have 0 entries when setting " + key);
        return false;
    }
    // Kind byte, four bytes of count, then eight values a byte, rounded up. Ten values take 5 + 17
    // / 8 = 7 bytes, and value 9 sits in byte 6, bit 1.
    std::vector<uint8_t> bytes(5 + (values.size() + 7) / 8, 0);
    bytes[0] = kBoolArrayKind;
    putInt32(bytes, 1, static_cast<uint32_t>(values.size()));
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i]) bytes[5 + i / 8] |= static_cast<uint8_t>(1u << (i % 8));
    fc::Prefs::setString(key, Base64::encode(bytes));
    return true;
}

std::vector<bool> PrefCodec::loadBoolArray(const std::string& key) {
    if (!fc::Prefs::hasKey(key)) return {};
    auto bytes = decodeKey(key);
    if (bytes->size() < 6) {
        corrupt(key);
        return {};
    }
    if ((*bytes)[0] != kBoolArrayKind) {
        fc::Prefs::reportUndecodable(key, key + " is not a boolean array");
        return {};
    }
    auto count = static_cast<int32_t>(getInt32(*bytes, 1));
    if (count < 0 || count > kMaxBoolArraySize) {
        corrupt(key);
        return {};
    }
    std::vector<bool> out(static_cast<size_t>(count), false);
    size_t stored = (bytes->size() - 5) * 8;
    for (size_t i = 0; i < out.size() && i < stored; ++i) out[i] = ((*bytes)[5 + i / 8] >> (i % 8)) & 1;
    return out;
}

std::vector<bool> PrefCodec::loadBoolArray(const std::string& key, bool defaultValue, int size) {
    // A stored array keeps its own length whatever `size` asks, and a damaged one comes back
    // empty, not as defaults.
    if (fc::Prefs::hasKey(key)) return loadBoolArray(key);
    return std::vector<bool>(static_cast<size_t>(std::max(size, 0)), defaultValue);
}

int64_t PrefCodec::packLocalDate(const fc::DateTime& local) {
    // With an offset of +3600, midnight at the start of year 1 lies an hour before tick 0: ticks
    // is -36,000,000,000 and is stored as 2^62 minus 36,000,000,000.
    int64_t utc = toUnixSeconds(local) - fc::Clock::utcOffsetSeconds();
    int64_t ticks = (utc + kSecondsToUnixEpoch) * kTicksPerSecond;
    ticks = std::min(ticks, kMaxTicks);
    // Just after year 1 began in UTC but not yet locally: the tick count wraps below the ceiling.
    uint64_t bits =
        ticks < 0 ? static_cast<uint64_t>(ticks + static_cast<int64_t>(kTicksCeiling)) : static_cast<uint64_t>(ticks);
    return static_cast<int64_t>((bits & kTicksMask) | kKindLocal);
}

std::optional<fc::DateTime> PrefCodec::unpackDate(int64_t packed) {
    auto bits = static_cast<uint64_t>(packed);
    auto ticks = static_cast<int64_t>(bits & kTicksMask);
    int64_t localSeconds;
    if (bits & kKindLocal) {
        // Undoes the wrap. Only counts within a day of the ceiling are taken as negative, and
        // packing caps real dates far below that.
        if (ticks > static_cast<int64_t>(kTicksCeiling) - kTicksPerDay) ticks -= static_cast<int64_t>(kTicksCeiling);
        localSeconds = floorDiv(ticks, kTicksPerSecond) - kSecondsToUnixEpoch + fc::Clock::utcOffsetSeconds();
        // Shown locally, the instant cannot leave the calendar's range.
        localSeconds =
            std::clamp(localSeconds, -kSecondsToUnixEpoch, kMaxTicks / kTicksPerSecond - kSecondsToUnixEpoch);
    } else {
        if (ticks > kMaxTicks) return std::nullopt;
        localSeconds = ticks / kTicksPerSecond - kSecondsToUnixEpoch;
        // Without either kind bit the ticks are taken as local time already, so no offset is
        // added.
        if (bits & kKindUtc) localSeconds += fc::Clock::utcOffsetSeconds();
    }
    return civilFromSeconds(localSeconds);
}

void PrefCodec::storeDate(const std::string& key, const fc::DateTime& local) {
    fc::Prefs::setString(key, std::to_string(packLocalDate(local)));
}

fc::DateTime PrefCodec::loadDate(const std::string& key) {
    if (!fc::Prefs::hasKey(key)) return {};
    std::string text = fc::Prefs::getString(key);
    int64_t packed = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), packed);
    std::optional<fc::DateTime> date;
    // The whole text must be the number: for "12x" parsing stops at the x, short of the end, and
    // the text is refused.
    if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) date = unpackDate(packed);
    if (!date) {
        fc::Prefs::reportUndecodable(key, key + " is not a date");
        return {};
    }
    return *date;
}

fc::DateTime PrefCodec::now() {
    // The same offset as packing and unpacking use, so a date stored now reads back as now.
    return civilFromSeconds(fc::Clock::nowUtcSeconds() + fc::Clock::utcOffsetSeconds());
}

int PrefCodec::daysBetween(const fc::DateTime& from, const fc::DateTime& to) {
    int64_t days = daysFromCivil(to.year, std::clamp(to.month, 1, 12), std::clamp(to.day, 1, 31)) -
                   daysFromCivil(from.year, std::clamp(from.month, 1, 12), std::clamp(from.day, 1, 31));
    return static_cast<int>(days);
}
