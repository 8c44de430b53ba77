#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "customers/CustomerCore.h"
#include "levels/DataEntry_saladBar.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Audio.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/prefs/Prefs.h"
#include "support/CounterSteps.h"
#include "support/GameHarness.h"
#include "support/SaladBarPlayer.h"

// The salad-bar play scene for the stations' scenario tests. Preferences set between construction and open()
// are what the scene sees at creation; open() may also fix what the customers will order.
class SaladBar : public ::testing::Test {
protected:
    SaladBar() {
        game = std::make_unique<GameHarness>(HarnessOptions{.bootstrap = true});
        player = std::make_unique<SaladBarPlayer>(*game);
    }

    // `groups` are the customers' item counts minus one, `codes` the items they order, in order.
    void open(int level = 2, std::vector<int> groups = {}, std::vector<int> codes = {}) {
        game->setStatic("level_saladBar.selected_level", std::to_string(level));
        game->load("saladBar_gameplay");
        auto& table = game->component<DataEntry_saladBar>("levelLoader");
        if (!groups.empty()) table.custOrderNO = groups;
        if (!codes.empty()) table.itemsArray = codes;
        game->step();
        fc::Audio::clearPlayed();
    }

    fc::GameObject* obj(const std::string& path) const { return &game->object(path); }
    void tap(const std::string& path) { player->tap(obj(path)); }
    void wait(double seconds) { game->advance(seconds); }

    bool waitUntil(const std::function<bool()>& done, double seconds) {
        return counter::waitUntil(*game, done, seconds);
    }

    // The customer at seat k once its order shows.
    fc::GameObject* seated(int k, double seconds = 30) {
        fc::GameObject* found = nullptr;
        waitUntil(
            [&] {
                found = game->find("customer_" + std::to_string(k));
                fc::GameObject* order = found ? found->child("order") : nullptr;
                return order && order->activeInHierarchy();
            },
            seconds);
        return found;
    }

    static fc::GameObject* entry(fc::GameObject* customer, const std::string& dish) {
        for (fc::GameObject* e : customer->child("order")->children())
            if (e->name() == dish) return e;
        return nullptr;
    }
    static float patience(fc::GameObject* customer) { return customer->getComponent<CustomerCore>()->currentTym; }

    // The plate lying on slot k of the plate row, if any.
    fc::GameObject* plateOn(int k) const;

    static std::string picture(const fc::GameObject* o) {
        auto* sr = o ? o->getComponent<fc::SpriteRenderer>() : nullptr;
        return sr ? sr->sprite : std::string();
    }
    static int moveNo(fc::GameObject* o) { return o->getComponent<fc::Animator>()->getInteger("moveNo"); }

    static int timesPlayed(const std::string& clip) {
        int n = 0;
        for (auto& p : fc::Audio::played())
            if (p.clip == clip) ++n;
        return n;
    }

    // Lays plates and bakes a roti onto each of the first `n` of them; returns once they show their roti.
    void rotisOnPlates(int n) {
        for (int i = 0; i < n; ++i) tap("rotiPlate_Generator");
        for (int i = 0; i < n; ++i) tap("roti_Generator");
        wait(9.1);
        for (int k = 1; k <= n; ++k) tap("roti_Generator/roti" + std::to_string(k));
        wait(0.4);
    }

    std::unique_ptr<GameHarness> game;
    std::unique_ptr<SaladBarPlayer> player;
};

inline fc::GameObject* SaladBar::plateOn(int k) const {
    for (fc::GameObject* p : obj("rotiPlate_Generator")->children()) {
        fc::Vec3 d = p->position() - obj("rotiPlates_Parent/plate" + std::to_string(k))->position();
        if (d.x * d.x + d.y * d.y < 1e-4f) return p;
    }
    return nullptr;
}
