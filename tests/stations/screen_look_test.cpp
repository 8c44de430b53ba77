#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BreakfastBarFixture.h"
#include "engine/engine_test_support.h"
#include "support/ScreenLook.h"

namespace {

class Carried : public fc::Component {
    FC_COMPONENT(Carried)
};
FC_REGISTER_COMPONENT(Carried)

std::vector<std::string> namesOf(const std::vector<fc::GameObject*>& objects) {
    std::vector<std::string> out;
    for (auto* o : objects) out.push_back(o->name());
    return out;
}

// What the players see lying about: each shown object that carries the class once, however many of its
// components are of it, in scene order (not the order the components were made in).
TEST(ShownWith, ListsEachShownCarrierOnceInSceneOrder) {
    BareEngine e;
    auto* counter = fc::GameObject::create("counter");
    auto* late = fc::GameObject::create("late", counter);
    auto* early = fc::GameObject::create("early", counter);
    auto* twice = fc::GameObject::create("twice", counter);
    auto* hidden = fc::GameObject::create("hidden", counter);
    auto* under = fc::GameObject::create("under", early);
    twice->addComponent<Carried>();
    under->addComponent<Carried>();
    late->addComponent<Carried>();
    early->addComponent<Carried>();
    hidden->addComponent<Carried>();
    twice->addComponent<Carried>();  // after the others: not next to its first one in the class's list
    hidden->setActive(false);
    EXPECT_EQ(namesOf(screen::shownWith("Carried")), (std::vector<std::string>{"late", "early", "under", "twice"}));

    twice->setParent(nullptr);  // a root made after "counter" comes after everything under it
    late->setActive(false);
    EXPECT_EQ(namesOf(screen::shownWith("Carried")), (std::vector<std::string>{"early", "under", "twice"}));
    EXPECT_TRUE(screen::shownWith("NoSuchClass").empty());
}

// A look keeps what it found for the rest of its step only. One look asked at every step of a played level
// (plates laid, filled and served, cups poured and binned, cash notes made and taken) must see what a fresh
// look sees, and asked twice within a step it hands out what it kept.
class PlayerLook : public BreakfastBar {};

TEST_F(PlayerLook, ALookAskedAtEveryStepSeesWhatAFreshLookSees) {
    open(3);
    const char* const classes[] = {"breadPlateFunctionality", "drinks", "pudding", "toaster_functionality"};
    const char* const paths[] = {"toaster1", "tea_place1/tea", "dustBin", "plate_lock1", "bread_Generator"};
    screen::Look look;
    std::vector<std::vector<fc::GameObject*>> platesSeen;
    for (int i = 0; i < 1500; ++i) {
        const std::string at = " at step " + std::to_string(game->engine().stepCount());
        for (const char* c : classes) {
            const auto& kept = look.shownWith(c);
            ASSERT_EQ(kept, screen::shownWith(c)) << c << at;
            EXPECT_EQ(&look.shownWith(c), &kept) << c << at;
        }
        for (const char* p : paths) {
            ASSERT_EQ(look.find(p), fc::GameObject::find(p)) << p << at;
            ASSERT_EQ(look.findAny(p), fc::GameObject::findAny(p)) << p << at;
        }
        if (platesSeen.empty() || platesSeen.back() != look.shownWith("breadPlateFunctionality"))
            platesSeen.push_back(look.shownWith("breadPlateFunctionality"));
        if (!player->act()) game->step();
    }
    EXPECT_GE(platesSeen.size(), 4u) << "the plates on the counter changed while the look was asked";
    EXPECT_GT(player->serves(), 0);
}

}  // namespace
