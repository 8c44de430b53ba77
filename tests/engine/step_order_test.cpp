#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/engine_test_support.h"

using namespace fc;

namespace {

// Notes each start and update in the journal under its own number; `during` runs inside its update.
class Stepper : public Component {
public:
    int id = 0;
    std::function<void()> during, atStart;
    void start() override {
        journal().push_back("start " + std::to_string(id));
        if (atStart) atStart();
    }
    void update() override {
        journal().push_back(std::to_string(id));
        if (during) during();
    }
};

class EarlyStepper : public Stepper {
    FC_COMPONENT(EarlyStepper)
public:
    static constexpr int kExecutionOrder = -10;
};
FC_REGISTER_COMPONENT(EarlyStepper)

class PlainStepper : public Stepper {
    FC_COMPONENT(PlainStepper)
};
FC_REGISTER_COMPONENT(PlainStepper)

class LateStepper : public Stepper {
    FC_COMPONENT(LateStepper)
public:
    static constexpr int kExecutionOrder = 50;
};
FC_REGISTER_COMPONENT(LateStepper)

struct Made {
    Ref<Stepper> ref;
    Stepper* raw;
};

// Every component the test made, by number.
struct Steppers {
    std::vector<Made> made;
    Stepper* add(GameObject* o, int kind) {
        Stepper* s = kind == 0   ? static_cast<Stepper*>(o->addComponent<EarlyStepper>())
                     : kind == 1 ? static_cast<Stepper*>(o->addComponent<PlainStepper>())
                                 : static_cast<Stepper*>(o->addComponent<LateStepper>());
        s->id = int(made.size());
        made.push_back({s->ref<Stepper>(), s});
        return s;
    }
    // The update order worked out from scratch: every live, enabled, shown one by execution order, then by
    // when it was made.
    std::vector<std::string> expectedOrder(const std::vector<int>& skip) const {
        std::vector<Stepper*> due;
        for (const Made& m : made) {
            Stepper* s = m.ref.get();
            if (s && s->enabled() && s->gameObject()->activeInHierarchy() &&
                std::find(skip.begin(), skip.end(), s->id) == skip.end())
                due.push_back(s);
        }
        std::sort(due.begin(), due.end(), [](Stepper* a, Stepper* b) {
            if (a->executionOrder() != b->executionOrder()) return a->executionOrder() < b->executionOrder();
            return a->serial() < b->serial();
        });
        std::vector<std::string> out;
        for (Stepper* s : due) out.push_back(std::to_string(s->id));
        return out;
    }
};

std::vector<std::string> updatesOnly(const std::vector<std::string>& j) {
    std::vector<std::string> out;
    for (const auto& line : j)
        if (line.rfind("start ", 0) != 0) out.push_back(line);
    return out;
}

}  // namespace

// Over many steps of making, destroying, hiding and disabling components of three execution orders, between
// steps and inside the update pass, each step updates exactly the components a fresh sort of everything live
// would give, in that order; ones made inside the pass wait for the next step, ones destroyed in it are skipped.
TEST(StepOrder, UpdatesFollowExecutionOrderThenCreationThroughAddsAndDestroys) {
    BareEngine e;
    Steppers all;
    std::mt19937 rng(7);
    auto pick = [&rng](int n) { return int(rng() % unsigned(n)); };
    std::vector<GameObject*> holders;
    for (int i = 0; i < 6; ++i) holders.push_back(GameObject::create("holder" + std::to_string(i)));
    for (int i = 0; i < 12; ++i) all.add(holders[size_t(pick(6))], pick(3));
    e.step();

    for (int round = 0; round < 150; ++round) {
        // Between steps.
        const int actions = 1 + pick(4);
        for (int a = 0; a < actions; ++a) {
            Stepper* s = all.made[size_t(pick(int(all.made.size())))].ref.get();
            switch (pick(6)) {
                case 0:
                case 1:
                    all.add(holders[size_t(pick(int(holders.size())))], pick(3));
                    break;
                case 2:
                    if (s) GameObject::destroyComponent(s);
                    break;
                case 3:
                    if (s) s->setEnabled(!s->enabled());
                    break;
                case 4: {
                    GameObject* o = holders[size_t(pick(int(holders.size())))];
                    if (o != holders[0]) o->setActive(!o->activeSelf());
                    break;
                }
                case 5: {  // a whole object goes at the end of the step; a new one takes its place
                    size_t at = 1 + size_t(pick(int(holders.size()) - 1));
                    GameObject::destroy(holders[at]);
                    holders[at] = GameObject::create("holder");
                    all.add(holders[at], pick(3));
                    break;
                }
            }
        }
        // Inside the pass: the first one to update makes new ones and destroys one further on.
        std::vector<int> madeInPass, destroyedInPass;
        const std::vector<std::string> plan = all.expectedOrder({});
        Ref<Stepper> firstRef;
        if (plan.size() > 2) {
            Stepper* first = all.made[size_t(std::stoi(plan[0]))].raw;
            firstRef = first->ref<Stepper>();
            Stepper* ahead = all.made[size_t(std::stoi(plan[1 + size_t(pick(int(plan.size()) - 1))]))].raw;
            first->during = [&, ahead] {
                if (!madeInPass.empty()) return;
                for (int k = 0; k < 3; ++k) madeInPass.push_back(all.add(holders[0], k)->id);
                destroyedInPass.push_back(ahead->id);
                GameObject::destroyComponent(ahead);
            };
        }
        // What the step must update, worked out before the step: the pass's changes are taken out after it.
        journal().clear();
        e.step();
        if (Stepper* first = firstRef.get()) first->during = nullptr;  // gone with its object otherwise
        std::vector<int> skip = destroyedInPass;
        skip.insert(skip.end(), madeInPass.begin(), madeInPass.end());
        std::vector<std::string> expected;
        for (const std::string& id : plan)
            if (std::find(skip.begin(), skip.end(), std::stoi(id)) == skip.end()) expected.push_back(id);
        ASSERT_EQ(updatesOnly(journal()), expected) << "round " << round;
    }
    journal().clear();
    e.step();
    EXPECT_EQ(updatesOnly(journal()), all.expectedOrder({})) << "the ones made inside a pass update next step";
}

// A component that could not start (its object hidden, itself disabled, not yet awoken) starts in the first step
// whose start pass finds it free, however it was freed, and only once. One freed by a start() earlier in the same
// pass starts in that pass; one the pass had already passed by waits for the next step.
TEST(StepOrder, AWaitingComponentStartsInTheFirstPassThatFindsItFree) {
    auto hiddenOne = [](Steppers& s, int kind) {
        auto* o = GameObject::create("o");
        o->setActive(false);
        return s.add(o, kind);
    };
    // An opener that shows `c`'s object from its start(), held back until it is enabled.
    auto opener = [](Steppers& s, Stepper* c) {
        auto* op = s.add(GameObject::create("opener"), 2);
        op->setEnabled(false);
        op->atStart = [c] { c->gameObject()->setActive(true); };
        return op;
    };
    struct Case {
        const char* what;
        std::function<std::pair<Stepper*, std::function<void()>>(Steppers&)> make;  // it, and what frees it
        int inStep;  // the step after the freeing in which it starts
    };
    const Case cases[] = {
        {"its object shown",
         [&](Steppers& s) {
             Stepper* c = hiddenOne(s, 1);
             return std::pair{c, std::function<void()>([c] { c->gameObject()->setActive(true); })};
         },
         1},
        {"its parent shown",
         [](Steppers& s) {
             auto* p = GameObject::create("p");
             p->setActive(false);
             Stepper* c = s.add(GameObject::create("o", p), 0);
             return std::pair{c, std::function<void()>([p] { p->setActive(true); })};
         },
         1},
        {"moved under a shown parent",
         [](Steppers& s) {
             auto* p = GameObject::create("p");
             p->setActive(false);
             Stepper* c = s.add(GameObject::create("o", p), 2);
             return std::pair{c, std::function<void()>([c] { c->gameObject()->setParent(nullptr); })};
         },
         1},
        {"enabled",
         [](Steppers& s) {
             Stepper* c = s.add(GameObject::create("o"), 1);
             c->setEnabled(false);
             return std::pair{c, std::function<void()>([c] { c->setEnabled(true); })};
         },
         1},
        {"shown by a start() later in the pass",
         [&](Steppers& s) {
             Stepper* c = hiddenOne(s, 0);
             Stepper* op = opener(s, c);
             return std::pair{c, std::function<void()>([op] { op->setEnabled(true); })};
         },
         2},
        {"shown by a start() earlier in the pass",
         [&](Steppers& s) {
             auto* o = GameObject::create("o");
             o->setActive(false);
             auto* op = s.add(GameObject::create("opener"), 2);
             op->setEnabled(false);
             Stepper* c = s.add(o, 0);
             op->atStart = [c] { c->gameObject()->setActive(true); };
             return std::pair{c, std::function<void()>([op] { op->setEnabled(true); })};
         },
         1},
    };
    for (const Case& k : cases) {
        BareEngine e;
        Steppers all;
        auto [c, free] = k.make(all);
        e.step(3);
        EXPECT_FALSE(c->started()) << k.what;
        journal().clear();
        free();
        for (int step = 1; step <= 3; ++step) {
            e.step();
            EXPECT_EQ(c->started(), step >= k.inStep) << k.what << ", step " << step;
        }
        EXPECT_EQ(std::count(journal().begin(), journal().end(), "start " + std::to_string(c->id)), 1) << k.what;
    }
}
