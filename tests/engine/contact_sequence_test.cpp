#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/engine_test_support.h"
#include "platform/engine/Contacts.h"
#include "platform/engine/Physics2D.h"

using namespace fc;

namespace {

// Writes "object:kind:serial of the other collider", so that two colliders of one object are told apart.
class ContactLog : public Component {
    FC_COMPONENT(ContactLog)
public:
    void onContactEnter(Collider2D& o) override { write("enter", o); }
    void onContactStay(Collider2D& o) override { write("stay", o); }
    void onContactExit(Collider2D& o) override { write("exit", o); }

private:
    void write(const char* kind, const Collider2D& o) {
        journal().push_back(gameObject()->name() + ":" + kind + ":" + std::to_string(o.serial()));
    }
};
FC_REGISTER_COMPONENT(ContactLog)

// What the contacts of a step must be, worked out from scratch: every pair of live colliders in creation
// order, lower first, with its outlines made anew; then the delivery the tracker promises.
class AllPairs {
public:
    void track(Collider2D* c) { cols_.push_back({c->ref<Collider2D>(), c->serial(), c->gameObject()->name()}); }

    // The journal the coming step must write; call it just before the step.
    std::vector<std::string> expectNext() {
        std::vector<size_t> live;
        for (size_t i = 0; i < cols_.size(); ++i)
            if (Collider2D* c = cols_[i].ref.get(); c && c->isActiveAndEnabled()) live.push_back(i);
        std::vector<Touch> now;
        for (size_t i = 0; i < live.size(); ++i)
            for (size_t j = i + 1; j < live.size(); ++j) {
                Collider2D* a = cols_[live[i]].ref.get();
                Collider2D* b = cols_[live[j]].ref.get();
                if (a->gameObject() == b->gameObject() || meetsNothing(*a) || meetsNothing(*b)) continue;
                if (a->overlaps(*b)) now.push_back({live[i], live[j]});
            }
        auto in = [](const std::vector<Touch>& list, const Touch& t) {
            return std::any_of(list.begin(), list.end(), [&](const Touch& u) { return u.a == t.a && u.b == t.b; });
        };
        std::vector<std::string> out;
        auto both = [&](const Touch& t, const char* kind) {
            tell(cols_[t.a], cols_[t.b], kind, out);
            tell(cols_[t.b], cols_[t.a], kind, out);
        };
        for (const Touch& t : prev_)
            if (!in(now, t)) both(t, "exit");
        for (const Touch& t : now)
            if (!in(prev_, t)) both(t, "enter");
        for (const Touch& t : now)
            if (in(prev_, t)) both(t, "stay");
        prev_ = now;
        return out;
    }
    size_t touching() const { return prev_.size(); }

private:
    struct Tracked {
        Ref<Collider2D> ref;
        uint64_t serial;
        std::string name;
    };
    struct Touch {
        size_t a, b;  // in cols_
    };
    static bool meetsNothing(const Collider2D& c) {
        ContactOutline o;
        o.of(c);
        return std::isnan(o.x0) || std::isnan(o.x1);
    }
    // A destroyed collider, or one on a hidden object, is told nothing; its partner still hears of it.
    static void tell(const Tracked& self, const Tracked& other, const char* kind, std::vector<std::string>& out) {
        Collider2D* c = self.ref.get();
        if (!c || !c->gameObject()->activeInHierarchy()) return;
        out.push_back(self.name + ":" + kind + ":" + std::to_string(other.serial));
    }
    std::vector<Tracked> cols_;  // in creation order
    std::vector<Touch> prev_;
};

// Seeded play with colliders: moves (some onto exact edges, some to NaN), moves and scalings of parents,
// re-parenting, hiding, switching off, reshaping, destroying objects and colliders, adding new ones (which may
// take a freed one's place), and steps where nothing changes at all.
class Playground {
public:
    Playground(uint32_t seed, AllPairs& ref) : rng_(seed), ref_(ref) {
        for (int h = 0; h < 3; ++h) {
            holders_.push_back(GameObject::create("holder" + std::to_string(h))->ref());
            holders_.back()->setPosition(spot());
        }
        for (int i = 0; i < 24; ++i) add();
    }

    void act() {
        const int actions = int(rng_() % 4);  // a quarter of the steps change nothing
        for (int k = 0; k < actions; ++k) {
            const uint32_t roll = rng_() % 100;
            GameObject* o = any(objects_);
            GameObject* h = any(holders_);
            Collider2D* c = anyCollider();
            if (roll < 30) {
                if (o) o->setPosition(spot());
            } else if (roll < 38) {
                if (h) h->setPosition(spot());
            } else if (roll < 42) {
                if (o) o->setActive(!o->activeSelf());
            } else if (roll < 44) {
                if (h) h->setActive(!h->activeSelf());
            } else if (roll < 50) {
                if (c) c->setEnabled(!c->enabled());
            } else if (roll < 56) {
                if (auto* box = dynamic_cast<BoxCollider2D*>(c)) {
                    box->size = {0.25f * float(1 + rng_() % 8), 0.25f * float(1 + rng_() % 8), 0};
                    box->offset = {0.25f * float(int(rng_() % 5) - 2), 0.25f * float(int(rng_() % 5) - 2), 0};
                }
            } else if (roll < 60) {
                if (auto* poly = dynamic_cast<PolygonCollider2D*>(c)) poly->points = triangle();
            } else if (roll < 63) {
                if (o) GameObject::destroy(o);
            } else if (roll < 65) {
                if (c) GameObject::destroyComponent(c);
            } else if (roll < 73) {
                add();
            } else if (roll < 76) {
                const float nan = std::numeric_limits<float>::quiet_NaN();
                if (o) o->setPosition(rng_() % 2 ? Vec3{nan, 0} : Vec3{0, nan});
            } else if (roll < 80) {
                if (o) o->setParent(rng_() % 3 ? h : nullptr, rng_() % 2 == 0);
            } else if (roll < 84) {
                const Vec3 s{0.5f * float(1 + rng_() % 4) * (rng_() % 5 ? 1.0f : -1.0f), 0.5f * float(1 + rng_() % 4),
                             1};
                if (GameObject* which = rng_() % 2 ? o : h) which->setLocalScale(s);
            }
        }
    }

private:
    Vec3 spot() { return {0.25f * float(int(rng_() % 25) - 12), 0.25f * float(int(rng_() % 17) - 8)}; }
    std::vector<float> triangle() {
        std::vector<float> pts;
        for (int i = 0; i < 6; ++i) pts.push_back(0.25f * float(int(rng_() % 9) - 4));
        return pts;
    }
    void add() {
        GameObject* parent = rng_() % 3 == 0 ? any(holders_) : nullptr;
        auto* o = GameObject::create("o" + std::to_string(made_++), parent);
        o->setPosition(spot());
        o->addComponent<ContactLog>();
        auto* box = o->addComponent<BoxCollider2D>();
        box->size = {0.25f * float(1 + rng_() % 6), 0.25f * float(1 + rng_() % 6), 0};
        ref_.track(box);
        if (rng_() % 4 == 0) {
            auto* poly = o->addComponent<PolygonCollider2D>();
            poly->points = triangle();
            ref_.track(poly);
        }
        objects_.push_back(o->ref());
    }
    template <class T>
    T* any(const std::vector<Ref<T>>& from) {
        return from.empty() ? nullptr : from[rng_() % from.size()].get();
    }
    Collider2D* anyCollider() {
        GameObject* o = any(objects_);
        if (!o) return nullptr;
        std::vector<Collider2D*> mine;
        for (auto& c : o->components())
            if (auto* col = dynamic_cast<Collider2D*>(c.get()); col && !col->isDestroyed()) mine.push_back(col);
        return mine.empty() ? nullptr : mine[rng_() % mine.size()];
    }

    std::mt19937 rng_;
    AllPairs& ref_;
    std::vector<Ref<GameObject>> holders_, objects_;
    int made_ = 0;
};

}  // namespace

// The contacts kept from step to step (only what moved tested again, the rest kept) must deliver exactly what a
// test of every pair from scratch gives, step after step, in the same order.
TEST(Contacts, EveryStepDeliversWhatATestOfAllPairsGives) {
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        journal().clear();
        BareEngine e;
        AllPairs ref;
        Playground play(seed, ref);
        size_t touchingSteps = 0;
        for (int step = 0; step < 600; ++step) {
            if (step > 0) play.act();
            const std::vector<std::string> expected = ref.expectNext();
            journal().clear();
            e.step();
            ASSERT_EQ(journal(), expected) << "step " << step;
            ASSERT_EQ(e.engine->contacts().contactCount(), ref.touching()) << "step " << step;
            touchingSteps += ref.touching() > 0;
        }
        EXPECT_GT(touchingSteps, 300u) << "the play should keep colliders touching most of the time";
    }
}

namespace {
// On its first contact it adds a logger to its object and destroys the other one there.
class Rearranger : public Component {
    FC_COMPONENT(Rearranger)
public:
    Component* doomed = nullptr;
    void onContactEnter(Collider2D&) override {
        journal().push_back(gameObject()->name() + ":rearranger:enter");
        if (!doomed) return;
        for (int i = 0; i < 8; ++i) gameObject()->addComponent<ContactLog>();  // the list grows and moves
        GameObject::destroyComponent(doomed);
        doomed = nullptr;
    }
};
FC_REGISTER_COMPONENT(Rearranger)
}  // namespace

// Components added by a contact callback hear of contacts from the next delivery on; one destroyed by a callback
// hears nothing more, not even later in the same delivery.
TEST(Contacts, ComponentsAddedOrDestroyedByACallbackWaitForTheNextDelivery) {
    journal().clear();
    BareEngine e;
    auto* a = GameObject::create("a");
    auto* aBox = a->addComponent<BoxCollider2D>();
    auto* rearranger = a->addComponent<Rearranger>();
    rearranger->doomed = a->addComponent<ContactLog>();
    auto* b = GameObject::create("b");
    b->setPosition({0.5f, 0});
    auto* bBox = b->addComponent<BoxCollider2D>();
    b->addComponent<ContactLog>();
    const std::string fromA = std::to_string(aBox->serial()), fromB = std::to_string(bBox->serial());
    e.step();
    EXPECT_EQ(journal(), (std::vector<std::string>{"a:rearranger:enter", "b:enter:" + fromA}));
    journal().clear();
    e.step();
    std::vector<std::string> stays(8, "a:stay:" + fromB);
    stays.push_back("b:stay:" + fromA);
    EXPECT_EQ(journal(), stays);
}
