/*
 * Checks that an open prompt takes the presses of the whole screen and lies over everything
 * beneath it. The table describes one prompt per row: how to reach it, what it covers and which
 * button closes it. The parameterised test puts counting probes on the covered objects, opens the
 * prompt, presses them, and then uses the prompt's own button. Separate tests cover two prompts at
 * once, the drawing order, and that a freshly opened screen has no prompt left open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Registry.h"
#include "platform/engine/RenderList.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "shops/LevelPromptPanel.h"
#include "support/GameHarness.h"

namespace {

// Counts what reaches the object it is put on: clicks of its Button and presses on its collider.
class PromptPressProbe : public fc::Component {
    FC_COMPONENT(PromptPressProbe)
public:
    int hits = 0;
    void describe(fc::Fields& f) override {
        // Gives the counter a name that a Button's onClick entry can call.
        f.method("promptProbeHit", [this] { ++hits; });
    }
    // The second way in, for objects with a collider. An object that has both could count one
    // press twice, which does no harm where the expected number is 0.
    void onPointerDown() override { ++hits; }
};
FC_REGISTER_COMPONENT(PromptPressProbe)

void show(GameHarness& h, std::initializer_list<const char*> paths) {
    // Activates the objects directly and in the order given, for prompts whose normal way of
    // opening is not under test.
    for (const char* p : paths) h.object(p).setActive(true);
}

void pressAt(GameHarness& h, float wx, float wy) {
    // Presses a place instead of a named object, so whatever lies topmost there receives it. Press
    // and release get a frame each.
    fc::Vec3 s = fc::Camera::worldToScreen({wx, wy, 0});
    fc::Input::press(s.x, s.y);
    h.step();
    fc::Input::release();
    h.step();
}

struct PromptCase;
// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages;
// without it a struct like this is printed as raw bytes.
void PrintTo(const PromptCase& c, std::ostream* os);

struct PromptCase {
    const char* name;
    const char* scene;
    // These and the statics are set before the scene is loaded. A static is named as "class.field"
    // and its value is given as text.
    std::vector<std::pair<std::string, int>> prefs;
    std::vector<std::pair<std::string, std::string>> statics;
    // A plain function pointer, which the lambdas in the table convert to because they capture
    // nothing. It must leave the prompt open when it returns.
    void (*open)(GameHarness&);
    const char* prompt;              // the prompt's root
    // Leave out the button that open taps: the probes are already in place by then and would count
    // that press. This is why the ComingSoon row does not list comingSoonBtn.
    std::vector<const char*> under;  // buttons and colliders it covers
    const char* own;                 // one of its buttons ("" when it has none)
    const char* sceneAfterOwn;       // nullptr: the same scene, with the prompt closed
};

void PrintTo(const PromptCase& c, std::ostream* os) { *os << c.name; }

void openUnlockPanel(GameHarness& h) {
    auto* panel = h.object("level_buy_panel").getComponent<LevelPromptPanel>();
    // A failure here returns from this helper alone; the caller goes on and then fails on its own
    // check that the prompt is active.
    ASSERT_TRUE(panel);
    // The number picks the panel's child, so 3 leads to prompt_level3. The flag asks for it to be
    // shown, and the step gives the panel a frame to react.
    panel->prompt_no = 3;
    panel->is_show_levelprompt = true;
    h.step();
}

const PromptCase kCases[] = {
    {"LeaveTheGame",
     "main_home",
     {{"privacypolicy", 1}},
     {},
     [](GameHarness& h) {
         h.key("escape");
         h.step();
     },
     "exit",
     {"mode1", "more_games", "TopBar/soundBtn", "ComingSoon/comingSoonBtn"},
     "exit/no",
     nullptr},
    {"PrivacyPolicy",
     "main_home",
     {{"privacypolicy", 1}},
     {},
     [](GameHarness& h) { h.tap("TopBar/ppBtn"); },
     "privacypolicy_prompt",
     {"mode1", "more_games", "ComingSoon/comingSoonBtn"},
     "privacypolicy_prompt/pp_back",
     nullptr},
    {"ComingSoon",
     "main_home",
     {{"privacypolicy", 1}},
     {},
     [](GameHarness& h) { h.tap("ComingSoon/comingSoonBtn"); },
     "ComingSoon/comingSoonPrompt",
     {"mode1", "TopBar/soundBtn"},
     "ComingSoon/comingSoonPrompt/comingsoon/close",
     nullptr},
    {"DailyBonus",
     "main_home",
     {{"privacypolicy", 1}},
     {},
     [](GameHarness& h) { show(h, {"DailyBonus/dailyBonus"}); },
     "DailyBonus/dailyBonus",
     {"mode1", "ComingSoon/comingSoonBtn"},
     "DailyBonus/dailyBonus/panel/close",
     nullptr},
    {"RewardOffer",
     "main_home",
     {{"privacypolicy", 1}},
     {},
     [](GameHarness& h) { show(h, {"DailyBonus/WatchandEarnPrompt"}); },
     "DailyBonus/WatchandEarnPrompt",
     {"mode1", "ComingSoon/comingSoonBtn"},
     "DailyBonus/WatchandEarnPrompt/close",
     nullptr},
    {"Reward",
     "main_home",
     {{"privacypolicy", 1}},
     {},
     [](GameHarness& h) { show(h, {"RewardVideo/VideoAddCongoPrompt"}); },
     "RewardVideo/VideoAddCongoPrompt",
     {"mode1", "ComingSoon/comingSoonBtn"},
     "RewardVideo/VideoAddCongoPrompt/videoBg/okBtn",
     nullptr},
    {"AdLoading",
     "main_home",
     {{"privacypolicy", 1}},
     {},
     [](GameHarness& h) { show(h, {"AdLoading/LoadingPrompt"}); },
     "AdLoading/LoadingPrompt",
     {"mode1", "ComingSoon/comingSoonBtn"},
     "",
     nullptr},
    {"AdSorry",
     "home",
     {{"privacypolicy", 1}},
     {},
     [](GameHarness& h) { show(h, {"AdLoading/SorryPrompt"}); },
     "AdLoading/SorryPrompt",
     {"back_btn", "Items1/1"},
     "AdLoading/SorryPrompt/ok",
     nullptr},
    {"Unlock",
     "home",
     {{"privacypolicy", 1}, {"Total_Cash", 0}},
     {},
     openUnlockPanel,
     "level_buy_panel/prompt_level3",
     {"back_btn", "Items1/1"},
     "level_buy_panel/prompt_level3/close",
     nullptr},
    {"UnlockWithoutCoins",
     "home",
     {{"privacypolicy", 1}, {"Total_Cash", 0}},
     {},
     [](GameHarness& h) {
         // With Total_Cash at 0 the purchase fails and a second prompt opens over the first, whose
         // close button is then among the covered objects.
         openUnlockPanel(h);
         h.tap("level_buy_panel/prompt_level3/buy");
     },
     "level_buy_panel/prompt_nocoin",
     {"back_btn", "level_buy_panel/prompt_level3/close"},
     "level_buy_panel/prompt_nocoin/panel/close",
     nullptr},
    {"ShopWithoutCoins",
     "store",
     {{"privacypolicy", 1}},
     {},
     [](GameHarness& h) { show(h, {"nocoin_prompt"}); },
     "nocoin_prompt",
     {"back", "tab_items"},
     "",
     nullptr},
    {"CupcakeShopSorry",
     "storeCupcake",
     {{"privacypolicy", 1}},
     {},
     [](GameHarness& h) { show(h, {"sry_panel"}); },
     "sry_panel",
     {"crossBtn", "foodUpdate_btn"},
     "",
     nullptr},
    {"Pause",
     "mode1_new",
     {{"isTutorial", 0}},
     {{"level.selected_level", "5"}},
     [](GameHarness& h) {
         h.tap("InGamePanel/pause_btn");
         // The pause window is given half a second to open after its button.
         h.advance(0.5);
     },
     "Window-Paused",
     {"bread_plateGenerator", "bread_Generator"},
     "Window-Paused/prompt/resume",
     nullptr},
    {"LevelComplete",
     "mode1_new",
     {{"isTutorial", 0}},
     {{"level.selected_level", "5"}},
     [](GameHarness& h) {
         show(h, {"blk_bg", "Window-Completed"});
     },
     "Window-Completed",
     {"bread_plateGenerator", "InGamePanel/pause_btn"},
     "Window-Completed/prompt/home",
     "home"},
    {"LevelFailed",
     "saladBar_gameplay",
     {},
     {{"level_saladBar.selected_level", "5"}},
     [](GameHarness& h) {
         show(h, {"blk_bg", "Window-Failed"});
     },
     "Window-Failed",
     {"roti_Generator", "InGamePanel/pause_btn"},
     "Window-Failed/prompt/home",
     "levelScreen_saladbar"},
    {"DessertShop",
     "mode1_new",
     {{"isTutorial", 0}},
     {{"level.selected_level", "5"}},
     [](GameHarness& h) {
         show(h, {"PuddingShop/puddingShop_bg", "PuddingShop/PuddingBuy_inGame"});
     },
     "PuddingShop/PuddingBuy_inGame",
     {"bread_plateGenerator", "InGamePanel/pause_btn"},
     "PuddingShop/PuddingBuy_inGame/close",
     nullptr},
    {"CupcakeTarget",
     "newGamePlay",
     {{"isTutorial_cupcake", 0}},
     {{"level_cupcake.selected_level", "3"}},
     [](GameHarness& h) { h.step(); },
     "targetBoard/Target_1",
     {"0/baseGreen", "1/baseFillGreen"},
     "targetBoard/Target_1/ok_btn",
     nullptr},
    {"CupcakeWelcome",
     "newGamePlay",
     {},
     {{"level_cupcake.selected_level", "1"}},
     [](GameHarness& h) {
         // This row leaves isTutorial_cupcake unset, unlike the one before it. The welcome appears
         // once the target card has been answered, so the card has to be closed on the way.
         h.advance(2.0);
         h.tap("targetBoard/Target_1/ok_btn");
         h.advance(1.0);
     },
     "panel_tut/tut_welcome",
     {"0/baseGreen", "1/baseFillGreen"},
     "panel_tut/tut_welcome/ok",
     nullptr},
};

class OpenPrompt : public ::testing::TestWithParam<PromptCase> {
protected:
    // Each case gets its own harness. The scene is loaded last, after the preferences and statics
    // it may read while opening.
    void SetUp() override {
        const PromptCase& c = GetParam();
        h = std::make_unique<GameHarness>(HarnessOptions{.bootstrap = true});
        for (auto& [k, v] : c.prefs) fc::Prefs::setInt(k, v);
        for (auto& [k, v] : c.statics) h->setStatic(k, v);
        h->load(c.scene);
        h->advance(3.0);  // past the play scenes' opening shutter
    }

    // What a press at the object's place reaches when no prompt is open.
    bool takesPressesNow(const std::string& path) {
        fc::GameObject& o = h->object(path);
        fc::Vec3 p = o.position();
        // Two separate routes: UI objects are picked first, and an object with just a collider is
        // found through physics. Either one is enough.
        if (fc::pickUi(p.x, p.y) == &o) return true;
        fc::Collider2D* c = fc::Physics2D::pick(p.x, p.y);
        return c && c->gameObject() == &o;
    }

    PromptPressProbe& probe(const std::string& path) {
        fc::GameObject& o = h->object(path);
        auto* p = o.addComponent<PromptPressProbe>();
        // The probe is appended to the button's own entries, so the button still does its usual
        // work and a press that gets through can also change the scene.
        if (auto* b = o.getComponent<fc::Button>()) b->onClick.push_back({".", "promptProbeHit", "", "", false});
        return *p;
    }

    std::unique_ptr<GameHarness> h;
};

TEST_P(OpenPrompt, TakesEveryPressAndOnlyItsOwnButtonsAnswer) {
    const PromptCase& c = GetParam();
    // The cupcake shop opens on its target card, and a prompt may cover another: what is open already is not
    // asked.
    if (!fc::topPrompt()) {
        for (const char* u : c.under) {
            // Some covered objects appear together with the prompt, such as the close button of
            // the first unlock panel, and cannot be asked yet.
            if (!h->active(u)) continue;
            // Without this check a count of 0 later could just mean that the object does not take
            // presses at all.
            EXPECT_TRUE(takesPressesNow(u)) << u << " takes no press with no prompt open";
        }
    }
    // Placed before the prompt opens, in the same order as c.under, so that index i names the same
    // object in both.
    std::vector<PromptPressProbe*> probes;
    for (const char* u : c.under) probes.push_back(&probe(u));

    c.open(*h);
    ASSERT_TRUE(h->active(c.prompt));
    ASSERT_EQ(fc::topPrompt(), &h->object(c.prompt));
    // Taken after opening, so the later comparison is about the presses alone.
    const std::string scene = h->scene();
    for (const char* u : c.under) ASSERT_TRUE(h->active(u)) << u << " is not there under the prompt";

    for (const char* u : c.under) {
        h->tap(u);
        // A few frames for an effect that comes later than the press itself.
        h->step(3);
    }
    pressAt(*h, -6.1f, -3.3f);  // the backdrop's corner
    h->step(3);
    // Read before the prompt's own button is tapped: that may load another scene, and the probes
    // belong to objects of this one.
    for (size_t i = 0; i < probes.size(); ++i) EXPECT_EQ(probes[i]->hits, 0) << c.under[i] << " answered";
    EXPECT_TRUE(h->active(c.prompt));
    EXPECT_EQ(h->scene(), scene);

    // Prompts without a button of their own are done here; that presses elsewhere do not close
    // them has been checked above.
    if (std::string(c.own).empty()) return;
    h->tap(c.own);
    // Leaves time for a prompt that closes, or a scene that loads, with a delay.
    h->advance(2.0);
    if (c.sceneAfterOwn)
        EXPECT_EQ(h->scene(), c.sceneAfterOwn);
    else
        EXPECT_FALSE(h->active(c.prompt));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, OpenPrompt, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A prompt opened later lies on top of one already open and takes the presses; closing it gives them back.
TEST(OpenPrompts, TheLaterOneLiesOnTopAndClosingItGivesThePressesBack) {
    GameHarness h(HarnessOptions{.bootstrap = true});
    fc::Prefs::setInt("privacypolicy", 1);
    h.load("main_home");
    h.step(2);
    // Opened first, so it becomes the lower one; the leave prompt follows a frame later through
    // the escape key.
    h.object("DailyBonus/dailyBonus").setActive(true);
    h.step();
    h.key("escape");
    h.step();
    ASSERT_EQ(fc::topPrompt(), &h.object("exit"));
    // The daily bonus's close button lies under the leave prompt's backdrop: it does not answer.
    h.tap("DailyBonus/dailyBonus/panel/close");
    EXPECT_TRUE(h.active("DailyBonus/dailyBonus"));
    h.tap("exit/no");
    EXPECT_FALSE(h.active("exit"));
    // The daily bonus was not closed in between. It becomes the top prompt again as soon as the
    // one above it is gone, and its close button answers now.
    EXPECT_EQ(fc::topPrompt(), &h.object("DailyBonus/dailyBonus"));
    h.tap("DailyBonus/dailyBonus/panel/close");
    EXPECT_FALSE(h.active("DailyBonus/dailyBonus"));
}

// Every object of an open prompt is drawn after everything that is not part of it, its dim backdrop included.
TEST(OpenPrompts, AreDrawnOverEverythingNotPartOfThem) {
    struct Scene {
        const char* scene;
        // The backdrop comes first, then its panel: the last check of the loop takes the first
        // entry to be the backdrop.
        std::vector<const char*> open;
    };
    const Scene scenes[] = {
        {"main_home", {"prompt_trans", "exit"}},
        {"main_home", {"prompt_trans", "privacypolicy_prompt"}},
        {"mode1_new", {"blk_bg", "Window-Failed"}},
        {"newGamePlay", {"blk_bg", "Window-Completed"}},
    };
    for (const Scene& s : scenes) {
        SCOPED_TRACE(s.scene);
        GameHarness h(HarnessOptions{.bootstrap = true});
        fc::Prefs::setInt("privacypolicy", 1);
        h.load(s.scene);
        h.step(2);
        for (const char* p : s.open) h.object(p).setActive(true);
        h.step();
        std::vector<const fc::GameObject*> roots;
        for (const char* p : s.open) roots.push_back(&h.object(p));
        // Climbs from the object through its parents, so children at any depth count as part of
        // the prompt. The loop ends with false when there is no parent left.
        auto partOfPrompt = [&](const fc::GameObject* o) {
            for (; o; o = o->parent())
                for (auto* r : roots)
                    if (o == r) return true;
            return false;
        };
        auto items = fc::collectDrawItems();
        // One past the last index stands for "no prompt item seen yet", so ordinary items pass
        // until the first prompt item turns up.
        size_t firstPromptItem = items.size();
        for (size_t i = 0; i < items.size(); ++i)
            if (partOfPrompt(items[i].object)) {
                firstPromptItem = std::min(firstPromptItem, i);
            } else if (!items[i].object->overlay()) {
                // With the first prompt item at 40, an ordinary item at 39 passes and one at 41
                // fails. Objects marked as overlay are exempt and may be drawn later.
                EXPECT_LT(i, firstPromptItem) << items[i].object->path() << " is drawn over the prompt";
            }
        // Guards the index below and fails the test if nothing of the prompt was drawn.
        ASSERT_LT(firstPromptItem, items.size());
        // The backdrop goes under its panel.
        EXPECT_EQ(items[firstPromptItem].object, roots[0]);
    }
}

}  // namespace

namespace {

// A prompt left open would take every press of its screen: none is open when a screen has opened.
TEST(OpenPrompts, NoneIsOpenOnceAScreenHasOpened) {
    struct Screen {
        const char* scene;
        // The class name alone; ".selected_level" is appended below, so "level_forth" becomes
        // "level_forth.selected_level".
        const char* selected;  // the level static a play scene reads, or nullptr
    };
    const Screen screens[] = {
        {"main_home", nullptr},
        {"home", nullptr},
        {"home_cupcake", nullptr},
        {"levelScreen_saladbar", nullptr},
        {"levelScreen_forth", nullptr},
        {"levelChooser", nullptr},
        {"store", nullptr},
        {"storeCupcake", nullptr},
        {"store_saladBar", nullptr},
        {"store_forth", nullptr},
        {"mode1_new", "level"},
        {"saladBar_gameplay", "level_saladBar"},
        {"forth_gamePlay", "level_forth"},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.scene);
        GameHarness h(HarnessOptions{.bootstrap = true});
        // The tutorials are switched off, because a prompt of theirs would be open for good reason
        // and fail the check.
        for (const char* flag : {"isTutorial", "isCoffeeTutorial", "isBurnTutorial", "isbreadBurnTutorial"})
            fc::Prefs::setInt(flag, 0);
        fc::Prefs::setInt("privacypolicy", 1);
        if (s.selected) h.setStatic(std::string(s.selected) + ".selected_level", "5");
        h.load(s.scene);
        h.advance(3.0);
        fc::GameObject* open = fc::topPrompt();
        EXPECT_EQ(open, nullptr) << (open ? open->path() : "");
    }
    // The cupcake shop opens on its target card; once it is answered nothing else is left open.
    GameHarness h(HarnessOptions{.bootstrap = true});
    fc::Prefs::setInt("isTutorial_cupcake", 0);
    // Handled apart from the table, since here an open prompt is the expected state after loading.
    h.setStatic("level_cupcake.selected_level", "7");
    h.load("newGamePlay");
    h.advance(3.0);
    fc::GameObject* card = fc::topPrompt();
    ASSERT_NE(card, nullptr);
    // The card is identified by its parent and not by its own name, so the test does not depend on
    // which card level 7 shows.
    EXPECT_EQ(card->parent(), &h.object("targetBoard"));
    h.tap(card->path() + "/ok_btn");
    // Time for the card to close, and for any prompt that would follow it to appear.
    h.advance(1.0);
    fc::GameObject* open = fc::topPrompt();
    EXPECT_EQ(open, nullptr) << (open ? open->path() : "");
}

}  // namespace
