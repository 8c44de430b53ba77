#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/PrefCodec.h"
#include "customers/CustomerScript.h"
#include "customers/customer_generatorCupcake.h"
#include "customers/customersCupcake.h"
#include "customers/onCashClickCupcake.h"
#include "levels/dataEntry_cupcake.h"
#include "levels/loadLevelsCupcake.h"
#include "menus/level_cupcake.h"
#include "platform/ads/StandInAds.h"
#include "platform/engine/Resources.h"
#include "platform/gameservices/StandInGameServices.h"
#include "platform/host/DesktopHost.h"
#include "platform/prefs/Prefs.h"
#include "support/AdsReady.h"
#include "support/CupcakePlayer.h"
#include "support/CupcakePurchases.h"
#include "support/GameHarness.h"

// The cupcake shop's play scene "newGamePlay" with the persistent "Engine", at a chosen level.
class CupcakeLevel : public ::testing::Test {
protected:
    void SetUp() override {
        fc::DesktopHost::standIn().clear();
        fc::DesktopHost::standIn().setSignedIn(true);
        fc::StandInGameServices::standIn().clear();
        fc::StandInAds::get().reset();
        h = std::make_unique<GameHarness>(HarnessOptions{.bootstrap = true});
        acceptPrivacyAndWarmUpAds(*h);
        // A returning player: the tutorial is done unless a test asks for it.
        PrefCodec::storeBool("isTutorial_cupcake", false);
    }

    // Everything the cupcake shop sells, bought.
    static void buyEverything() { buyEverythingInCupcakeShop(); }

    void play(int levelNo) {
        level_cupcake::selected_level = levelNo;
        h->load("newGamePlay");
    }

    // Until the target card's OK shows, then presses it and lets the card go.
    void pastTargetCard() {
        const std::string ok = "Target_" + std::to_string(dataEntry_cupcake::targetType) + "/ok_btn";
        for (int i = 0; i < 600 && !h->active(ok); ++i) h->step();
        ASSERT_TRUE(h->active(ok)) << "the target card's OK never showed";
        h->tap(ok);
        h->advance(0.8);
    }

    // A customer seated at seat k with its requests drawn from the two lists of ingredient names, as the
    // generator and the order composer leave it; nobody else comes while the generator is off.
    fc::GameObject* seatCustomer(int k, const std::vector<std::string>& cake1,
                                 const std::vector<std::string>& cake2 = {}, int look = 1, bool drawNow = true) {
        fc::GameObject* c = fc::Resources::instantiate("cupcake_customer/customer" + std::to_string(look));
        c->setName("customer_" + std::to_string(k));
        fc::GameObject* seat = customer_generatorCupcake::seat(k);
        seat->setTag("filled");
        c->setPosition(seat->position());
        fc::setActive(c->child("customerPayment"), false);
        c->child("order")->setActive(true);
        if (!drawNow) return c;  // the caller composes the order within this frame
        c->getComponent<CustomerScript>()->CustomerOrderGenerate(cake1, cake2);
        h->step();
        return c;
    }
    void stopCustomers() { h->find("customers/customerGenerator")->setActive(false); }

    loadLevelsCupcake& loader() { return h->component<loadLevelsCupcake>("levelLoader"); }
    dataEntry_cupcake& table() { return h->component<dataEntry_cupcake>("Main Camera"); }
    std::string panel(const std::string& path) const {
        return h->label("InGamePanel" + std::to_string(dataEntry_cupcake::targetType) + "/" + path);
    }

    std::unique_ptr<GameHarness> h;
};
