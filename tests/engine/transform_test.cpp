#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine_test_support.h"
#include "platform/engine/Contacts.h"
#include "platform/engine/Physics2D.h"

using namespace fc;

// An object's world place and scale, taken together, are exactly the ones position() and lossyScale() give,
// however deep it sits; and a box deep down touches one at the root at the same world place.
TEST(Transforms, WorldPlaceAndScaleTogetherMatchEachAloneAtAnyDepth) {
    BareEngine e;
    for (int depth : {1, 2, 31, 32, 33, 70}) {
        GameObject* at = nullptr;
        for (int i = 0; i < depth; ++i) {
            at = GameObject::create("level" + std::to_string(i), at);
            at->setLocalPosition({0.25f, -0.5f, 0.125f});
            at->setLocalScale({i % 2 ? 1.25f : 0.8f, 1.0f, i % 3 ? 1.0f : 2.0f});
        }
        Vec3 p, s;
        at->worldTransform(p, s);
        const Vec3 lossy = at->lossyScale();
        EXPECT_EQ(s.x, lossy.x) << "depth " << depth;
        EXPECT_EQ(s.y, lossy.y) << "depth " << depth;
        EXPECT_EQ(s.z, lossy.z) << "depth " << depth;
        const Vec3 place = at->position();
        EXPECT_EQ(p.x, place.x) << "depth " << depth;
        EXPECT_EQ(p.y, place.y) << "depth " << depth;
        EXPECT_NEAR(p.y, -0.5f * depth, 1e-3f) << "every level steps down half a unit (y scales stay 1)";
    }
}

TEST(Transforms, ABoxDeepInTheHierarchyTouchesOneAtTheRoot) {
    BareEngine e;
    GameObject* at = nullptr;
    for (int i = 0; i < 40; ++i) {
        at = GameObject::create("level" + std::to_string(i), at);
        at->setLocalPosition({0.1f, 0, 0});
    }
    at->addComponent<BoxCollider2D>()->size = {1, 1};
    auto* root = GameObject::create("root");
    root->setPosition({4.0f + 0.5f, 0});  // overlaps the deep box (at x = 4) by half
    root->addComponent<BoxCollider2D>()->size = {1, 1};
    e.step();
    EXPECT_EQ(e.engine->contacts().contactCount(), 1u);
    root->setPosition({5.5f, 0});
    e.step();
    EXPECT_EQ(e.engine->contacts().contactCount(), 0u);
}
