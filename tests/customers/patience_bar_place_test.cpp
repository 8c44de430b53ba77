// A waiting customer's patience bar stands beside the head: close to it and level with it but clear of the face,
// under the order bubble and above the counter, in every restaurant; and it still shows the patience as it runs out.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/PrefCodec.h"
#include "customers/CustomerCore.h"
#include "customers/PlaySceneOpen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "support/GameHarness.h"

namespace {

struct Box {
    float left, right, bottom, top;
    bool overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

// The drawn rectangle of an object's sprite, in world units.
Box boxOf(const fc::GameObject& o) {
    const auto* s = o.getComponent<fc::SpriteRenderer>();
    const fc::Vec3 at = o.position(), scale = o.lossyScale();
    const float w = s->size.x * std::abs(scale.x) / 2, h = s->size.y * std::abs(scale.y) / 2;
    return {at.x - w, at.x + w, at.y - h, at.y + h};
}

struct Restaurant {
    const char* scene;
    const char* levelStatic;
    const char* counterTop;  // the counter's top edge object
};
void PrintTo(const Restaurant& r, std::ostream* os) { *os << r.scene; }

class PatienceBarPlace : public ::testing::TestWithParam<Restaurant> {
protected:
    void SetUp() override { h = openPlaySceneTutorialsDone(GetParam().levelStatic, GetParam().scene, "12"); }

    // The first customer whose bar shows, once its order is up.
    CustomerCore* waitingCustomer() {
        for (int i = 0; i < 60 * 60; ++i) {
            h->step();
            for (int kind = 1; kind <= 6; ++kind)  // the cupcake shop's target card holds the level until its OK
                if (const std::string ok = "Target_" + std::to_string(kind) + "/ok_btn"; h->exists(ok) && h->active(ok))
                    h->tap(ok);
            for (fc::GameObject* c : fc::GameObject::findAllWithTag("customer")) {
                auto* core = c->getComponent<CustomerCore>();
                if (core && core->tymBar && core->tymBar->activeInHierarchy()) return core;
            }
        }
        return nullptr;
    }

    std::unique_ptr<GameHarness> h;
};

TEST_P(PatienceBarPlace, StandsBesideTheHeadAndEmptiesWithThePatience) {
    CustomerCore* c = waitingCustomer();
    ASSERT_NE(c, nullptr) << "no customer showed a patience bar";
    fc::GameObject& self = *c->gameObject();
    const Box bar = boxOf(*c->tymBar.get());

    for (const char* face : {"customerImg_happy", "customerImg_normal", "customerImg_sad"}) {
        fc::GameObject* f = self.child(std::string("body/") + face);
        if (!f) f = self.child(std::string("customer/") + face);
        ASSERT_NE(f, nullptr) << face;
        const Box head = boxOf(*f);
        EXPECT_FALSE(bar.overlaps(head)) << "the bar crosses the face";
        // Beside it: close to one side, and level with it.
        const float gap = std::max(head.left - bar.right, bar.left - head.right);
        EXPECT_LT(gap, 0.25f) << "the bar stands apart from the head";
        EXPECT_GT(bar.top, head.bottom) << "the bar is below the head";
        EXPECT_LT(bar.bottom, head.top) << "the bar is above the head";
    }
    const Box bubble = boxOf(*self.child("order/bubble"));
    EXPECT_FALSE(bar.overlaps(bubble)) << "the bar runs into the order bubble";
    const Box counter = boxOf(*h->find(GetParam().counterTop));
    EXPECT_GE(bar.bottom, counter.top) << "the bar hangs over the counter";

    // The fill, the bar's first child, shrinks as patience runs out.
    fc::GameObject* fill = c->tymBar->childAt(0);
    const fc::Vec3 before = fill->localScale();
    c->currentTym = 30;
    h->step(2);
    const fc::Vec3 after = fill->localScale();
    EXPECT_LT(after.x * after.y, before.x * before.y) << "the fill does not follow the patience";
}

INSTANTIATE_TEST_SUITE_P(
    Restaurants, PatienceBarPlace,
    ::testing::Values(Restaurant{"mode1_new", "level.selected_level", "room/counter_top"},
                      Restaurant{"newGamePlay", "level_cupcake.selected_level", "shop_2/counter_top"},
                      Restaurant{"saladBar_gameplay", "level_saladBar.selected_level", "room/counter_top"},
                      Restaurant{"forth_gamePlay", "level_forth.selected_level", "room/counter_top"}),
    [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
