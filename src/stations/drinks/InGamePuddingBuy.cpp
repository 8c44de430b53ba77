#include "InGamePuddingBuy.h"

#include "core/NewSoundController.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "stations/StationObjects.h"

FC_REGISTER_COMPONENT(InGamePuddingBuy)

namespace {
const InGamePuddingBuy::Item kItems[] = {
    {"prompt2/Page_2/buy cupcake", "cupcake_quantity", "isCupcakeBought"},
    {"prompt2/Page_2/buy gugiya", "gujia_quantity", "isGujiaBought"},
    {"prompt2/Page_2/buy cake", "cake_quantity", "isCakeBought"},
    {"prompt2/Page_2/buy corn", "corn_quantity", "isCornBought"},
    {"prompt2/Page_2/buy sandwitch", "sandwich_quantity", "isSandwichBought"},
};
}  // namespace

void InGamePuddingBuy::describe(fc::Fields& f) {
    f.field("PuddingBuy_inGame", PuddingBuy_inGame);
    f.field("pausePrompt", pausePrompt);
    f.field("black_bg", black_bg);
    f.method("openPuddingPrompt", [this] { openPuddingPrompt(); });
    f.method("cross_btn", [this] { cross_btn(); });
    f.method("buyCupcake", [this] { buyCupcake(); });
    f.method("buyGujia", [this] { buyGujia(); });
    f.method("buycake", [this] { buycake(); });
    f.method("buyCorn", [this] { buyCorn(); });
    f.method("buySandwich", [this] { buySandwich(); });
}

void InGamePuddingBuy::awake() {
    registerRoutine("false_coinlblAnim", [this] { return false_coinlblAnim(); });
    if (!PuddingBuy_inGame) PuddingBuy_inGame = fc::GameObject::findRef("PuddingBuy_inGame");
    if (!pausePrompt)
        pausePrompt = fc::GameObject::findAny("Window-Paused") ? fc::GameObject::findAny("Window-Paused")->ref()
                                                               : fc::Ref<fc::GameObject>{};
    for (const Item& item : kItems) {
        if (!prefFlag(item.boughtKey)) continue;
        fc::GameObject* g = itemGroup(item);
        fc::setActive(g ? g->child("Bar") : nullptr, false);
        fc::setActive(g ? g->child("Badge") : nullptr, true);
        showStock(item);
    }
    fc::setActive(PuddingBuy_inGame, false);
}

fc::GameObject* InGamePuddingBuy::itemGroup(const Item& item) const {
    return PuddingBuy_inGame ? PuddingBuy_inGame->child(item.path) : nullptr;
}

void InGamePuddingBuy::showStock(const Item& item) {
    fc::GameObject* g = itemGroup(item);
    setLabelText(g ? g->child("Badge/BadgeLabel") : nullptr, std::to_string(fc::Prefs::getInt(item.stockKey)));
}

void InGamePuddingBuy::openPuddingPrompt() {
    NewSoundController::Static->Play_popUpin();
    fc::setActive(black_bg, true);
    fc::setActive(PuddingBuy_inGame, true);
    fc::Time::setTimeScale(0);
    for (const Item& item : kItems) showStock(item);
}

void InGamePuddingBuy::buy(const Item& item) {
    // The bought flag is not tested: a buy raises the stock even while its badge stays hidden.
    int coins = fc::Prefs::getInt("Total_Cash");
    if (coins >= kCoinsNeeded) {
        NewSoundController::Static->Play_itemBuy();
        fc::Prefs::setInt("Total_Cash", coins - kPrice);
        fc::Prefs::setInt(item.stockKey, fc::Prefs::getInt(item.stockKey) + kPortions);
        showStock(item);
    } else {
        fc::GameObject* g = itemGroup(item);
        fc::setActive(g ? g->child("No_coinAnim") : nullptr, true);
        startRoutine("false_coinlblAnim");
    }
}

void InGamePuddingBuy::buyCupcake() { buy(kItems[0]); }
void InGamePuddingBuy::buyGujia() { buy(kItems[1]); }
void InGamePuddingBuy::buycake() { buy(kItems[2]); }
void InGamePuddingBuy::buyCorn() { buy(kItems[3]); }
void InGamePuddingBuy::buySandwich() { buy(kItems[4]); }

fc::Routine InGamePuddingBuy::false_coinlblAnim() {
    // Scaled time: the marks stay while the shop holds the game still.
    co_await fc::Wait::seconds(0.4);
    for (const Item& item : kItems) {
        fc::GameObject* g = itemGroup(item);
        fc::setActive(g ? g->child("No_coinAnim") : nullptr, false);
    }
}

void InGamePuddingBuy::cross_btn() {
    fc::setActive(PuddingBuy_inGame, false);
    fc::setActive(black_bg, false);
    fc::GameObject* pause = pausePrompt.get();
    if (!pause || !pause->activeInHierarchy()) fc::Time::setTimeScale(1);
    NewSoundController::Static->Play_popUpclose();
}
