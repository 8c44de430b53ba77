/*
 * Checks that the tutorial bubbles of the breakfast bar and the cupcake shop do not hide what they
 * talk about. Each test loads a real scene, shows a hint and compares the rectangles that the
 * render list would draw, so moved or resized art is noticed. Only one hint may show at a time,
 * and showing the next one must put the former away. The breakfast hints are shown directly by
 * name, while the cupcake hints come from the tutorial's own steps, run in their order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/RenderList.h"
#include "platform/prefs/Prefs.h"
#include "stations/CupcakeTutorial.h"
#include "stations/TutorialPanel.h"
#include "support/GameHarness.h"

namespace {

// A rectangle's x and y are its centre, so two of them overlap when the centres are closer than
// half the summed sizes on both axes. Touching edges do not count: widths 2 and 4 with centres 3
// apart give 3 < 3, which is false.
bool overlap(const fc::Rect& a, const fc::Rect& b) {
    return std::abs(a.x - b.x) < (a.w + b.w) / 2 && std::abs(a.y - b.y) < (a.h + b.h) / 2;
}

// Where the object is drawn now (its first drawn part); fails when it is not drawn.
fc::Rect drawnRect(const fc::GameObject& o) {
    for (const fc::DrawItem& d : fc::collectDrawItems())
        if (d.object == &o) return d.rect;
    // The failure is recorded without stopping the test, which goes on with an empty rectangle.
    // One missing object therefore does not hide the results for the others.
    ADD_FAILURE() << o.path() << " is not drawn";
    return {};
}

// The drawn rectangles of a hint's bubble and chef.
std::vector<std::pair<std::string, fc::Rect>> hintShapes(fc::GameObject& hint) {
    // For each drawn item the inner loop climbs the parents until it meets the hint, so parts at
    // any depth are found. The blkBg object and texts are left out of the comparison.
    std::vector<std::pair<std::string, fc::Rect>> out;
    for (const fc::DrawItem& d : fc::collectDrawItems())
        for (const fc::GameObject* a = d.object; a; a = a->parent())
            if (a == &hint) {
                if (d.object->name() != "blkBg" && d.kind != fc::DrawKind::Text)
                    out.push_back({d.object->path(), d.rect});
                break;
            }
    return out;
}

struct BubbleCase {
    const char* hint;                // under the tutorial panel
    // These are paths in the scene, not below the hint. One hint may have several, and it must
    // keep clear of each of them.
    std::vector<const char*> asked;  // what its step asks the player to tap or watch
};

void PrintTo(const BubbleCase& c, std::ostream* os) { *os << c.hint; }

// The breakfast bar's hints, each with what its step is about.
const BubbleCase kBreakfast[] = {
    {"tut_plateTap", {"bread_plateGenerator"}},
    {"tut_breadTap", {"bread_Generator"}},
    {"tut_toastMaking", {"toasters/toaster1"}},
    {"tut_toastReady", {"toasters/toaster1", "bread_Generator"}},
    {"tut_toastserve", {"breadPlates_Parent/plate1"}},
    {"tut_taponteaMachine", {"tea_place1"}},
    {"tut_ready", {"tea_place1"}},
    {"tut_burn_tapPlate", {"bread_Generator"}},
    {"tut_burntoast_throw", {"toasters/toaster1", "toasters/toaster1/toaster_burn_anim"}},
    {"tut_tea_throw", {"dustBin"}},
};

class BreakfastBubble : public ::testing::TestWithParam<BubbleCase> {
protected:
    void SetUp() override {
        h = std::make_unique<GameHarness>(HarnessOptions{.bootstrap = true});
        // All four flags are cleared before the scene loads, so the lesson does not run by itself
        // and the only hints are those the test shows.
        for (const char* flag : {"isTutorial", "isCoffeeTutorial", "isBurnTutorial", "isbreadBurnTutorial"})
            fc::Prefs::setInt(flag, 0);
        h->setStatic("level.selected_level", "1");
        h->load("mode1_new");
        h->advance(3.0);
    }
    std::unique_ptr<GameHarness> h;
};

TEST_P(BreakfastBubble, ReplacesTheOneBeforeAndLeavesWhatItsStepAsksForInSight) {
    const BubbleCase& c = GetParam();
    // Something must already be showing, or the count of one below would not prove that the former
    // hint was put away.
    TutorialPanel::show("tut_plateTap");  // a step before it
    TutorialPanel::show(c.hint);
    int shown = 0;
    // Each true adds one, so the sum is the number of visible hints.
    for (fc::GameObject* hint : h->object("Panel_tutorial").children()) shown += hint->activeInHierarchy();
    EXPECT_EQ(shown, 1);
    ASSERT_TRUE(h->active(std::string("Panel_tutorial/") + c.hint));

    fc::GameObject& hint = h->object(std::string("Panel_tutorial/") + c.hint);
    for (const char* path : c.asked) {
        fc::GameObject& asked = h->object(path);
        asked.setActive(true);  // the burnt toast's smoke shows only once it burns
        const fc::Rect target = drawnRect(asked);
        for (auto& [part, rect] : hintShapes(hint)) EXPECT_FALSE(overlap(rect, target)) << part << " covers " << path;
    }
}

// The hint's name becomes the name of the case. It must be unique and hold only letters, digits
// and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(EveryStep, BreakfastBubble, ::testing::ValuesIn(kBreakfast),
                         [](const auto& info) { return std::string(info.param.hint); });

// The cupcake shop's bubbles cover neither what their step asks for nor the stations' captions.
TEST(CupcakeBubbles, OneAtATimeClearOfTheSourcesAndTheStationCaptions) {
    GameHarness h(HarnessOptions{.bootstrap = true});
    // Unlike in the breakfast cases the tutorial is left on here, and its steps are then called by
    // hand.
    fc::Prefs::setInt(CupcakeTutorial::kFlag, 1);
    h.setStatic("level_cupcake.selected_level", "1");
    h.load("newGamePlay");
    h.advance(3.0);
    std::vector<const fc::GameObject*> captions;
    // The captions are kept as plain pointers into the scene, so no other scene may be loaded
    // while they are in use.
    for (int s = 0; s < 6; ++s) captions.push_back(&h.object("station/" + std::to_string(s) + "/header"));

    struct Step {
        void (*run)();
        const char* hint;
        const char* asked;
    };
    // The order matters: the steps run one after another in the same scene, each starting from the
    // hint the one before it left.
    const Step steps[] = {
        {CupcakeTutorial::firstCustomerSeated, "tut_baseTap", "0/baseGreen"},
        {CupcakeTutorial::baseTapped, "tut_baseFillTap", "1/baseFillGreen"},
        {CupcakeTutorial::baseFillTapped, "tut_serveCustomer", "savingPos/savingPos1"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.hint);
        s.run();
        int shown = 0;
        for (fc::GameObject* hint : h.object("panel_tut").children()) shown += hint->activeInHierarchy();
        EXPECT_EQ(shown, 1);
        fc::GameObject& hint = h.object(std::string("panel_tut/") + s.hint);
        ASSERT_TRUE(hint.activeInHierarchy());
        // Only the first drawn part of the hint object itself is taken here, not its children as
        // in hintShapes.
        const fc::Rect bubble = drawnRect(hint);
        EXPECT_FALSE(overlap(bubble, drawnRect(h.object(s.asked)))) << "covers " << s.asked;
        for (const fc::GameObject* caption : captions)
            EXPECT_FALSE(overlap(bubble, drawnRect(*caption))) << "covers " << caption->path();
    }
}

}  // namespace
