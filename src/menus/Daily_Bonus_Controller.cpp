/*
 * Offers a coin bonus once at least a day has passed since the stored date. The start of the
 * component rolls the amount and compares the dates; a candy click then reveals the amount and the
 * claim button after a short animation. Claiming pays the coins, closing pays nothing, but both
 * store the new date and go on to either the video prompt or the banner.
 */
#include "Daily_Bonus_Controller.h"

#include "core/NewSoundController.h"
#include "core/PrefCodec.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Random.h"
#include "platform/engine/Registry.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Label.h"
#include "services/AdEngine.h"
#include "services/Billing_New.h"
#include "services/RewardVideoAdCalling.h"

FC_REGISTER_COMPONENT(Daily_Bonus_Controller)

using fc::setActive;

namespace {
constexpr const char* kBonusDate = "CurDate3";

// Writes a zero the first time, so the key exists from then on.
int totalCash() {
    if (!fc::Prefs::hasKey("Total_Cash")) fc::Prefs::setInt("Total_Cash", 0);
    return fc::Prefs::getInt("Total_Cash", 0);
}
}  // namespace

void Daily_Bonus_Controller::describe(fc::Fields& f) {
    f.field("dailyBonus", dailyBonus);
    f.field("WatchandEarnPrompt", WatchandEarnPrompt);
    f.field("labelBonus", labelBonus);
    f.field("homeCoinLbl", homeCoinLbl);
    f.method("Clicked_Bonus_Button_Ok", [this] { Clicked_Bonus_Button_Ok(); });
    f.method("dailyBonusCrossBtn", [this] { dailyBonusCrossBtn(); });
    f.methodObject("onCandyClick", [this](fc::GameObject* g) { onCandyClick(g); });
    f.method("watch_video_CrossBtn", [this] { watch_video_CrossBtn(); });
    f.method("WatchNow", [this] { WatchNow(); });
    f.method("closePromt", [this] { closePromt(); });
}

void Daily_Bonus_Controller::start() {
    setActive(WatchandEarnPrompt, false);
    setActive(dailyBonus, false);
    // Rolled once per start and kept in bonusCoin, so the amount on the label is the amount that a
    // claim pays.
    bonusCoin = fc::Random::range(250, 501);
    if (fc::Prefs::hasKey(kBonusDate)) {
        installationDate = PrefCodec::loadDate(kBonusDate);
        CheckBonus();
    } else {
        // The first visit only starts the count; the first bonus comes the next day.
        storeToday();
        showBonusAmount();
    }
}

void Daily_Bonus_Controller::showBonusAmount() {
    if (auto* l = labelBonus.get()) l->text = std::to_string(bonusCoin);
}

// Updates the date in memory and in the save together, since CheckBonus compares against the one
// in memory.
void Daily_Bonus_Controller::storeToday() {
    installationDate = PrefCodec::now();
    PrefCodec::storeDate(kBonusDate, installationDate);
}

void Daily_Bonus_Controller::CheckBonus() {
    currentDate = PrefCodec::now();
    // Days do not add up: after a gap of 3 the panel opens once for a single bonus, and the stored
    // date then jumps to today.
    if (PrefCodec::daysBetween(installationDate, currentDate) < 1) return;
    NewSoundController::Static->Play_popUpin();
    setActive(dailyBonus, true);
    showBonusAmount();
    Billing_New::bannerhideAds();
}

// Hides the two candies that were not picked, which must be siblings of the clicked one under the
// names used here. An object without a parent still animates, but nothing is hidden or revealed.
void Daily_Bonus_Controller::onCandyClick(fc::GameObject* g) {
    if (!g) return;
    fc::GameObject* p = g->parent();
    auto hide = [p](const char* name) {
        if (p) setActive(p->child(name), false);
    };
    if (g->name() == "candy3") {
        hide("candy1");
        hide("candy2");
    } else if (g->name() == "candy2") {
        hide("candy3");
        hide("candy1");
    } else if (g->name() == "candy1") {
        hide("candy3");
        hide("candy2");
    }
    if (auto* a = g->getComponent<fc::Animator>()) a->setBool("exit", true);
    if (p) startRoutine("bonus_true", bonus_true(p->ref()));
}

fc::Routine Daily_Bonus_Controller::bonus_true(fc::Ref<fc::GameObject> parent_) {
    // The parent may be destroyed during the wait, so it is held as a Ref and looked up again
    // afterwards.
    co_await fc::Wait::seconds(0.3);
    fc::GameObject* p = parent_.get();
    if (!p) co_return;
    setActive(p->child("text"), false);
    setActive(p->child("claimBtn"), true);
    setActive(p->child("bonusLbl"), true);
}

void Daily_Bonus_Controller::Clicked_Bonus_Button_Ok() {
    setActive(dailyBonus, false);
    NewSoundController::Static->Play_btnclick();
    {
        // The coins and the day they were claimed on reach the disk together: a claim cut short can be
        // neither lost nor paid twice.
        fc::Prefs::Batch claim;
        // With 1000 coins saved and a bonus of 300, 1300 is stored and shown. The call to
        // totalCash may itself write the key, so it belongs inside the batch.
        const int total = totalCash() + bonusCoin;
        fc::Prefs::setInt("Total_Cash", total);
        storeToday();
        claim.commit();
        if (auto* o = homeCoinLbl.get())
            if (auto* l = o->getComponent<fc::Label>()) l->text = std::to_string(total);
    }
    followUp();
}

void Daily_Bonus_Controller::dailyBonusCrossBtn() {
    NewSoundController::Static->Play_btnclick();
    // Closing without a claim uses up the bonus too: the count restarts from today.
    storeToday();
    setActive(dailyBonus, false);
    followUp();
}

// Shared end of claiming and closing; the banner that CheckBonus hid returns here only when no
// video prompt is shown.
void Daily_Bonus_Controller::followUp() {
    if (RewardVideoAdCalling::is_reward_btn)
        setActive(WatchandEarnPrompt, true);
    else
        Billing_New::bannerShowAds();
}

void Daily_Bonus_Controller::watch_video_CrossBtn() {
    NewSoundController::Static->Play_btnclick();
    setActive(WatchandEarnPrompt, false);
}

void Daily_Bonus_Controller::WatchNow() {
    setActive(WatchandEarnPrompt, false);
    AdEngine::_instance->videoAd();
}

void Daily_Bonus_Controller::closePromt() { setActive(WatchandEarnPrompt, false); }
