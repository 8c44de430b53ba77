#pragma once

#include "platform/engine/Clock.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace fc {
class Label;
}

// The daily coin bonus of a menu: once per calendar day a pop-up offers 250 to 500 coins; claiming or giving it
// up moves the day on and offers a rewarded video (or shows the banner again).
class Daily_Bonus_Controller : public fc::Component {
    FC_COMPONENT(Daily_Bonus_Controller)
public:
    fc::DateTime installationDate;
    fc::DateTime currentDate;
    fc::Ref<fc::GameObject> dailyBonus;
    fc::Ref<fc::GameObject> WatchandEarnPrompt;
    fc::Ref<fc::Label> labelBonus;
    fc::Ref<fc::GameObject> homeCoinLbl;
    int bonusCoin = 0;

    void start() override;
    void describe(fc::Fields& f) override;

    void Clicked_Bonus_Button_Ok();
    void dailyBonusCrossBtn();
    void onCandyClick(fc::GameObject* g);
    void watch_video_CrossBtn();
    void WatchNow();
    void closePromt();
    void CheckBonus();
    fc::Routine bonus_true(fc::Ref<fc::GameObject> parent_);

private:
    void showBonusAmount();
    void storeToday();
    void followUp();
};
