#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "customers/CustomerCore.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Audio.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Sprite.h"
#include "platform/prefs/Prefs.h"
#include "support/AdsReady.h"
#include "support/CounterSteps.h"
#include "support/GameHarness.h"
#include "support/SeaFoodPlayer.h"
#include "support/SeaFoodPurchases.h"

// The sea-food restaurant's play scene for scenario tests. Preferences set between construction and open()
// are what the scene sees at creation.
class SeaFood : public ::testing::Test {
protected:
    SeaFood() {
        HarnessOptions o;
        o.bootstrap = true;
        game = std::make_unique<GameHarness>(o);
        acceptPrivacyAndWarmUpAds(*game);
        player = std::make_unique<SeaFoodPlayer>(*game);
    }

    void open(int level = 1) {
        game->setStatic("level_forth.selected_level", std::to_string(level));
        game->load("forth_gamePlay");
        game->step();
        fc::Audio::clearPlayed();
    }

    fc::GameObject* obj(const std::string& path) const { return &game->object(path); }
    void tap(const std::string& path) { player->tap(obj(path)); }
    void wait(double seconds) { game->advance(seconds); }

    bool waitUntil(const std::function<bool()>& done, double seconds) {
        return counter::waitUntil(*game, done, seconds);
    }

    // The first `n` customers whose orders show, waiting for them to sit down; fewer when time ran out.
    std::vector<fc::GameObject*> seatedCustomers(size_t n, double seconds = 30) {
        return counter::seatedCustomers(*game, n, seconds);
    }
    // The customer's waiting and served entries, in child order.
    static std::vector<fc::GameObject*> entries(fc::GameObject* customer) { return counter::entries(customer); }
    // Renames the customer's entries to these dishes, in child order (the arrangement of a test).
    static void orderOnly(fc::GameObject* customer, const std::vector<std::string>& dishes) {
        auto es = entries(customer);
        for (size_t i = 0; i < es.size(); ++i) es[i]->setName(dishes[i % dishes.size()]);
    }
    static float& patience(fc::GameObject* customer) { return customer->getComponent<CustomerCore>()->currentTym; }
    static std::string picture(const fc::GameObject* o) {
        auto* sr = o ? o->getComponent<fc::SpriteRenderer>() : nullptr;
        return sr ? sr->sprite : std::string();
    }
    static bool pictureShown(const fc::GameObject* o) {
        auto* sr = o ? o->getComponent<fc::SpriteRenderer>() : nullptr;
        return sr && sr->enabled();
    }
    std::string chargeLabel() const { return game->label("tips/tip5/tip"); }
    int timesPlayed(const std::string& clip) const {
        int n = 0;
        for (auto& p : fc::Audio::played())
            if (p.clip == clip) ++n;
        return n;
    }

    // Presses an item and drags it so that it rests over the world point, still held; letGo releases it.
    void holdAt(fc::GameObject* item, fc::Vec3 finger) {
        fc::Vec3 from = fc::Camera::worldToScreen(item->position());
        fc::Input::press(from.x, from.y);
        game->step();
        fc::Vec3 to = fc::Camera::worldToScreen(finger);
        for (int i = 1; i <= 6; ++i) {
            fc::Vec3 p = fc::Vec3::lerp(from, to, i / 6.0f);
            fc::Input::moveTo(p.x, p.y);
            game->step();
        }
        game->step();
    }
    void moveHeldTo(fc::Vec3 finger) {
        fc::Vec3 from = fc::Input::pointerScreen();
        fc::Vec3 to = fc::Camera::worldToScreen(finger);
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
    std::string log() const {
        std::string s;
        for (auto& a : player->actions()) s += a + "\n";
        return s;
    }

    std::unique_ptr<GameHarness> game;
    std::unique_ptr<SeaFoodPlayer> player;
};
