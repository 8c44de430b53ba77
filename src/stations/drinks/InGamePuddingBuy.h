#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// The breakfast bar's in-play dessert shop: nine portions of a dessert for 89 coins without leaving the level.
// Play stands still (time scale 0) while its panel is open.
class InGamePuddingBuy : public fc::Component {
    FC_COMPONENT(InGamePuddingBuy)
public:
    fc::Ref<fc::GameObject> PuddingBuy_inGame;
    fc::Ref<fc::GameObject> pausePrompt;
    fc::Ref<fc::GameObject> black_bg;

    static constexpr int kCoinsNeeded = 90;
    static constexpr int kPrice = 89;
    static constexpr int kPortions = 9;

    void awake() override;
    void describe(fc::Fields& f) override;

    void openPuddingPrompt();
    void cross_btn();
    void buyCupcake();
    void buyGujia();
    void buycake();
    void buyCorn();
    void buySandwich();

    struct Item {
        const char* path;  // under the panel
        const char* stockKey;
        const char* boughtKey;
    };

private:
    void buy(const Item& item);
    fc::GameObject* itemGroup(const Item& item) const;
    void showStock(const Item& item);
    fc::Routine false_coinlblAnim();
};
