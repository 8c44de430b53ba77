/*
 * Plays effect clips on one of two audio sources and makes each play call reachable by name. One
 * table ties a method name and a field name to a clip member; describe walks it once to expose the
 * fields and once to bind the methods. The bound play calls end in play, which picks the source,
 * and PlaylevelCompleted turns the music down before it gets there.
 */
#include "SoundController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(SoundController)

SingleInstance<SoundController> SoundController::Static;

namespace {

// `clip` is a pointer to member, so the one table serves any controller: this->*clip finds the
// string in the object at hand. The method and field names need not match, as with Playwoman_voice
// and Girl_come.
struct Effect {
    const char* method;
    const char* clipField;
    std::string SoundController::*clip;
};

// Every play operation by the name scene bindings use, with the clip field it plays.
const Effect kEffects[] = {
    {"Play_man1_hello", "man1_hello", &SoundController::man1_hello},
    {"Play_man2_hello", "man2_hello", &SoundController::man2_hello},
    {"Play_man3_hello", "man3_hello", &SoundController::man3_hello},
    {"Play_man4_hello", "man4_hello", &SoundController::man4_hello},
    {"Play_girl_1_hello", "girl_1_hello", &SoundController::girl_1_hello},
    {"Play_girl_2_hello", "girl_2_hello", &SoundController::girl_2_hello},
    {"Play_girl_3_hello", "girl_3_hello", &SoundController::girl_3_hello},
    {"Play_girl_4_hello", "girl_4_hello", &SoundController::girl_4_hello},
    {"PlayToastReady", "toast_ready", &SoundController::toast_ready},
    {"PlayGirlThankYou", "girl_thankyou", &SoundController::girl_thankyou},
    {"PlayItemCanNotBePlaced", "itemCanNotBePlaced", &SoundController::itemCanNotBePlaced},
    {"PlayBoyBabyServe", "boy_baby_serve", &SoundController::boy_baby_serve},
    {"PlayRestaurantBuyPrompt", "restaurant_buy_prompt", &SoundController::restaurant_buy_prompt},
    {"PlayStoreItemBuy", "store_item_buy", &SoundController::store_item_buy},
    {"PlayBoyServe", "boy_serve", &SoundController::boy_serve},
    {"PlayGirlServe", "girl_serve", &SoundController::girl_serve},
    {"PlayBoyloss", "boy_loss", &SoundController::boy_loss},
    {"PlayGirlloss", "girl_loss", &SoundController::girl_loss},
    {"PlayCoinCollect", "coinCollect", &SoundController::coinCollect},
    {"PlaylevelFail", "levelFail", &SoundController::levelFail},
    {"PlaypromptCome", "promptCome", &SoundController::promptCome},
    {"PlaypromptExit", "promptExit", &SoundController::promptExit},
    {"PlaycoinIncrease", "coinIncrease", &SoundController::coinIncrease},
    {"Playwoman_voice", "Girl_come", &SoundController::Girl_come},
    {"Playman_voice", "boy_come", &SoundController::boy_come},
    {"PlaynotCompatible", "notCompatible", &SoundController::notCompatible},
    {"PlayplatePlaces", "platePlaces", &SoundController::platePlaces},
    {"PlaylevelCompleted", "levelCompleted", &SoundController::levelCompleted},
    {"PlaytikkiReady", "itemReady", &SoundController::itemReady},
    {"PlaycoldrinkReady", "coldrinkReady", &SoundController::coldrinkReady},
    {"PlayStar", "star", &SoundController::star},
    {"PlayClickSound", "ClickSound", &SoundController::ClickSound},
    {"Play_btnSound", "btn_sound", &SoundController::btn_sound},
};

}  // namespace

// A controller that awakes later takes the place of the earlier one in Static.
void SoundController::awake() { Static = this; }

void SoundController::describe(fc::Fields& f) {
    f.field("audioSources", audioSources);
    f.field("bgAudio", bgAudio);
    for (const Effect& e : kEffects) f.field(e.clipField, this->*e.clip);
    for (const Effect& e : kEffects) {
        if (e.clip == &SoundController::levelCompleted) continue;  // it also silences the music
        // The member pointer is captured, not the text, so a clip filled in after describe is the
        // one played. The closure also holds `this` and must not run once the controller is gone.
        f.method(e.method, [this, clip = e.clip] { play(this->*clip); });
    }
    // Binds the name that the loop passed over, so it is registered once and reaches the full
    // method.
    f.method("PlaylevelCompleted", [this] { PlaylevelCompleted(); });
    f.method("stopColdrinkSound", [this] { stopColdrinkSound(); });
}

void SoundController::play(const std::string& clip) {
    if (clip.empty()) return;
    fc::AudioSource* first = audioSources.size() > 0 ? audioSources[0].get() : nullptr;
    fc::AudioSource* second = audioSources.size() > 1 ? audioSources[1].get() : nullptr;
    // With the first source busy the clip goes to the second, even if that is busy too; if there
    // is no second, the clip is dropped.
    fc::AudioSource* target = first && first->isPlaying() ? second : first;
    if (!first) target = second;
    if (target) target->playOneShot(clip);
}

void SoundController::PlaylevelCompleted() {
    // The music source is not stopped, only set to volume 0. The clip still plays when there is no
    // music source.
    if (auto* bg = bgAudio.get()) bg->volume = 0;
    play(levelCompleted);
}

void SoundController::stopColdrinkSound() {
    // Stops every source in the list, whatever clip it is playing.
    for (auto& source : audioSources)
        if (auto* s = source.get()) s->stop();
}
