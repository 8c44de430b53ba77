#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/PrefCodec.h"
#include "core/manager.h"
#include "customers/CustomerCore.h"
#include "customers/OrderServing.h"
#include "customers/TextValue.h"
#include "customers/customerOrder2.h"
#include "customers/customer_generator.h"
#include "customers/onCashClick.h"
#include "levels/loadLevels.h"
#include "menus/level.h"
#include "platform/engine/Time.h"
#include "platform/prefs/Prefs.h"
#include "support/GameHarness.h"

// The breakfast bar's play scene with its customers, past the tutorials unless a test asks for one.
class BreakfastCustomers : public ::testing::Test {
protected:
    void SetUp() override {
        h = std::make_unique<GameHarness>(HarnessOptions{.bootstrap = true});
        PrefCodec::storeBool("isTutorial", false);
        PrefCodec::storeBool("isCoffeeTutorial", false);
    }

    // A fresh game, for tests that play several levels.
    void restart() {
        h.reset();
        SetUp();
    }

    void play(int levelNo) {
        level::selected_level = levelNo;
        h->load("mode1_new");
    }

    // Steps until `done` holds; the number of steps taken, or -1 when it never held within `maxSteps`.
    int stepUntil(const std::function<bool()>& done, int maxSteps) {
        for (int i = 1; i <= maxSteps; ++i) {
            h->step();
            if (done()) return i;
        }
        return -1;
    }

    fc::GameObject* customerAt(int seat) const { return h->find("customer_" + std::to_string(seat)); }
    CustomerCore& customer(int seat) const { return h->component<CustomerCore>("customer_" + std::to_string(seat)); }
    fc::GameObject* seat(int k) const { return customer_generator::seat(k); }

    bool orderShown(int seat) const {
        fc::GameObject* c = customerAt(seat);
        return c && c->child("order")->activeInHierarchy();
    }

    // Waits until the customer of `seat` stands there with its order counted; false if it never does.
    bool untilWaiting(int seat, int maxSteps = 60 * 60) {
        return stepUntil([&] { return orderShown(seat) && customer(seat).oneTym == 1; }, maxSteps) > 0;
    }

    std::vector<fc::GameObject*> waitingEntries(int seat) const {
        std::vector<fc::GameObject*> out;
        for (fc::GameObject* e : customerAt(seat)->child("order")->children())
            if (isWaitingEntryTag(e->tag())) out.push_back(e);
        return out;
    }

    // The next customer's order: its item count and the codes it draws.
    void nextOrder(const std::vector<int>& codes) {
        auto& lists = h->component<loadLevels>("levelLoader");
        lists.custOrderNO.insert(lists.custOrderNO.begin(), int(codes.size()) - 1);
        lists.itemsArray.insert(lists.itemsArray.begin(), codes.begin(), codes.end());
        for (int code : codes) *customerOrder2::budgetOf(code) += 1;
    }

    // The cash note a customer of `seat` left on the counter, or nullptr.
    fc::GameObject* note(int seat) const {
        for (fc::GameObject* o : fc::GameObject::findAllWithTag("cash"))
            if (o->name() == std::to_string(seat)) return o;
        return nullptr;
    }
    int noteAmount(int seat) const {
        fc::GameObject* n = note(seat);
        return n ? n->getComponent<TextValue>()->amount() : -1;
    }

    int traced(const std::string& prefix) const {
        int n = 0;
        for (const std::string& t : h->traces())
            if (t.rfind(prefix, 0) == 0) ++n;
        return n;
    }

    static constexpr int kStepsPerSecond = int(fc::Time::kStepsPerSecond);
    std::unique_ptr<GameHarness> h;
};
