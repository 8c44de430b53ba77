#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// The in-play dessert shop of the breakfast bar, the salad bar and the sea-food restaurant: nine more
// portions of a dessert for coins without leaving the level, one coin always left. Play stands still (time
// scale 0) while its panel is open. The restaurant classes supply their items and price.
class InPlayDessertShop : public fc::Component {
public:
    // Named by the restaurant classes; this is only the shared part.
    static constexpr const char* kClassName = "InPlayDessertShop";
    static constexpr int kPortions = 9;

    fc::Ref<fc::GameObject> PuddingBuy_inGame;
    fc::Ref<fc::GameObject> pausePrompt;
    fc::Ref<fc::GameObject> black_bg;

    struct Item {
        const char* path;  // under the panel
        const char* stockKey;
        const char* boughtKey;
    };

    void awake() override;
    void describe(fc::Fields& f) override;

    void openPuddingPrompt();
    void cross_btn();

protected:
    virtual const std::vector<Item>& items() const = 0;
    virtual int price() const = 0;  // "Total_Cash" must be above it
    void buy(size_t item);

private:
    fc::GameObject* itemGroup(const Item& item) const;
    void showStock(const Item& item);
    fc::Routine false_coinlblAnim();
};
