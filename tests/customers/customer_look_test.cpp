// A customer looks like one whole person at every frame, walking in, seated and walking out: one body, a head on
// it and, in the cupcake shop, the lips on that head; the cupcake shop's two bodies of a customer are one person.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/PrefCodec.h"
#include "customers/CustomerCore.h"
#include "customers/PlaySceneOpen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Sprite.h"
#include "support/GameHarness.h"

namespace {

struct Restaurant {
    const char* scene;
    const char* levelStatic;
    bool lips;  // the cupcake shop's mouth is a picture of its own
};
void PrintTo(const Restaurant& r, std::ostream* os) { *os << r.scene; }

bool drawn(const fc::GameObject* o) {
    const auto* s = o ? o->getComponent<fc::SpriteRenderer>() : nullptr;
    return s && o->activeInHierarchy() && s->enabled() && !s->sprite.empty();
}

std::string sprite(const fc::GameObject* o) { return o->getComponent<fc::SpriteRenderer>()->sprite; }

struct Look {
    std::vector<std::string> bodies;  // the drawn body pictures
    int heads = 0;                    // drawn head pictures on the drawn body
    bool lips = false;
};

Look lookOf(const fc::GameObject& customer) {
    static const std::set<std::string> kHeads = {"face_happy", "face_normal", "face_sad", "customer_head"};
    Look look;
    for (fc::GameObject* part : customer.children()) {
        if (part->name() == "order" || part->name() == "customerPayment" || !drawn(part)) continue;
        look.bodies.push_back(sprite(part));
        for (fc::GameObject* c : part->children())
            if (drawn(c) && kHeads.count(sprite(c))) ++look.heads;
        look.lips = drawn(part->child("body_face/lips"));
    }
    return look;
}

class CustomerLook : public ::testing::TestWithParam<Restaurant> {
protected:
    void SetUp() override { h = openPlaySceneTutorialsDone(GetParam().levelStatic, GetParam().scene, "12"); }

    void pastTargetCard() {
        for (int kind = 1; kind <= 6; ++kind)
            if (const std::string ok = "Target_" + std::to_string(kind) + "/ok_btn"; h->exists(ok) && h->active(ok))
                h->tap(ok);
    }

    std::unique_ptr<GameHarness> h;
};

TEST_P(CustomerLook, EveryFrameShowsTheWholePerson) {
    int walking = 0, seated = 0;
    for (int i = 0; i < 60 * 60; ++i) {
        pastTargetCard();
        h->step();
        for (fc::GameObject* c : fc::GameObject::findAllWithTag("customer")) {
            auto* core = c->getComponent<CustomerCore>();
            ASSERT_NE(core, nullptr);
            const Look look = lookOf(*c);
            const bool atCounter = core->orderShown();
            ++(atCounter ? seated : walking);
            const std::string when =
                c->name() + (atCounter ? " seated" : " walking") + " at " + std::to_string(i) + ": ";
            ASSERT_EQ(look.bodies.size(), 1u) << when << "bodies drawn at once";
            EXPECT_GE(look.heads, 1) << when << "no head on " << look.bodies[0];
            if (GetParam().lips) {
                EXPECT_TRUE(look.lips) << when << "no mouth on " << look.bodies[0];
            }
            if (HasFailure()) return;
            // Seated a while: the patience runs out, so that customers walk out too.
            if (atCounter && core->currentTym > 1 && core->currentTym < 97) core->currentTym = 0.3f;
        }
    }
    EXPECT_GT(walking, 100);
    EXPECT_GT(seated, 30);
}

// The cupcake shop's customer has a seated and a walking body; both are the same person.
TEST(CupcakeCustomerLook, TheSeatedAndTheWalkingBodyAreOnePerson) {
    GameHarness h;
    std::set<std::string> people;
    for (int look = 1; look <= 9; ++look) {
        fc::GameObject* c = fc::Resources::instantiate("cupcake_customer/customer" + std::to_string(look));
        ASSERT_NE(c, nullptr);
        const std::string seated = sprite(c->child("customer")), walking = sprite(c->child("customer2"));
        EXPECT_EQ(seated, walking) << "look " << look;
        people.insert(seated);
        // Each body wears its head and mouth at the same place.
        EXPECT_EQ(c->child("customer2/head")->position(), c->child("customer/customerImg_normal")->position());
        EXPECT_EQ(c->child("customer2/body_face/lips")->position(), c->child("customer/body_face/lips")->position());
    }
    EXPECT_EQ(people.size(), 9u) << "customers share a look";
}

INSTANTIATE_TEST_SUITE_P(Restaurants, CustomerLook,
                         ::testing::Values(Restaurant{"mode1_new", "level.selected_level", false},
                                           Restaurant{"newGamePlay", "level_cupcake.selected_level", true},
                                           Restaurant{"saladBar_gameplay", "level_saladBar.selected_level", false},
                                           Restaurant{"forth_gamePlay", "level_forth.selected_level", false}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
