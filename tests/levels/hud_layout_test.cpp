// The play scenes' clock and counts read as one: the minutes end at the colon and the seconds start after it,
// and a count's "/total" follows its number, whatever their widths (the labels keep the texts the game writes).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "platform/desktop/LabelFit.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "support/GameHarness.h"

namespace {

struct Edges {
    float left, right, centre;  // where a left, right and centred text is anchored, in world units
};

Edges anchors(const fc::GameObject& o) {
    const auto& l = *o.getComponent<fc::Label>();
    fc::Vec3 at, scale;
    o.worldTransform(at, scale);
    const float w = l.size.x * std::abs(scale.x);
    // The window keeps this margin inside the box on both sides (fonts are drawn at 100 pixels a unit).
    const float margin = fc::LabelFit::sideMargin(l.fontSize * 100, w * 100) / 100;
    return {at.x - w / 2 + margin, at.x + w / 2 - margin, at.x};
}

const std::string& align(const fc::GameObject& o) { return o.getComponent<fc::Label>()->align; }

// The minutes end at most `gap` before the colon's centre and the seconds start at most `gap` after it.
void expectOneClock(GameHarness& h, const std::string& at, float gap) {
    SCOPED_TRACE(at);
    const fc::GameObject &mint = h.object(at + "/mint"), &colon = h.object(at + "/colon"), &sec = h.object(at + "/sec");
    EXPECT_EQ(align(mint), "right");
    EXPECT_EQ(align(sec), "left");
    const float c = anchors(colon).centre;
    EXPECT_GT(anchors(mint).right, c - gap);
    EXPECT_LT(anchors(mint).right, c);
    EXPECT_LT(anchors(sec).left, c + gap);
    EXPECT_GT(anchors(sec).left, c);
    // The colon's box holds its text: a box narrower than its margins draws nothing.
    EXPECT_GT(anchors(colon).right - anchors(colon).left, 0.1f);
}

TEST(HudLayout, TheLevelClockReadsAsOneInTheThreeRestaurants) {
    for (const char* scene : {"mode1_new", "saladBar_gameplay", "forth_gamePlay"}) {
        SCOPED_TRACE(scene);
        GameHarness h(scene);
        expectOneClock(h, "InGamePanel/timer", 0.12f);
    }
}

TEST(HudLayout, TheCupcakeClockAndCountsReadAsOne) {
    GameHarness h("newGamePlay");
    int clocks = 0, counts = 0;
    for (int k = 1; k <= 6; ++k) {
        const std::string panel = "InGamePanels/InGamePanel" + std::to_string(k);
        if (h.exists(panel + "/time_img/mint")) {
            expectOneClock(h, panel + "/time_img", 0.12f);
            ++clocks;
        }
        for (auto [group, number, total] : {std::tuple{"cash_img_current", "current_cash", "target_value"},
                                            std::tuple{"customers_total", "remaingCustomer", "totalCustomer"},
                                            std::tuple{"customers_left", "currentLoss", "totalLoss"}}) {
            const std::string at = panel + "/" + group + "/";
            if (!h.exists(at + number) || !h.exists(at + total)) continue;
            SCOPED_TRACE(at);
            const fc::GameObject &n = h.object(at + number), &t = h.object(at + total);
            EXPECT_EQ(align(n), "right");
            EXPECT_EQ(align(t), "left");
            EXPECT_NEAR(anchors(t).left, anchors(n).right, 0.05f);
            ++counts;
        }
    }
    EXPECT_EQ(clocks, 4);
    EXPECT_GE(counts, 10);
}

}  // namespace
