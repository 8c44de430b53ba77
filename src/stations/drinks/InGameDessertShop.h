#pragma once

#include <span>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// The in-play dessert shop every restaurant but the cupcake shop shares: nine portions of a dessert for coins
// without leaving the level, one coin always left over. Play stands still (time scale 0) while its panel is
// open. The restaurant classes list their desserts and prices and bind the buy buttons.
class InGameDessertShop : public fc::Component {
public:
    // Named by the restaurant classes; this is only the shared part.
    static constexpr const char* kClassName = "InGameDessertShop";
    static constexpr int kPortions = 9;

    fc::Ref<fc::GameObject> PuddingBuy_inGame;
    fc::Ref<fc::GameObject> pausePrompt;
    fc::Ref<fc::GameObject> black_bg;

    void awake() override;
    void describe(fc::Fields& f) override;

    void openPuddingPrompt();
    void cross_btn();

    struct Item {
        const char* path;  // under the panel
        const char* stockKey;
        const char* boughtKey;
    };

protected:
    virtual std::span<const Item> items() const = 0;
    // "Total_Cash" must reach coinsNeeded(); price() is taken.
    virtual int coinsNeeded() const = 0;
    virtual int price() const = 0;
    void buy(const Item& item);

private:
    fc::GameObject* itemGroup(const Item& item) const;
    void showStock(const Item& item);
    fc::Routine false_coinlblAnim();
};
