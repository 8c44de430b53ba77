/*
 * Polls two static flags each frame: one shows or hides the video buttons, the other opens the
 * reward prompt. The reward flag is raised by the ad listener, so no direct call links the two.
 * Opening the prompt sets the amount, and the prompt's OK handlers add it to "Total_Cash" before
 * they close it.
 */
#include "RewardVideoAdCalling.h"

#include <array>

#include "AdEngine.h"
#include "Billing_New.h"
#include "platform/engine/Registry.h"
#include "platform/headless/StaticRegistry.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Label.h"

FC_REGISTER_COMPONENT(RewardVideoAdCalling)

bool RewardVideoAdCalling::is_reward_btn = false;
FC_REGISTER_STATIC(RewardVideoAdCalling, is_reward_btn)

using fc::setActive;

void RewardVideoAdCalling::describe(fc::Fields& f) {
    f.field("RewardButton", RewardButton);
    f.field("RewardButton_exit", RewardButton_exit);
    f.field("VideoAddCongoPrompt", VideoAddCongoPrompt);
    f.field("homeCoinsLbl", homeCoinsLbl);
    f.method("onVideoAddCalling", [this] { onVideoAddCalling(); });
    f.method("videoOkyBtn", [this] { videoOkyBtn(); });
    f.method("videoOkyBtn1", [this] { videoOkyBtn1(); });
    f.method("claimClick", [this] { claimClick(); });
}

void RewardVideoAdCalling::awake() { setActive(VideoAddCongoPrompt, false); }

void RewardVideoAdCalling::update() {
    // Both buttons are set again on every update, so hiding or showing them elsewhere lasts only
    // until the next one; change is_reward_btn instead.
    if (is_reward_btn)
        ShowButton();
    else
        HideButton();
    if (AdEngine::videoReward) {
        // Lowering the flag before handling it gives one prompt for each raise. Two raises between
        // updates count as one, since the flag holds no number.
        AdEngine::videoReward = false;
        RewardRecieved();
    }
}

void RewardVideoAdCalling::ShowButton() {
    setActive(RewardButton, true);
    setActive(RewardButton_exit, true);
}

void RewardVideoAdCalling::HideButton() {
    setActive(RewardButton, false);
    setActive(RewardButton_exit, false);
}

void RewardVideoAdCalling::RewardRecieved() {
    setActive(VideoAddCongoPrompt, true);
    // Assigned, not added: a second reward arriving before the first is paid leaves 50 pending,
    // not 100.
    amountForVideo = 50;
}

void RewardVideoAdCalling::onVideoAddCalling() { AdEngine::_instance->videoAd(); }

void RewardVideoAdCalling::pay() {
    fc::Prefs::setInt("Total_Cash", fc::Prefs::getInt("Total_Cash", 0) + amountForVideo);
    // Zeroing the amount makes payment one-time. With 120 coins and 50 pending the first call
    // stores 170, and a second call adds 0.
    amountForVideo = 0;
}

void RewardVideoAdCalling::videoOkyBtn() {
    pay();
    // The label is refreshed after pay(), so it shows the stored total with the reward included; a
    // missing object or label is skipped.
    if (auto* o = homeCoinsLbl.get())
        if (auto* l = o->getComponent<fc::Label>()) l->text = std::to_string(fc::Prefs::getInt("Total_Cash", 0));
    setActive(VideoAddCongoPrompt, false);
    Billing_New::bannerShowAds();
}

void RewardVideoAdCalling::videoOkyBtn1() {
    pay();
    setActive(VideoAddCongoPrompt, false);
}

void RewardVideoAdCalling::claimClick() { setActive(VideoAddCongoPrompt, false); }

void RewardVideoAdCalling::VideoAddCongoPrompt_Language() {
    struct Texts {
        const char* key;
        const char* received;
        const char* rewards;
        const char* claim;
    };
    static const std::array<Texts, 9> table{{
        {"english", "You have received", "Rewards!", "Claim"},
        {"france", "Vous avez reçu", "Récompenses!", "revendication"},
        {"german", "Du hast erhalten", "Belohnt!", "Anspruch"},
        {"italian", "Hai ricevuto", "Premi!", "Richiesta"},
        {"spanish", "Has recibido", "recompensas!", "Reclamación"},
        {"portuguese", "Você recebeu", "Recompensas!", "reivindicação"},
        {"russian", "Вы получили", "Награды!", "Запрос"},
        {"japenese", "あなたは受け取った", "報酬！", "請求"},
        {"korean", "당신은 받았습니다", "보상!", "청구"},
    }};
    // The stored name must equal a table key exactly, including the spelling "japenese". With no
    // match the prompt keeps the texts it already has.
    const std::string chosen = fc::Prefs::getString("language_select", "");
    fc::GameObject* prompt = VideoAddCongoPrompt.get();
    if (!prompt) return;
    // Paths are relative to the prompt; one that is absent, or has no label on it, is skipped
    // without stopping the others.
    auto set = [prompt](const char* path, const char* text) {
        if (auto* o = prompt->child(path))
            if (auto* l = o->getComponent<fc::Label>()) l->text = text;
    };
    for (const auto& t : table) {
        if (chosen != t.key) continue;
        set("videoBg/lbl_2", t.received);
        set("lbl", t.rewards);
        set("videoBg/okBtn/Label", t.claim);
        return;
    }
}
