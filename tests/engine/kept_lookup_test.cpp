/*
 * Compares each kept lookup with the plain call it stands for: KeptChild with child(),
 * KeptComponent with getComponent(), KeptPosition with position(). One kept object lives through a
 * whole test while the object tree changes under it, so an answer remembered too long shows as a
 * mismatch. Between two questions about the same object it is asked about another one, which
 * catches an answer handed out for the wrong object. The change tables run in order, each row
 * working on the tree the rows before it left.
 */
#include <gtest/gtest.h>

#include <bit>
#include <functional>

#include "engine/engine_test_support.h"
#include "platform/engine/KeptLookup.h"
#include "platform/engine/Sprite.h"

using namespace fc;

namespace {

// One row of a change table: apply alters the tree through variables captured by reference, and
// what names the row in a failure message.
struct Change {
    const char* what;
    std::function<void()> apply;
};

// Compares bits rather than values, so 0.0 and -0.0 differ and a NaN equals itself.
bool sameBits(const Vec3& a, const Vec3& b) {
    return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
           std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
           std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z);
}

}  // namespace

// Whatever happens to an object's children, a kept child reads what child() reads, step after step.
TEST(KeptLookups, AKeptChildReadsWhatChildReadsAfterEveryChangeOfTheChildren) {
    BareEngine e;
    GameObject* body = GameObject::create("body");
    GameObject* spare = GameObject::create("spare");
    GameObject* face = GameObject::create("face", body);
    // Filled in by the fourth change and destroyed by a later one, so those rows cannot be
    // swapped.
    GameObject* second = nullptr;
    KeptChild kept("face");
    const Change changes[] = {
        {"nothing", [] {}},
        {"hidden", [&] { face->setActive(false); }},  // inactive children are found too
        {"renamed", [&] { face->setName("old face"); }},
        {"a second one made", [&] { second = GameObject::create("face", body); }},
        {"the first named back: it comes first again", [&] { face->setName("face"); }},
        {"the first moved to another parent", [&] { face->setParent(spare); }},
        {"the second destroyed", [&] { GameObject::destroy(second); }},
        {"the first moved back", [&] { face->setParent(body); }},
        {"the body moved",
         [&] {
             body->setPosition({3, 1});
         }},
        {"the first destroyed", [&] { GameObject::destroy(face); }},
        {"one made under another object", [&] { GameObject::create("face", spare); }},
    };
    for (const Change& c : changes) {
        c.apply();
        // Destruction takes effect at the end of a step, so without this the rows that destroy a
        // child would be compared while it is still there.
        e.step();
        EXPECT_EQ(kept.in(body), body->child("face")) << c.what;
        EXPECT_EQ(kept.in(spare), spare->child("face")) << c.what << ", asked under another object";
        EXPECT_EQ(kept.in(body), body->child("face")) << c.what << ", asked again";
    }
    EXPECT_EQ(kept.in(nullptr), nullptr);
}

TEST(KeptLookups, AKeptComponentIsTheFirstLiveOneOfItsClass) {
    BareEngine e;
    GameObject* o = GameObject::create("o");
    GameObject* other = GameObject::create("other");
    KeptComponent<SpriteRenderer> kept;
    // Asked before there is a component, so the next check proves that a miss is not remembered.
    EXPECT_EQ(kept.on(o), nullptr);
    auto* first = o->addComponent<SpriteRenderer>();
    EXPECT_EQ(kept.on(o), first) << "one added after none was found";
    o->addComponent<SpriteRenderer>();
    EXPECT_EQ(kept.on(o), first) << "a later one does not come first";
    EXPECT_EQ(kept.on(other), nullptr);
    EXPECT_EQ(kept.on(o), first);
    GameObject::destroyComponent(first);
    // No step runs after destroyComponent(), so the kept pointer must stop naming the destroyed
    // component at once.
    EXPECT_EQ(kept.on(o), o->getComponent<SpriteRenderer>()) << "the next one once the first is destroyed";
    // Rules out the check above passing because both sides are null.
    EXPECT_NE(kept.on(o), nullptr);
}

// A kept world position is the one position() works out, bit for bit, whatever moved: the object or any of its
// parents, by place, scale or a change of parent.
TEST(KeptLookups, AKeptPositionIsWhatPositionGivesWhateverMoved) {
    BareEngine e;
    GameObject* top = GameObject::create("top");
    GameObject* middle = GameObject::create("middle", top);
    GameObject* seat = GameObject::create("seat", middle);
    GameObject* elsewhere = GameObject::create("elsewhere");
    // Fractions such as 0.3 and 0.7 have no exact binary form, so working out the position by
    // other steps can round differently, and the bit comparison would notice.
    seat->setLocalPosition({0.3f, 0.7f, 0});
    KeptPosition kept;
    const Change changes[] = {
        {"nothing", [] {}},
        {"the top moved",
         [&] {
             top->setPosition({1.1f, -2.3f});
         }},
        {"the middle scaled",
         [&] {
             middle->setLocalScale({1.7f, 0.3f, 1});
         }},
        {"the seat moved",
         [&] {
             seat->setLocalPosition({-0.9f, 0.1f, 0});
         }},
        {"the top moved to where it was",
         [&] {
             top->setPosition({1.1f, -2.3f});
         }},
        {"the middle put under another object", [&] { middle->setParent(elsewhere, false); }},
        {"that object moved",
         [&] {
             elsewhere->setPosition({5, 5});
         }},
        {"the seat put at the root", [&] { seat->setParent(nullptr, false); }},
    };
    // No step is run here: the kept position must be right immediately after each change.
    for (const Change& c : changes) {
        c.apply();
        EXPECT_TRUE(sameBits(kept.of(*seat), seat->position())) << c.what;
        EXPECT_TRUE(sameBits(kept.of(*middle), middle->position())) << c.what << ", asked about another object";
        EXPECT_TRUE(sameBits(kept.of(*seat), seat->position())) << c.what << ", asked again";
    }
}
