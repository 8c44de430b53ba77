#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Ref.h"
#include "support/CounterSteps.h"
#include "support/GameHarness.h"

// A quick player: a dish dropped on a customer who does not want it, and another item pressed and dragged a
// few frames later, while the first is still on its way home (0 frames: the release and the press reach
// the game within one step, as they do from a busy window frame).
namespace quick {

// What a case lays on the counter: the dish the customer refuses and how far above the finger it rides, the
// other item pressed next and its lift, and the customer.
struct Counter {
    fc::Ref<fc::GameObject> item;
    float itemLift = 0.7f;
    fc::Ref<fc::GameObject> next;
    float nextLift = 0.7f;
    fc::Ref<fc::GameObject> customer;
    fc::Vec3 nextAside{0, -60, 0};  // how far the finger takes the next item, in screen pixels: over nothing
};

constexpr int kSteps = 6;

// Moves the held pointer from `from` to `to` (screen points) over kSteps steps.
inline void slide(GameHarness& game, fc::Vec3 from, fc::Vec3 to) {
    for (int i = 1; i <= kSteps; ++i) {
        fc::Vec3 p = fc::Vec3::lerp(from, to, float(i) / kSteps);
        fc::Input::moveTo(p.x, p.y);
        game.step();
    }
}

// Where the finger must be for an item riding `lift` above it to rest on `target`.
inline fc::Vec3 fingerOver(const fc::GameObject& target, float lift) {
    fc::Vec3 at = target.position();
    at.y -= lift;
    return fc::Camera::worldToScreen(at);
}

// Drags the dish onto the customer and lets go; `gap` steps later presses the next item, drags it a little
// way off over nothing and lets go there. Whether the next item followed the finger.
inline bool refuseThenPressNext(GameHarness& game, const Counter& c, int gap) {
    fc::Vec3 from = fc::Camera::worldToScreen(c.item->position());
    fc::Input::press(from.x, from.y);
    game.step();
    fc::Vec3 over = fingerOver(*c.customer, c.itemLift);
    slide(game, from, over);
    game.step();  // the contacts settle over the customer
    fc::Input::release();
    game.step(gap);
    fc::Vec3 next = fc::Camera::worldToScreen(c.next->position());
    fc::Input::press(next.x, next.y);
    game.step();
    fc::Vec3 aside = next + c.nextAside;
    const fc::Vec3 rest = c.next->position();
    slide(game, next, aside);
    const bool followed = !(c.next->position() == rest);
    fc::Input::release();
    game.step();
    return followed;
}

// Drags an item onto the dustbin and lets go.
inline void bin(GameHarness& game, fc::GameObject* item, float lift) {
    fc::Vec3 from = fc::Camera::worldToScreen(item->position());
    fc::Input::press(from.x, from.y);
    game.step();
    slide(game, from, fingerOver(game.object("dustBin"), lift));
    game.step();
    fc::Input::release();
    game.step();
}

// The tags and names of the customer's entries, to see that nothing was served.
inline std::vector<std::string> orderOf(fc::GameObject* customer) {
    std::vector<std::string> out;
    for (fc::GameObject* e : counter::entries(customer)) out.push_back(e->name() + ":" + e->tag());
    return out;
}

inline const int kGaps[] = {0, 1, 2, 5};

// The whole check of one case: the dish is refused and the next item pressed `gap` steps later; the next item
// follows the finger, the dish is back at its place with nothing served, and once it has gone to the dustbin
// (or wherever `again` takes it) its station gives the next one at that place. No `again`: no station.
inline void expectHomeAndStationFree(GameHarness& game, const Counter& c, int gap,
                                     const std::function<fc::GameObject*(fc::GameObject* first)>& again) {
    ASSERT_TRUE(c.item && c.next && c.customer);
    const fc::Vec3 home = c.item->position(), nextHome = c.next->position();
    const auto order = orderOf(c.customer.get());
    EXPECT_TRUE(refuseThenPressNext(game, c, gap)) << "the next item is held and dragged";
    game.advance(1.5);
    ASSERT_TRUE(c.item) << "the refused item is gone";
    EXPECT_TRUE(c.item->activeSelf());
    EXPECT_TRUE(c.item->position() == home)
        << "at " << c.item->position().x << "," << c.item->position().y << ", home " << home.x << "," << home.y;
    EXPECT_TRUE(c.next->position() == nextHome);
    EXPECT_EQ(orderOf(c.customer.get()), order);
    if (!again) return;
    fc::Ref<fc::GameObject> first = c.item;
    fc::GameObject* fresh = again(c.item.get());
    ASSERT_NE(fresh, nullptr) << "the station gave nothing";
    EXPECT_FALSE(first);
    EXPECT_TRUE(fresh->position() == home);
}

// One drag kind of a restaurant: what it lays out, and the item its station gives once the refused one has
// gone to the dustbin (none where no station makes it).
template <class Fixture>
struct Kind {
    const char* name;
    Counter (Fixture::*lay)();
    fc::GameObject* (Fixture::*again)();
};
template <class Fixture>
void PrintTo(const Kind<Fixture>& k, std::ostream* os) {
    *os << k.name;
}

// A case whose station is asked again once the refused item has been binned.
template <class Fixture>
void expectRefusedGoesHome(std::type_identity_t<Fixture>& f, GameHarness& game, const Kind<Fixture>& kind, int gap) {
    const Counter c = (f.*kind.lay)();
    std::function<fc::GameObject*(fc::GameObject*)> again;
    if (kind.again)
        again = [&](fc::GameObject* first) {
            bin(game, first, c.itemLift);
            return (f.*kind.again)();
        };
    expectHomeAndStationFree(game, c, gap, again);
}

// "tea_0frames" for a case of kind "tea" and gap 0.
template <class Info>
std::string caseName(const Info& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::to_string(std::get<1>(info.param)) + "frames";
}

}  // namespace quick
