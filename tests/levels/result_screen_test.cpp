// What a player sees of a level's result in the breakfast bar, the salad bar and the sea-food restaurant: the
// room stays drawn under a see-through dim, and the interstitial's loading panel leaves the result readable
// while it takes every press until it closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/PrefCodec.h"
#include "core/manager.h"
#include "customers/customer_generator.h"
#include "customers/customer_generator_forth.h"
#include "customers/customer_generator_saladBar.h"
#include "customers/onCashClick.h"
#include "customers/onCashClick_forth.h"
#include "customers/onCashClick_saladBar.h"
#include "menus/level.h"
#include "menus/level_forth.h"
#include "menus/level_saladBar.h"
#include "platform/ads/StandInAds.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RenderList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/AdEngine.h"
#include "support/AdsReady.h"
#include "support/GameHarness.h"

namespace {

// The three restaurants keep the same state in separate static members. Pointers to them let one
// test body drive each scene, and they stay valid across scene loads because the members are
// static.
struct Restaurant {
    const char* scene;
    int* selectedLevel;
    int* levelCash;
    bool* allCustomersDone;
};
// Lets a failure show the scene's name instead of the bytes of the struct.
void PrintTo(const Restaurant& r, std::ostream* os) { *os << r.scene; }

const Restaurant kRestaurants[] = {
    {"mode1_new", &level::selected_level, &onCashClick::currentCashAmount, &customer_generator::allCustomersDone},
    {"saladBar_gameplay", &level_saladBar::selected_level, &onCashClick_saladBar::currentCashAmount,
     &customer_generator_saladBar::allCustomersDone},
    {"forth_gamePlay", &level_forth::selected_level, &onCashClick_forth::currentCashAmount,
     &customer_generator_forth::allCustomersDone},
};

// The drawn rectangle of an image or a label, in world units.
fc::Rect rectOf(const fc::GameObject& o) {
    fc::Vec3 at, scale;
    o.worldTransform(at, scale);
    // The size comes from the image, or from the label when there is no image. An object with
    // neither must not be passed, since the label is used without a null check.
    const auto* im = o.getComponent<fc::Image>();
    const fc::Vec3 size = im ? im->size : o.getComponent<fc::Label>()->size;
    // The position is the centre. A mirrored object has a negative scale, so the absolute value
    // keeps width and height positive for the overlap sum.
    return {at.x, at.y, std::abs(size.x * scale.x), std::abs(size.y * scale.y)};
}

// Compares twice the distance of the centres with the sum of the sizes on both axes. Widths 4 and
// 2 with centres 3 apart give 6 < 6, which is false, so rectangles that merely touch do not
// overlap.
bool overlap(const fc::Rect& a, const fc::Rect& b) {
    return std::abs(a.x - b.x) * 2 < a.w + b.w && std::abs(a.y - b.y) * 2 < a.h + b.h;
}

class ResultScreen : public ::testing::TestWithParam<Restaurant> {
protected:
    void SetUp() override {
        fc::StandInAds::get().reset();
        h = std::make_unique<GameHarness>(HarnessOptions{.bootstrap = true});
        acceptPrivacyAndWarmUpAds(*h);
        PrefCodec::storeBool("isTutorial", false);
        PrefCodec::storeBool("isCoffeeTutorial", false);
        *GetParam().selectedLevel = 4;
        h->load(GetParam().scene);
        if (auto* generator = h->find("customerGenerator")) generator->setActive(false);
        h->advance(2.5);  // past the intro
    }

    // Cash, bar and the end of the customers are all set before the step, so the frame that ends
    // the level finds a consistent win or loss.
    void finish(bool won) {
        *GetParam().levelCash = won ? manager::levelTarget : 0;
        h->component<fc::Image>("BarFill").fillAmount = won ? 1.0f : 0.0f;
        *GetParam().allCustomersDone = true;
        h->step();
    }

    std::unique_ptr<GameHarness> h;
};

TEST_P(ResultScreen, TheRoomStaysDrawnUnderADimBehindBothResults) {
    for (bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "failed");
        if (!won) {
            // The old harness is destroyed before SetUp builds the next one. A plain assignment
            // would create the new harness while the old one was still alive.
            h.reset();
            SetUp();
        }
        finish(won);
        h->advance(0.3);
        ASSERT_TRUE(h->active(won ? "Window-Completed" : "Window-Failed"));
        EXPECT_FALSE(h->active("level_1"));  // what was made during the level goes

        // The list is in drawing order, so an earlier entry lies behind a later one.
        const std::vector<fc::DrawItem> items = fc::collectDrawItems();
        auto at = [&](const std::string& path) {
            const fc::GameObject* o = h->find(path);
            // Gives the end of the list for an object that is not drawn, which is why both uses
            // compare with the end before reading the item.
            return std::find_if(items.begin(), items.end(), [&](const fc::DrawItem& d) { return d.object == o; });
        };
        const auto dim = at("blk_bg");
        ASSERT_NE(dim, items.end()) << "no dim behind the result";
        // At full opacity the dim would hide the room even though the room is still drawn.
        EXPECT_LT(dim->color.a, 1.0f);
        for (const char* part : {"room/wall", "room/floor", "room/counter", "room/counter_top"}) {
            const auto drawn = at(part);
            ASSERT_NE(drawn, items.end()) << part << " is not drawn";
            // Iterators into the same vector compare by position, so a smaller one was drawn
            // earlier and is covered by the dim.
            EXPECT_LT(drawn, dim) << part << " is drawn over the dim";
        }
    }
}

TEST_P(ResultScreen, TheAdLoadingPanelLeavesTheResultReadableAndTakesEveryPressUntilItCloses) {
    AdEngine::_instance->fulladPriority.clear();  // no interstitial network: only the panel's own bar closes it
    finish(true);
    h->advance(2.5);  // the stars, then the interstitial's request
    const fc::GameObject* panel = h->find("AdLoading/InterLoadingPrompt");
    ASSERT_TRUE(h->active("AdLoading/InterLoadingPrompt"));
    // The topmost prompt is the one that receives presses, which the second half of the test
    // depends on.
    ASSERT_EQ(fc::topPrompt(), panel);

    // The parts of the panel that can hide something. Each is checked against each part of the
    // result, 4 * 8 = 32 pairs; the full-screen dim is left out because it is meant to cover them.
    std::vector<const fc::GameObject*> shown;
    for (const char* part : {"box", "title", "bar/bar_back", "bar/percent"})
        shown.push_back(h->find(std::string("AdLoading/InterLoadingPrompt/") + part));
    for (const char* part : {"star1", "star2", "star3", "Yourscore", "YourscoreValue", "replay", "home", "next"}) {
        const fc::GameObject& result = h->object(std::string("Window-Completed/prompt/") + part);
        // A hidden part could pass the overlap check without meaning anything, so it has to be
        // visible first.
        ASSERT_TRUE(result.activeInHierarchy()) << part;
        for (const fc::GameObject* p : shown)
            EXPECT_FALSE(overlap(rectOf(*p), rectOf(result))) << p->name() << " covers " << part;
    }
    // The dim under the panel lets the result through.
    EXPECT_LT(panel->getComponent<fc::Image>()->color.a, 0.5f);

    // Open, it takes every press: the result's buttons do not answer.
    h->tap("Window-Completed/prompt/replay");
    h->tap("Window-Completed/prompt/home");
    // Home leaves after a short wait, so a second passes before the scene is checked. The same
    // wait after the panel closes is enough for the scene to change.
    h->advance(1);
    EXPECT_EQ(h->scene(), GetParam().scene);
    EXPECT_TRUE(h->active("Window-Completed"));

    // Long enough for the panel's own bar to run out. The same home press is then repeated, and
    // this time it works.
    h->advance(15);
    ASSERT_FALSE(h->active("AdLoading/InterLoadingPrompt"));
    h->tap("Window-Completed/prompt/home");
    h->advance(1);
    EXPECT_NE(h->scene(), GetParam().scene);
}

// The scene names consist of letters, digits and underscores, so they can serve as test names
// unchanged.
INSTANTIATE_TEST_SUITE_P(Restaurants, ResultScreen, ::testing::ValuesIn(kRestaurants),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
