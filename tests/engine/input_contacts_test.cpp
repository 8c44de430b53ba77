/*
 * Checks which objects hear of presses, drags, releases and collider contacts, and in what order.
 * Tests place boxes, queue pointer events or change the scene, then run engine steps; the
 * callbacks made during a step write lines to the shared journal, which is compared with the
 * expected list. The journal outlives a single test, so tests that read it clear it first, and
 * clear it again to look at one step alone. Two tests read the tracker's contact count instead.
 * Each test makes its BareEngine before any object.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/engine_test_support.h"
#include "platform/engine/Contacts.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Sprite.h"

using namespace fc;

namespace {

// Writes "name:kind" for pointer callbacks and "name:kind:partner" for contacts. Objects are told
// apart by name alone, so boxes whose lines are compared need different names within a test.
class Touchy : public Component {
    FC_COMPONENT(Touchy)
public:
    void onPointerDown() override { journal().push_back(gameObject()->name() + ":down"); }
    void onPointerDrag() override { journal().push_back(gameObject()->name() + ":drag"); }
    void onPointerUp() override { journal().push_back(gameObject()->name() + ":up"); }
    void onContactEnter(Collider2D& o) override {
        journal().push_back(gameObject()->name() + ":enter:" + o.gameObject()->name());
    }
    void onContactStay(Collider2D& o) override {
        journal().push_back(gameObject()->name() + ":stay:" + o.gameObject()->name());
    }
    void onContactExit(Collider2D& o) override {
        journal().push_back(gameObject()->name() + ":exit:" + o.gameObject()->name());
    }
};
FC_REGISTER_COMPONENT(Touchy)

GameObject* box(const std::string& name, Vec3 pos, int order = 0) {
    auto* o = GameObject::create(name);
    o->setPosition(pos);
    o->addComponent<BoxCollider2D>();
    o->addComponent<Touchy>();
    // The sorting order decides which of two overlapping boxes takes a press. The collider keeps
    // its default size, reaching 0.5 to each side of the position, and the coordinates in the
    // tests count on that.
    auto* sr = o->addComponent<SpriteRenderer>();
    sr->sortingOrder = order;
    return o;
}

// Each contact is told to both partners, so a prefix such as "a:" keeps one side of it. The colon
// belongs in the prefix, or "a" would also match longer names starting with that letter.
std::vector<std::string> only(const std::string& prefix) {
    std::vector<std::string> out;
    for (auto& l : journal())
        if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
}

}  // namespace

TEST(Input, PressGoesToTheTopmostAndDragAndReleaseAreCaptured) {
    journal().clear();
    BareEngine e;
    box("under", {0, 0}, 1);
    box("over", {0.2f, 0}, 3);
    box("elsewhere", {4, 0});
    // At x 0.1 both boxes lie under the pointer: "under" spans -0.5 to 0.5 and "over" spans -0.3
    // to 0.7. Order 3 beats order 1, so "over" is pressed.
    auto s = Camera::worldToScreen({0.1f, 0});
    Input::press(s.x, s.y);
    e.step();
    auto far = Camera::worldToScreen({4, 0});
    // The pointer now lies on "elsewhere", which must hear nothing: the drags and the release
    // still go to the box that was pressed.
    Input::moveTo(far.x, far.y);
    e.step();
    e.step();  // drag every step while held, moved or not
    Input::release();
    e.step();
    std::vector<std::string> pointer;
    for (auto& l : journal())
        if (l.find(":enter") == std::string::npos && l.find(":stay") == std::string::npos) pointer.push_back(l);
    EXPECT_EQ(pointer, (std::vector<std::string>{"over:down", "over:drag", "over:drag", "over:up"}));
}

// Several pointer events queued between two steps, as a busy window frame delivers them: each release reaches
// the object it lets go before the next press is picked, and a press after a release still holds and drags.
struct QueuedEvents {
    // Also serves as the last part of the test's name, through the generator passed at the end of
    // the suite, so it must be unique and made of characters GoogleTest accepts there.
    const char* name;
    std::vector<std::string> events;  // "press a", "press b", "move", "release"; "step" runs one step
    std::vector<std::string> pointer;
};
// GoogleTest finds this by argument type and prints the case's name when it reports a parameter.
inline void PrintTo(const QueuedEvents& q, std::ostream* os) { *os << q.name; }

class QueuedInput : public ::testing::TestWithParam<QueuedEvents> {};

TEST_P(QueuedInput, ReachTheirObjectsInTheOrderTheyCame) {
    journal().clear();
    BareEngine e;
    box("a", {-3, 0});
    box("b", {3, 0});
    auto at = [](const std::string& n) { return Camera::worldToScreen({n == "a" ? -3.0f : 3.0f, 0}); };
    Vec3 last;
    for (const std::string& ev : GetParam().events) {
        if (ev == "step") {
            e.step();
        } else if (ev.rfind("press ", 0) == 0) {
            last = at(ev.substr(6));
            Input::press(last.x, last.y);
        } else if (ev == "move") {
            // Moves start from the last press, so a "move" must come after some "press" in the
            // list.
            last.y += 5;
            Input::moveTo(last.x, last.y);
        } else if (ev == "release") {
            Input::release();
        }
    }
    // Events still queued when the list ends need steps to be delivered. "ReleaseThenTap" ends
    // with a release, a press and a release, all waiting here.
    e.step(3);
    std::vector<std::string> pointer;
    for (auto& l : journal())
        if (l.find(":enter") == std::string::npos && l.find(":stay") == std::string::npos &&
            l.find(":exit") == std::string::npos)
            pointer.push_back(l);
    EXPECT_EQ(pointer, GetParam().pointer);
}

// The number of drags shows when a press was picked, as a held object gets one each step. In
// "ReleaseThenPressAndDrag" three steps follow the release, but b is dragged once: a goes up in
// the first, b goes down in the second and is dragged in the third.
INSTANTIATE_TEST_SUITE_P(
    Orders, QueuedInput,
    ::testing::Values(QueuedEvents{"ReleaseThenPressAndDrag",
                                   {"press a", "step", "move", "step", "release", "press b", "move", "step", "step",
                                    "step", "release"},
                                   {"a:down", "a:drag", "a:up", "b:down", "b:drag", "b:up"}},
                      QueuedEvents{"ReleaseThenTap",
                                   {"press a", "step", "release", "press b", "release"},
                                   {"a:down", "a:up", "b:down", "b:up"}},
                      QueuedEvents{"TapThenPress",
                                   {"press a", "release", "press b", "step", "step", "step", "release"},
                                   {"a:down", "a:up", "b:down", "b:drag", "b:up"}},
                      QueuedEvents{
                          "ReleaseWithoutAHoldIsIgnored", {"release", "press b", "release"}, {"b:down", "b:up"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Contacts, ExitsThenEntersThenStays) {
    journal().clear();
    BareEngine e;
    auto* a = box("a", {0, 0});
    auto* b = box("b", {0.5f, 0});
    auto* c = box("c", {5, 0});
    e.step();
    EXPECT_EQ(only("a:"), (std::vector<std::string>{"a:enter:b"}));
    journal().clear();
    e.step();
    EXPECT_EQ(only("a:"), (std::vector<std::string>{"a:stay:b"}));
    journal().clear();
    // One step both breaks a's contact with b and makes the one with c, so the order of the two
    // lines is what is tested.
    b->setPosition({10, 0});
    c->setPosition({0.5f, 0.2f});
    e.step();
    EXPECT_EQ(only("a:"), (std::vector<std::string>{"a:exit:b", "a:enter:c"}));
    (void)a;
}

TEST(Contacts, HidingOrDestroyingEndsTheContactWithAnExit) {
    journal().clear();
    BareEngine e;
    box("a", {0, 0});
    auto* b = box("b", {0.5f, 0});
    auto* c = box("c", {-0.5f, 0});
    e.step();
    journal().clear();
    // Hiding counts from the coming step, so a hears b's exit there. The destroyed c is still live
    // during that step and gives one more stay; its exit follows a step later.
    b->setActive(false);
    GameObject::destroy(c);
    e.step();  // c goes at the end of this step
    EXPECT_EQ(only("a:"), (std::vector<std::string>{"a:exit:b", "a:stay:c"}));
    journal().clear();
    e.step();
    EXPECT_EQ(only("a:"), (std::vector<std::string>{"a:exit:c"}));
    EXPECT_TRUE(only("b:").empty()) << "a hidden object gets no callbacks";
}

TEST(Contacts, DisabledColliderNeitherTouchesNorTakesPresses) {
    journal().clear();
    BareEngine e;
    auto* a = box("a", {0, 0});
    a->getComponent<BoxCollider2D>()->setEnabled(false);
    box("b", {0.5f, 0});
    e.step();
    EXPECT_TRUE(only("a:").empty());
    // At x -0.4 only a could be hit, since b spans 0 to 1, so nullptr shows that the disabled
    // collider is passed over.
    EXPECT_EQ(Physics2D::pick(-0.4f, 0), nullptr);
}

TEST(Contacts, CollidersOfDestroyedObjectsAreNeverTouchedAgain) {
    BareEngine e;
    for (int round = 0; round < 5; ++round) {
        std::vector<GameObject*> made;
        for (int i = 0; i < 20; ++i) made.push_back(box("b" + std::to_string(i), {float(i % 3), 0}));
        e.step();
        for (auto* m : made) GameObject::destroy(m);
        // Two steps are needed: the boxes are removed at the end of the first, and the second
        // drops the contacts they left behind. The next round then adds new colliders to the same
        // tracker.
        e.step();
        e.step();
    }
    EXPECT_EQ(e.engine->contacts().contactCount(), 0u);
}

// Contacts come in creation order of the colliders, whatever their places: a row built from right to left,
// each box touching its neighbours, with boxes far apart in between that meet nothing.
TEST(Contacts, DeliveryFollowsCreationOrderNotPlace) {
    journal().clear();
    BareEngine e;
    // Boxes 0.6 apart overlap by 0.4, while those two places apart, at 1.2, do not meet. That
    // leaves the pairs d-c, c-b and b-a; they are sorted by creation, and the earlier made box of
    // each pair is told first.
    box("d", {1.8f, 0});
    box("far1", {40, 40});
    box("c", {1.2f, 0});
    box("b", {0.6f, 0});
    box("far2", {-40, 40});
    box("a", {0, 0});
    e.step();
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"d:enter:c", "c:enter:d", "c:enter:b", "b:enter:c", "b:enter:a", "a:enter:b"}));
    journal().clear();
    // Breaks d-c and c-b, makes far1-c and leaves b-a alone, so one step shows exits, enters and
    // stays in turn. In the new pair far1 is told first, being older than c.
    GameObject::find("c")->setPosition({40, 40.5f});  // onto far1
    e.step();
    EXPECT_EQ(journal(), (std::vector<std::string>{"d:exit:c", "c:exit:d", "c:exit:b", "b:exit:c", "far1:enter:c",
                                                   "c:enter:far1", "b:stay:a", "a:stay:b"}));
}

// Outlines are kept while nothing moves; every change that moves a shape must still make or break the contact
// at once: a parent's place, scale or parent, the box's size and offset, a polygon's points, and a move while
// the collider was off.
TEST(Contacts, KeptOutlinesFollowEveryChangeOfPlaceScaleParentAndShape) {
    BareEngine e;
    box("a", {0, 0});  // spans -0.5..0.5
    auto* grand = GameObject::create("grand");
    auto* holder = GameObject::create("holder", grand);
    holder->setPosition({3, 0.2f});  // b's edges never lie along a's
    auto* b = GameObject::create("b", holder);
    auto* bBox = b->addComponent<BoxCollider2D>();
    auto* p = GameObject::create("p");
    p->setPosition({-6, 0});
    auto* poly = p->addComponent<PolygonCollider2D>();
    // Flat x, y pairs relative to the object: a unit square that spans -6.5 to -5.5 in the world,
    // clear of a.
    poly->points = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
    struct Change {
        const char* what;
        std::function<void()> apply;
        size_t contacts;
    };
    // The changes build on each other, so moving or removing an entry alters the later counts.
    // Each gets a single step to show its effect, and the count is 1 when b or the polygon touches
    // a.
    const Change changes[] = {
        {"apart", [] {}, 0},
        {"the holder moved onto a",
         [&] {
             holder->setPosition({0.5f, 0.2f});
         },
         1},
        {"the holder moved back",
         [&] {
             holder->setPosition({3, 0.2f});
         },
         0},
        {"the holder widened",
         [&] {
             // Six times as wide around x 3, b spans 0 to 6 and reaches into a.
             holder->setLocalScale({6, 1, 1});
         },
         1},
        {"the holder narrowed again",
         [&] {
             holder->setLocalScale({1, 1, 1});
         },
         0},
        {"the grand parent moved",
         [&] {
             grand->setPosition({-2.5f, 0});
         },
         1},
        {"the grand parent moved back",
         [&] {
             grand->setPosition({0, 0});
         },
         0},
        {"the holder put at the root where its local place puts it",
         [&] {
             // Both calls run before the step, so b's passing place at 3 - 2.8 = 0.2, on top of a,
             // is never tested. Passing false keeps the local position, which puts the holder at x
             // 3 in the world; back under the grand parent it lands at 0.2 and touches.
             grand->setPosition({-2.8f, 0});
             holder->setParent(nullptr, false);
         },
         0},
        {"the holder put back under the grand parent", [&] { holder->setParent(grand, false); }, 1},
        {"the grand parent moved away",
         [&] {
             grand->setPosition({0, 0});
         },
         0},
        {"b's box made wider",
         [&] {
             // Size, offset and points are changed by plain assignment, without a call on the
             // collider, and the next step must still notice.
             bBox->size = {6, 1, 0};
         },
         1},
        {"b's box made small again",
         [&] {
             bBox->size = {1, 1, 0};
         },
         0},
        {"b's box shifted onto a",
         [&] {
             bBox->offset = {-2.5f, 0, 0};
         },
         1},
        {"b's box shifted back",
         [&] {
             bBox->offset = {0, 0, 0};
         },
         0},
        {"the polygon's points moved onto a", [&] { poly->points = {5.8f, -0.2f, 6.2f, -0.2f, 6.2f, 0.2f}; }, 1},
        {"the polygon's points moved back",
         [&] { poly->points = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f}; }, 0},
        {"b switched off and moved onto a",
         [&] {
             // The move happens while the collider is off, so an outline kept from before would
             // leave b at x 3 once it is switched on again.
             bBox->setEnabled(false);
             holder->setPosition({0.5f, 0.2f});
         },
         0},
        {"b switched on again where it now is", [&] { bBox->setEnabled(true); }, 1},
    };
    for (const Change& c : changes) {
        c.apply();
        e.step();
        EXPECT_EQ(e.engine->contacts().contactCount(), c.contacts) << c.what;
    }
}
