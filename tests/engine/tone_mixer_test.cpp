/*
 * Plays short hand-made tones through a ToneMixer and compares the mixed samples exactly. Each
 * tone is queued with play(), and each mix() call moves every sounding tone on by the buffer
 * length, so the order of the mixed() calls is part of what is tested.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/ToneMixer.h"

using namespace fc;

namespace {

ToneMixer::Samples tone(std::vector<int16_t> s) { return std::make_shared<const std::vector<int16_t>>(std::move(s)); }

std::vector<int16_t> mixed(ToneMixer& m, size_t n) {
    std::vector<int16_t> out(n, 12345);  // garbage the mixer must overwrite
    m.mix(out.data(), n);
    return out;
}

}  // namespace

TEST(ToneMixer, SumsTonesAtTheirVolumesAndCarriesALongToneIntoTheNextBuffer) {
    ToneMixer m;
    ASSERT_TRUE(m.play(tone({1000, 1000, 1000, 1000, 1000, 1000}), 1.0f));
    ASSERT_TRUE(m.play(tone({400, -400}), 0.5f));

    // The short tone at half volume adds 200, then -200: 1000 + 200 = 1200, 1000 - 200 = 800.
    EXPECT_EQ(mixed(m, 4), (std::vector<int16_t>{1200, 800, 1000, 1000}));
    EXPECT_EQ(m.playing(), 1);  // the short one has ended
    EXPECT_EQ(mixed(m, 4), (std::vector<int16_t>{1000, 1000, 0, 0}));
    EXPECT_EQ(m.playing(), 0);
    EXPECT_EQ(mixed(m, 3), (std::vector<int16_t>{0, 0, 0}));
}

TEST(ToneMixer, ClipsLoudSumsInsteadOfWrappingThem) {
    ToneMixer m;
    // Three tones sum to 90000 and -90000, beyond 16 bits, while 300 fits and must come through
    // unchanged.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(m.play(tone({30000, -30000, 100}), 1.0f));
    EXPECT_EQ(mixed(m, 3), (std::vector<int16_t>{32767, -32768, 300}));
}

TEST(ToneMixer, DropsATonePastTheVoiceLimitAndTakesOneOnceAVoiceIsFree) {
    ToneMixer m(2);
    EXPECT_TRUE(m.play(tone({1}), 1.0f));
    EXPECT_TRUE(m.play(tone({2, 2}), 1.0f));
    EXPECT_FALSE(m.play(tone({100}), 1.0f));
    EXPECT_EQ(mixed(m, 1), (std::vector<int16_t>{3}));  // the refused tone is not heard

    EXPECT_TRUE(m.play(tone({10}), 1.0f));  // the first voice has finished
    // The second voice is at its last sample: 2 + 10 = 12.
    EXPECT_EQ(mixed(m, 2), (std::vector<int16_t>{12, 0}));
}

TEST(ToneMixer, VolumeOutsideZeroToOneIsHeldToIt) {
    ToneMixer m;
    m.play(tone({1000}), 3.0f);
    m.play(tone({1000}), -1.0f);
    // The volumes become 1 and 0, giving 1000 + 0; unclamped they would give 3000 - 1000 = 2000.
    EXPECT_EQ(mixed(m, 1), (std::vector<int16_t>{1000}));
}
