/*
 * Tests how PrefCodec keeps bools and arrays in a preference store that holds ints and strings. A
 * bool becomes the int 1 or 0. An array becomes Base64 text over a kind byte followed by the data:
 * four bytes for each int, or a four-byte count and packed bits for bools. Tests write through
 * PrefCodec and look at the raw preference, or plant raw text and read it through PrefCodec.
 * Unusable text must give an empty array and one exact log line, so the log has to be empty before
 * the call under test.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <climits>
#include <memory>

#include "core/Base64.h"
#include "core/PrefCodec.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/Prefs.h"

namespace {

class PrefCodecTest : public ::testing::Test {
protected:
    void SetUp() override {
        fc::Prefs::use(store);
        fc::Log::clear();
    }
    void TearDown() override { fc::Prefs::use(nullptr); }

    // GoogleTest builds a new fixture for each test, so each starts with an empty store. The
    // fixture keeps its own pointer so that tests can list the keys and show that a read wrote
    // nothing.
    std::shared_ptr<fc::MemoryPrefStore> store = std::make_shared<fc::MemoryPrefStore>();
};

TEST_F(PrefCodecTest, BoolsAreTheInts1And0AndOnly1ReadsTrue) {
    PrefCodec::storeBool("isSound", true);
    PrefCodec::storeBool("isTutorial", false);
    EXPECT_EQ(fc::Prefs::getInt("isSound", -1), 1);
    EXPECT_EQ(fc::Prefs::getInt("isTutorial", -1), 0);

    struct Case {
        int stored;
        bool expected;
    };
    // The default passed in the second read counts only for a key without an int. A stored 2 or -1
    // reads false even when the default is true.
    for (Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        fc::Prefs::setInt("flag", c.stored);
        EXPECT_EQ(PrefCodec::loadBool("flag"), c.expected) << c.stored;
        EXPECT_EQ(PrefCodec::loadBool("flag", true), c.expected) << c.stored;
    }
}

TEST_F(PrefCodecTest, AMissingBoolReadsFalseOrTheDefaultAndIsNotWritten) {
    EXPECT_FALSE(PrefCodec::loadBool("missing"));
    EXPECT_TRUE(PrefCodec::loadBool("missing", true));
    EXPECT_FALSE(PrefCodec::loadBool("missing", false));
    fc::Prefs::setString("text", "1");
    EXPECT_TRUE(PrefCodec::loadBool("text", true));  // not an int: the default
    // After three reads of "missing" the store holds just the key the test wrote, so a default is
    // returned without being saved.
    EXPECT_EQ(store->keys(), std::vector<std::string>{"text"});
}

struct IntArrayCase {
    const char* name;
    std::vector<int> values;
    const char* base64;
};

// Gives GoogleTest a readable name to print for a failing case instead of the bytes of the struct.
void PrintTo(const IntArrayCase& c, std::ostream* os) { *os << c.name; }

class IntArrayEncoding : public PrefCodecTest, public ::testing::WithParamInterface<IntArrayCase> {};

TEST_P(IntArrayEncoding, StoresTheExactTextAndReadsItBack) {
    const auto& c = GetParam();
    EXPECT_TRUE(PrefCodec::storeIntArray("arr", c.values));
    // The exact text is checked as well as the round trip. If writer and reader changed their
    // layout together, the round trip would still pass while values saved earlier became
    // unreadable.
    EXPECT_EQ(fc::Prefs::getString("arr"), c.base64);
    EXPECT_EQ(PrefCodec::loadIntArray("arr"), c.values);
    EXPECT_TRUE(fc::Log::lines().empty());
}

// The length shows the layout: one int makes 5 bytes, the kind byte plus four, which Base64 writes
// as 8 characters with one padding sign. Three ints make 13 bytes and 20 characters. The extremes
// check that sign and high bits survive.
INSTANTIATE_TEST_SUITE_P(Cases, IntArrayEncoding,
                         ::testing::Values(IntArrayCase{"Documented", {1, 0, 3}, "AQEAAAAAAAAAAwAAAA=="},
                                           IntArrayCase{"OneElement", {7}, "AQcAAAA="},
                                           IntArrayCase{"Extremes", {-1, INT_MAX, INT_MIN}, "Af////////9/AAAAgA=="}),
                         [](const auto& info) { return std::string(info.param.name); });

// One stored text with the result and the log line it must lead to. The key is fixed in the test,
// since the expected log lines contain it.
struct IntArrayRead {
    const char* name;
    const char* stored;
    std::vector<int> expected;
    const char* logLine;  // empty: nothing is logged
};

void PrintTo(const IntArrayRead& c, std::ostream* os) { *os << c.name; }

class IntArrayReading : public PrefCodecTest, public ::testing::WithParamInterface<IntArrayRead> {};

TEST_P(IntArrayReading, BadTextReadsEmptyWithItsLogLineAndNeverThrows) {
    const auto& c = GetParam();
    fc::Prefs::setString("level_no_array", c.stored);
    std::vector<int> got;
    EXPECT_NO_THROW(got = PrefCodec::loadIntArray("level_no_array"));
    EXPECT_EQ(got, c.expected);
    // Comparing the whole list, not searching in it, also catches a second line logged for the
    // same read.
    if (*c.logLine)
        EXPECT_EQ(fc::Log::lines(), std::vector<std::string>{c.logLine});
    else
        EXPECT_TRUE(fc::Log::lines().empty());
    EXPECT_EQ(fc::Prefs::getString("level_no_array"), c.stored);  // reading repairs nothing
}

// The length is checked before the kind. ForeignKind and BoolArrayText start with the same kind
// byte, but the first has 5 bytes, which fits one int, so it gets as far as the kind message. The
// second has 6, which leaves 5 after the kind byte, no multiple of four, and is reported as
// corrupt. A kind byte alone is a valid array of no elements.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntArrayReading,
    ::testing::Values(IntArrayRead{"KindByteAlone", "AQ==", {}, ""},
                      IntArrayRead{"EmptyText", "", {}, "Corrupt preference file for level_no_array"},
                      IntArrayRead{"ForeignKind", "AgAAAAA=", {}, "level_no_array is not a Int32 array"},
                      IntArrayRead{"BoolArrayText", "AgMAAAAF", {}, "Corrupt preference file for level_no_array"},
                      IntArrayRead{"PartialElement", "AQIDBAUG", {}, "Corrupt preference file for level_no_array"},
                      IntArrayRead{"NotBase64", "%%%%", {}, "Corrupt preference file for level_no_array"},
                      IntArrayRead{"BadLength", "AQEAAAA", {}, "Corrupt preference file for level_no_array"},
                      IntArrayRead{"PaddingInside", "AQ==AQEAAAA=", {}, "Corrupt preference file for level_no_array"},
                      IntArrayRead{"LineBreak", "AQEA\nAAA=", {}, "Corrupt preference file for level_no_array"}),
    [](const auto& info) { return std::string(info.param.name); });

// A key that was never written is the normal state of a new player, so it must stay apart from
// corrupt text: empty result, no log line, and no key created by the read.
TEST_F(PrefCodecTest, AMissingArrayReadsEmptyWithoutALogLine) {
    EXPECT_TRUE(PrefCodec::loadIntArray("Level_no_arrayCupcake").empty());
    EXPECT_TRUE(PrefCodec::loadBoolArray("Level_no_arrayCupcake").empty());
    EXPECT_TRUE(fc::Log::lines().empty());
    EXPECT_TRUE(store->keys().empty());
}

// The key exists, so it does not count as missing; a value of the wrong type is reported like
// damaged text.
TEST_F(PrefCodecTest, AnArrayKeyHoldingAnIntIsCorrupt) {
    fc::Prefs::setInt("level_star_array", 3);
    EXPECT_TRUE(PrefCodec::loadIntArray("level_star_array").empty());
    EXPECT_TRUE(fc::Log::contains("Corrupt preference file for level_star_array"));
}

TEST_F(PrefCodecTest, EmptyArraysAreRefusedAndLeaveTheStoredValue) {
    PrefCodec::storeIntArray("level_no_array", {1, 0});
    PrefCodec::storeBoolArray("modes", {true});
    // The two stores above are only preparation; clearing here leaves the three refusals as the
    // whole log.
    fc::Log::clear();

    // A refused store returns false and touches nothing: an existing value stays and a new key is
    // not created. The int reader is more lenient than the writer, as it accepts a kind byte with
    // no elements.
    EXPECT_FALSE(PrefCodec::storeIntArray("level_no_array", {}));
    EXPECT_FALSE(PrefCodec::storeBoolArray("modes", {}));
    EXPECT_FALSE(PrefCodec::storeIntArray("fresh", {}));

    EXPECT_EQ(fc::Log::lines(), (std::vector<std::string>{
                                    "The Int32 array cannot have 0 entries when setting level_no_array",
                                    "The bool array cannot have 0 entries when setting modes",
                                    "The Int32 array cannot have 0 entries when setting fresh",
                                }));
    EXPECT_EQ(PrefCodec::loadIntArray("level_no_array"), (std::vector<int>{1, 0}));
    EXPECT_EQ(PrefCodec::loadBoolArray("modes"), std::vector<bool>{true});
    EXPECT_FALSE(fc::Prefs::hasKey("fresh"));
}

TEST_F(PrefCodecTest, BoolArraysPackBitsLeastSignificantFirst) {
    // Elements 0 and 2 are true, so bits 0 and 2 are set and the data byte is 1 + 4 = 5.
    EXPECT_TRUE(PrefCodec::storeBoolArray("a", {true, false, true}));
    EXPECT_EQ(fc::Prefs::getString("a"), "AgMAAAAF");

    std::vector<bool> nine(9, false);
    // Index 8 is the first that does not fit in the first data byte: 8 / 8 = 1 selects the second
    // byte and 8 % 8 = 0 its lowest bit.
    nine[8] = true;
    PrefCodec::storeBoolArray("nine", nine);
    auto bytes = Base64::decode(fc::Prefs::getString("nine"));
    // The bytes are read through the result below, so a failed decode has to end the test here.
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (std::vector<uint8_t>{2, 9, 0, 0, 0, 0x00, 0x01}));  // 5 + 2 bytes, the ninth in bit 0 of byte 6
    EXPECT_EQ(PrefCodec::loadBoolArray("nine"), nine);

    // Eleven elements leave five bits of the second byte unused. The stored count is what ends the
    // array at eleven instead of sixteen.
    std::vector<bool> pattern{true, true, false, true, false, false, true, false, true, true, false};
    PrefCodec::storeBoolArray("pattern", pattern);
    EXPECT_EQ(PrefCodec::loadBoolArray("pattern"), pattern);
    EXPECT_TRUE(fc::Log::lines().empty());
}

// The bool counterpart of IntArrayRead; an empty logLine again means that nothing may be logged.
struct BoolArrayRead {
    const char* name;
    const char* stored;
    std::vector<bool> expected;
    const char* logLine;
};

void PrintTo(const BoolArrayRead& c, std::ostream* os) { *os << c.name; }

class BoolArrayReading : public PrefCodecTest, public ::testing::WithParamInterface<BoolArrayRead> {};

TEST_P(BoolArrayReading, ReadsWhatIsThereAndLogsWhatIsNot) {
    const auto& c = GetParam();
    fc::Prefs::setString("modes", c.stored);
    std::vector<bool> got;
    EXPECT_NO_THROW(got = PrefCodec::loadBoolArray("modes"));
    EXPECT_EQ(got, c.expected);
    if (*c.logLine)
        EXPECT_EQ(fc::Log::lines(), std::vector<std::string>{c.logLine});
    else
        EXPECT_TRUE(fc::Log::lines().empty());
}

// The header is 5 bytes, the kind and a four-byte count, and at least one byte of bits must
// follow: TooShort ends right after the header and is corrupt. A count larger than the bits is
// accepted and filled up with false, but a negative one is refused, since it cannot be a size. An
// int array is long enough here, so it fails on its kind and gets the other message.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoolArrayReading,
    ::testing::Values(BoolArrayRead{"Documented", "AgMAAAAF", {true, false, true}, ""},
                      // Twelve elements but one byte of bits: the rest read false.
                      BoolArrayRead{"CountBeyondTheBits",
                                    "AgwAAAD/",
                                    {true, true, true, true, true, true, true, true, false, false, false, false},
                                    ""},
                      BoolArrayRead{"TooShort", "AgAAAAA=", {}, "Corrupt preference file for modes"},
                      BoolArrayRead{"EmptyText", "", {}, "Corrupt preference file for modes"},
                      BoolArrayRead{"ForeignKind", "AwEAAAAB", {}, "modes is not a boolean array"},
                      BoolArrayRead{"IntArrayText", "AQEAAAAFAAAA", {}, "modes is not a boolean array"},
                      BoolArrayRead{"NegativeCount", "Av//////", {}, "Corrupt preference file for modes"},
                      BoolArrayRead{"NotBase64", "Ag#AAAAF", {}, "Corrupt preference file for modes"}),
    [](const auto& info) { return std::string(info.param.name); });

// The size and the fill value describe the result for a missing key, and a size of zero or below
// gives an empty array. The filled array is not saved.
TEST_F(PrefCodecTest, TheSizedBoolArrayReadFillsOnlyAMissingKey) {
    EXPECT_EQ(PrefCodec::loadBoolArray("modes", true, 3), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(PrefCodec::loadBoolArray("modes", false, 0), std::vector<bool>{});
    EXPECT_EQ(PrefCodec::loadBoolArray("modes", true, -4), std::vector<bool>{});
    EXPECT_FALSE(fc::Prefs::hasKey("modes"));

    PrefCodec::storeBoolArray("modes", {false, true});
    // Once the key exists, its own length wins: two elements come back although five were asked
    // for, so a caller must not rely on getting the requested size.
    EXPECT_EQ(PrefCodec::loadBoolArray("modes", true, 5), (std::vector<bool>{false, true}));
}

}  // namespace
