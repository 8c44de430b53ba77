#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/engine_test_support.h"
#include "platform/engine/Resources.h"

using namespace fc;

namespace {

class Marker : public Component {
    FC_COMPONENT(Marker)
};
FC_REGISTER_COMPONENT(Marker)

// Derived from Marker under a class name of its own: it is listed under its own name only.
class SpecialMarker : public Marker {
    FC_COMPONENT(SpecialMarker)
};
FC_REGISTER_COMPONENT(SpecialMarker)

std::vector<std::string> ownersOf(std::string_view className) {
    std::vector<std::string> out;
    for (Component* c : Engine::get().componentsOfClass(className)) out.push_back(c->gameObject()->name());
    return out;
}

GameObject* marked(const std::string& name, GameObject* parent = nullptr) {
    auto* o = GameObject::create(name, parent);
    o->addComponent<Marker>();
    return o;
}

std::vector<std::string> namesOf(const std::vector<GameObject*>& objects) {
    std::vector<std::string> out;
    for (auto* o : objects) out.push_back(o->name());
    return out;
}

}  // namespace

// The list a step's look at the counter relies on: every live component of the class, hidden or shown, in
// creation order, with destroyed ones gone at once and objects made later (a new customer, a cash note) added.
TEST(ClassIndex, ListsLiveComponentsOfExactlyTheClassInCreationOrder) {
    BareEngine e;
    auto* a = marked("a");
    auto* hidden = marked("hidden");
    hidden->setActive(false);
    auto* b = marked("b", a);
    GameObject::create("special")->addComponent<SpecialMarker>();
    EXPECT_EQ(ownersOf("Marker"), (std::vector<std::string>{"a", "hidden", "b"}));
    EXPECT_EQ(ownersOf("SpecialMarker"), (std::vector<std::string>{"special"}));
    EXPECT_TRUE(ownersOf("NoSuchClass").empty());

    GameObject::destroyComponent(b->getComponent<Marker>());
    EXPECT_EQ(ownersOf("Marker"), (std::vector<std::string>{"a", "hidden"})) << "a removed component goes at once";
    b->addComponent<Marker>();
    marked("later");
    EXPECT_EQ(ownersOf("Marker"), (std::vector<std::string>{"a", "hidden", "b", "later"}));

    GameObject::destroy(a);  // takes its child with it at the end of the step
    EXPECT_EQ(ownersOf("Marker").size(), 4u) << "a destroy takes effect at the end of the step";
    e.step();
    EXPECT_EQ(ownersOf("Marker"), (std::vector<std::string>{"hidden", "later"}));
}

// A walk over the list may remove and add components of the class (a look at the counter that serves a customer,
// a player that taps what it walks): every component there when the walk began and still there when its turn
// comes is visited once, the ones made during the walk wait for the next walk.
TEST(ClassIndex, AWalkThatDestroysAndAddsComponentsOfTheClassVisitsEachOneOnce) {
    struct Case {
        const char* what;
        int destroyAhead;  // at the first item, destroy the component this many places further on (0: none)
        bool destroyVisited;
        std::vector<std::string> visited;
    };
    const Case cases[] = {
        {"each visited one destroyed", 0, true, {"a", "b", "c", "d"}},
        {"one further on destroyed", 2, false, {"a", "b", "d"}},
        {"both", 2, true, {"a", "b", "d"}},
    };
    for (const Case& c : cases) {
        BareEngine e;
        for (const char* n : {"a", "b", "c", "d"}) marked(n);
        std::vector<std::string> visited;
        std::vector<Component*> all;
        for (Component* m : Engine::get().componentsOfClass("Marker")) all.push_back(m);
        size_t liveInside = 0;
        int added = 0;
        for (Component* m : Engine::get().componentsOfClass("Marker")) {
            visited.push_back(m->gameObject()->name());
            if (visited.size() == 1 && c.destroyAhead) GameObject::destroyComponent(all[size_t(c.destroyAhead)]);
            if (c.destroyVisited) GameObject::destroyComponent(m);
            // Enough new ones that the list has to grow while it is walked.
            for (int i = 0; i < 40; ++i) marked("new" + std::to_string(added++));
            if (visited.size() == 1)
                for (Component* inner : Engine::get().componentsOfClass("Marker")) {
                    EXPECT_FALSE(inner->isDestroyed()) << c.what << ": a walk inside the walk";
                    ++liveInside;
                }
        }
        EXPECT_EQ(visited, c.visited) << c.what;
        const size_t gone = (c.destroyAhead ? 1 : 0) + (c.destroyVisited ? c.visited.size() : 0);
        EXPECT_EQ(liveInside, 4 - (c.destroyAhead ? 1 : 0) - (c.destroyVisited ? 1 : 0) + 40) << c.what;
        std::vector<std::string> after = ownersOf("Marker");
        EXPECT_EQ(after.size(), 4 - gone + size_t(added)) << c.what;
        EXPECT_EQ(Engine::get().componentsOfClass("Marker").size(), after.size()) << c.what;
        for (Component* m : Engine::get().componentsOfClass("Marker")) EXPECT_FALSE(m->isDestroyed()) << c.what;
    }
}

TEST(ClassIndex, TemplateInstancesAndSceneUnloadsKeepTheListTrue) {
    BareEngine e("engine_a");
    const size_t inScene = Engine::get().componentsOfClass("Recorder").size();
    for (int i = 0; i < 3; ++i) Resources::instantiate("box");
    size_t boxes = 0;
    for (Component* c : Engine::get().componentsOfClass("Recorder")) {
        EXPECT_FALSE(c->isDestroyed());
        boxes += c->gameObject()->name() == "box";
    }
    EXPECT_EQ(boxes, 3u);
    EXPECT_EQ(Engine::get().componentsOfClass("Recorder").size(), inScene + 3);
    EXPECT_EQ(Engine::get().componentsOfClass("BoxCollider2D").size(), 3u) << "one on each box's lid";
    e.engine->loadSceneNow("engine_b");
    for (Component* c : Engine::get().componentsOfClass("Recorder"))
        EXPECT_NE(c->gameObject()->name(), "box") << "an unloaded scene leaves nothing listed";
    EXPECT_TRUE(Engine::get().componentsOfClass("BoxCollider2D").empty());
}

// Scene order is a walk from the roots: parents before children, siblings in child order. An object moved
// to another parent goes last among its new siblings, whenever it was made.
TEST(SceneOrder, FollowsTheHierarchyNotCreationOrder) {
    BareEngine e;
    auto* first = GameObject::create("first");
    auto* second = GameObject::create("second");
    auto* deep = GameObject::create("deep", GameObject::create("firstChild", first));
    auto* moved = GameObject::create("moved");  // made last, then put under the first root
    moved->setParent(first);
    auto* secondChild = GameObject::create("secondChild", second);
    auto* reRooted = GameObject::create("reRooted", second);
    reRooted->setParent(nullptr);  // a root again: after every other root

    struct Case {
        GameObject *a, *b;
        bool before;
    };
    const Case cases[] = {
        {first, second, true},         {second, first, false}, {first, deep, true},        {deep, first, false},
        {deep, moved, true},           {moved, second, true},  {moved, secondChild, true}, {reRooted, second, false},
        {secondChild, reRooted, true}, {first, first, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameObject::inSceneOrder(c.a, c.b), c.before) << c.a->name() << " before " << c.b->name();

    std::vector<GameObject*> all = {reRooted, secondChild, moved, second, deep, first};
    GameObject::sortInSceneOrder(all);
    EXPECT_EQ(namesOf(all), (std::vector<std::string>{"first", "deep", "moved", "second", "secondChild", "reRooted"}));
}

// Scene order asked between changes of every kind (objects made, moved, destroyed, renamed) matches a walk of the
// scene from its roots made afresh each time.
TEST(SceneOrder, MatchesAFreshWalkAfterEveryChange) {
    BareEngine e;
    {  // one that leaves a list and comes back goes last in it, whatever place it was asked about before
        auto* a = GameObject::create("a");
        auto* b = GameObject::create("b");
        auto* holder = GameObject::create("holder");
        auto* k1 = GameObject::create("k1", holder);
        auto* k2 = GameObject::create("k2", holder);
        ASSERT_TRUE(GameObject::inSceneOrder(a, b));
        ASSERT_TRUE(GameObject::inSceneOrder(k1, k2));
        a->setParent(holder);
        a->setParent(nullptr);
        EXPECT_FALSE(GameObject::inSceneOrder(a, b));
        k1->setParent(b);
        k1->setParent(holder);
        EXPECT_FALSE(GameObject::inSceneOrder(k1, k2));
        GameObject::destroy(holder);
        GameObject::destroy(a);
        GameObject::destroy(b);
        e.step();
    }
    std::mt19937 rng(11);
    auto pick = [&rng](size_t n) { return size_t(rng() % n); };
    std::vector<GameObject*> live;
    for (int i = 0; i < 8; ++i) live.push_back(GameObject::create("r" + std::to_string(i)));
    auto walk = [] {
        std::vector<GameObject*> out;
        std::function<void(GameObject*)> visit = [&](GameObject* o) {
            out.push_back(o);
            for (GameObject* c : o->children()) visit(c);
        };
        for (GameObject* r : Engine::get().roots()) visit(r);
        return out;
    };
    for (int round = 0; round < 400; ++round) {
        GameObject* some = live[pick(live.size())];
        switch (pick(5)) {
            case 0:
                live.push_back(GameObject::create("n", pick(3) ? live[pick(live.size())] : nullptr));
                break;
            case 1:
                some->setParent(pick(4) ? live[pick(live.size())] : nullptr);
                break;
            case 2:
                some->setName("renamed" + std::to_string(round));
                break;
            case 3:
                if (live.size() > 4) {
                    GameObject::destroy(some);
                    e.step();
                    live = walk();
                }
                break;
            case 4:
                some->setParent(some->parent());
                break;
        }
        const std::vector<GameObject*> order = walk();
        ASSERT_EQ(order.size(), live.size()) << "round " << round;
        for (int q = 0; q < 6; ++q) {
            size_t i = pick(order.size()), j = pick(order.size());
            ASSERT_EQ(GameObject::inSceneOrder(order[i], order[j]), i < j)
                << "round " << round << ": " << order[i]->path() << " before " << order[j]->path();
        }
        if (round % 20 == 0) {
            std::vector<GameObject*> shuffled = order;
            std::shuffle(shuffled.begin(), shuffled.end(), rng);
            GameObject::sortInSceneOrder(shuffled);
            ASSERT_EQ(shuffled, order) << "round " << round;
        }
    }
}

// Paths are matched by their tail however many parts they have.
TEST(Objects, FindTakesLongPaths) {
    BareEngine e;
    GameObject* at = nullptr;
    std::string full;
    for (int i = 0; i < 20; ++i) {
        at = GameObject::create("n" + std::to_string(i), at);
        full += (i ? "/" : "") + at->name();
    }
    EXPECT_EQ(GameObject::find(full), at);
    EXPECT_EQ(GameObject::find("/" + full + "/"), at) << "empty parts are skipped";
    EXPECT_EQ(GameObject::find("n17/n18/n19"), at);
    EXPECT_EQ(GameObject::find("n0/" + full), nullptr) << "more parts than the object's path";
    EXPECT_EQ(GameObject::find("n3/n5"), nullptr);
    EXPECT_EQ(GameObject::find("///"), nullptr);
    EXPECT_EQ(GameObject::find(""), nullptr);
}
