#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "customers/CustomerCore.h"
#include "platform/engine/Audio.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Sprite.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Label.h"
#include "support/CounterSteps.h"
#include "support/GameHarness.h"
#include "support/TestPlayer.h"

// The breakfast-bar play scene for the stations' scenario tests. Preferences set between construction and
// open() are what the scene sees at creation; by default the guided first play is behind the player.
class BreakfastBar : public ::testing::Test {
protected:
    BreakfastBar() {
        HarnessOptions o;
        o.bootstrap = true;
        game = std::make_unique<GameHarness>(o);
        player = std::make_unique<TestPlayer>(*game);
        for (const char* flag : {"isTutorial", "isCoffeeTutorial", "isBurnTutorial", "isbreadBurnTutorial"})
            fc::Prefs::setInt(flag, 0);
    }

    void open(int level = 2) {
        game->setStatic("level.selected_level", std::to_string(level));
        game->load("mode1_new");
        game->step();
        // The shutter of the level's intro covers the counter until it opens.
        waitUntil([this] { return !game->active("shutter"); }, 5);
        fc::Audio::clearPlayed();
    }

    fc::GameObject* obj(const std::string& path) const { return &game->object(path); }
    void tap(const std::string& path) { player->tap(obj(path)); }
    void wait(double seconds) { game->advance(seconds); }

    // Steps until `done` holds, at most `seconds` of game time; true when it held.
    bool waitUntil(const std::function<bool()>& done, double seconds) {
        return counter::waitUntil(*game, done, seconds);
    }

    // The first customer whose order shows, waiting for one to sit down.
    fc::GameObject* seatedCustomer(double seconds = 20) {
        fc::GameObject* found = nullptr;
        waitUntil(
            [&] {
                for (fc::GameObject* c : fc::GameObject::findAllWithTag("customer"))
                    if (auto* order = c->child("order"); order && order->activeInHierarchy()) found = c;
                return found != nullptr;
            },
            seconds);
        return found;
    }

    // The first `n` customers whose orders show, waiting for them to sit down; fewer when time ran out.
    std::vector<fc::GameObject*> seatedCustomers(size_t n, double seconds = 30) {
        return counter::seatedCustomers(*game, n, seconds);
    }

    static std::vector<fc::GameObject*> entries(fc::GameObject* customer) { return counter::entries(customer); }
    // Gives the customer's waiting entries these dishes, in child order (the arrangement of a test).
    static void orderOnly(fc::GameObject* customer, const std::vector<std::string>& tags) {
        auto es = entries(customer);
        for (size_t i = 0; i < es.size(); ++i) es[i]->setTag(tags[i % tags.size()]);
    }
    static float& patience(fc::GameObject* customer) { return customer->getComponent<CustomerCore>()->currentTym; }

    static int timesPlayed(const std::string& clip) {
        int n = 0;
        for (auto& p : fc::Audio::played())
            if (p.clip == clip) ++n;
        return n;
    }
    static std::string picture(const fc::GameObject* o) {
        auto* sr = o ? o->getComponent<fc::SpriteRenderer>() : nullptr;
        return sr ? sr->sprite : std::string();
    }
    std::string chargeLabel() const { return game->label("tips/tip5/tip"); }

    // Presses an item and drags it over a target, still held; letGo releases it.
    void holdOver(fc::GameObject* item, fc::GameObject* target) {
        fc::Vec3 from = fc::Camera::worldToScreen(item->position());
        fc::Input::press(from.x, from.y);
        game->step();
        fc::Vec3 to = fc::Camera::worldToScreen(TestPlayer::fingerFor(item, target));
        for (int i = 1; i <= 6; ++i) {
            fc::Vec3 p = fc::Vec3::lerp(from, to, i / 6.0f);
            fc::Input::moveTo(p.x, p.y);
            game->step();
        }
        game->step();
    }
    void letGo() {
        fc::Input::release();
        game->step();
    }

    std::unique_ptr<GameHarness> game;
    std::unique_ptr<TestPlayer> player;
};
