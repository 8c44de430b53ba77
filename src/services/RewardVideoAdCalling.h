#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// A menu's watch-video button and the reward prompt that pays 50 coins once a network reports the video watched.
class RewardVideoAdCalling : public fc::Component {
    FC_COMPONENT(RewardVideoAdCalling)
public:
    static bool is_reward_btn;

    fc::Ref<fc::GameObject> RewardButton;
    fc::Ref<fc::GameObject> RewardButton_exit;
    int amountForVideo = 0;
    fc::Ref<fc::GameObject> VideoAddCongoPrompt;
    fc::Ref<fc::GameObject> homeCoinsLbl;

    void awake() override;
    void update() override;
    void describe(fc::Fields& f) override;

    void onVideoAddCalling();
    void videoOkyBtn();
    void videoOkyBtn1();
    void claimClick();
    void ShowButton();
    void HideButton();
    void RewardRecieved();
    void VideoAddCongoPrompt_Language();

private:
    void pay();
};
