/*
 * Runs the dessert window during play: opening it sets the time scale to 0, buying adds portions
 * to a stock kept in the preferences, and closing lets time run again unless the pause window is
 * up. All items share the same code, each bringing its own preference keys and the path of its
 * widgets. Labels are filled from the stored stock, so they follow the preferences and keep no
 * count of their own.
 */
#include "InGameDessertShop.h"

#include "core/CoinPurchase.h"
#include "core/NewSoundController.h"
#include "platform/engine/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "stations/StationObjects.h"

void InGameDessertShop::describe(fc::Fields& f) {
    f.field("PuddingBuy_inGame", PuddingBuy_inGame);
    f.field("pausePrompt", pausePrompt);
    f.field("black_bg", black_bg);
    f.method("openPuddingPrompt", [this] { openPuddingPrompt(); });
    f.method("cross_btn", [this] { cross_btn(); });
}

void InGameDessertShop::awake() {
    registerRoutine("false_coinlblAnim", [this] { return false_coinlblAnim(); });
    if (!PuddingBuy_inGame) PuddingBuy_inGame = fc::GameObject::findRef("PuddingBuy_inGame");
    if (!pausePrompt)
        pausePrompt = fc::GameObject::findAny("Window-Paused") ? fc::GameObject::findAny("Window-Paused")->ref()
                                                               : fc::Ref<fc::GameObject>{};
    for (const Item& item : items()) {
        // An item not yet bought keeps its bar and badge as the scene has them.
        if (!prefFlag(item.boughtKey)) continue;
        fc::GameObject* g = itemGroup(item);
        fc::setActive(g ? g->child("Bar") : nullptr, false);
        fc::setActive(g ? g->child("Badge") : nullptr, true);
        showStock(item);
    }
    fc::setActive(PuddingBuy_inGame, false);
}

fc::GameObject* InGameDessertShop::itemGroup(const Item& item) const {
    // Null without the window, which is why callers test the group before asking it for a child.
    return PuddingBuy_inGame ? PuddingBuy_inGame->child(item.path) : nullptr;
}

void InGameDessertShop::showStock(const Item& item) {
    fc::GameObject* g = itemGroup(item);
    setLabelText(g ? g->child("Badge/BadgeLabel") : nullptr, std::to_string(fc::Prefs::getInt(item.stockKey)));
}

void InGameDessertShop::openPuddingPrompt() {
    NewSoundController::Static->Play_popUpin();
    fc::setActive(black_bg, true);
    fc::setActive(PuddingBuy_inGame, true);
    fc::Time::setTimeScale(0);
    // Read again at each opening, since the stock can change while the window is closed.
    for (const Item& item : items()) showStock(item);
}

void InGameDessertShop::buy(const Item& item) {
    // The bought flag is not tested: a buy raises the stock even while its badge stays hidden.
    const bool bought = buyWithCoins(
        price(), [&item](int) { fc::Prefs::setInt(item.stockKey, fc::Prefs::getInt(item.stockKey) + kPortions); },
        coinsNeeded());
    // The label is redrawn only after a paid buy: a stock of 2 then shows 2 + kPortions.
    if (bought) {
        NewSoundController::Static->Play_itemBuy();
        showStock(item);
    } else {
        fc::GameObject* g = itemGroup(item);
        fc::setActive(g ? g->child("No_coinAnim") : nullptr, true);
        startRoutine("false_coinlblAnim");
    }
}

fc::Routine InGameDessertShop::false_coinlblAnim() {
    // Scaled time: the marks stay while the shop holds the game still.
    co_await fc::Wait::seconds(0.4);
    // Clears the mark on every item, so it does not matter which buy failed.
    for (const Item& item : items()) {
        fc::GameObject* g = itemGroup(item);
        fc::setActive(g ? g->child("No_coinAnim") : nullptr, false);
    }
}

void InGameDessertShop::cross_btn() {
    fc::setActive(PuddingBuy_inGame, false);
    fc::setActive(black_bg, false);
    fc::GameObject* pause = pausePrompt.get();
    // A pause window still showing keeps the game stopped; if it is hidden or absent, time
    // resumes.
    if (!pause || !pause->activeInHierarchy()) fc::Time::setTimeScale(1);
    NewSoundController::Static->Play_popUpclose();
}
