/*
 * Holds the clip strings and sources of one effect player and offers a method per effect. The
 * methods are thin: each passes its field to play, so a change in how sources are chosen is made
 * there alone. Scene bindings reach the same effects by name through describe, which means a new
 * effect takes a field, a method here and a row in the .cpp table.
 */
#pragma once

#include <string>
#include <vector>

#include "SingleInstance.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Component.h"

// The older effect player of the older level chooser. Unlike NewSoundController it has no setting test.
class SoundController : public fc::Component {
    FC_COMPONENT(SoundController)
public:
    // Set in awake. Before that, calls through `->` go to an idle controller with empty clips,
    // where play returns at once.
    static SingleInstance<SoundController> Static;

    // Only the first two entries are used for playing; stopColdrinkSound goes through the whole
    // list. Entries may be missing or point to nothing.
    std::vector<fc::Ref<fc::AudioSource>> audioSources;
    // Kept apart from the effect sources, so play does not pick it and stopColdrinkSound does not
    // stop it unless it is also listed above.
    fc::Ref<fc::AudioSource> bgAudio;

    // The clip fields must stay public: the table in the .cpp takes pointers to them from outside
    // the class.
    std::string man1_hello, man2_hello, man3_hello, man4_hello;
    std::string girl_1_hello, girl_2_hello, girl_3_hello, girl_4_hello;
    std::string toast_ready;
    std::string girl_thankyou;
    std::string itemCanNotBePlaced;
    std::string boy_baby_serve;
    std::string restaurant_buy_prompt;
    std::string store_item_buy;
    std::string boy_serve;
    std::string girl_serve;
    std::string boy_loss;
    std::string girl_loss;
    std::string coinCollect;
    std::string levelFail;
    std::string promptCome;
    std::string promptExit;
    std::string coinIncrease;
    std::string Girl_come;
    std::string boy_come;
    std::string notCompatible;
    std::string platePlaces;
    std::string levelCompleted;
    std::string itemReady;
    std::string coldrinkReady;
    std::string star;
    std::string ClickSound;
    std::string btn_sound;

    void awake() override;
    void describe(fc::Fields& f) override;

    // First source unless it is busy, then the second.
    void play(const std::string& clip);
    void stopColdrinkSound();

    void Play_man1_hello() { play(man1_hello); }
    void Play_man2_hello() { play(man2_hello); }
    void Play_man3_hello() { play(man3_hello); }
    void Play_man4_hello() { play(man4_hello); }
    void Play_girl_1_hello() { play(girl_1_hello); }
    void Play_girl_2_hello() { play(girl_2_hello); }
    void Play_girl_3_hello() { play(girl_3_hello); }
    void Play_girl_4_hello() { play(girl_4_hello); }
    void PlayToastReady() { play(toast_ready); }
    void PlayGirlThankYou() { play(girl_thankyou); }
    void PlayItemCanNotBePlaced() { play(itemCanNotBePlaced); }
    void PlayBoyBabyServe() { play(boy_baby_serve); }
    void PlayRestaurantBuyPrompt() { play(restaurant_buy_prompt); }
    void PlayStoreItemBuy() { play(store_item_buy); }
    void PlayBoyServe() { play(boy_serve); }
    void PlayGirlServe() { play(girl_serve); }
    void PlayBoyloss() { play(boy_loss); }
    void PlayGirlloss() { play(girl_loss); }
    void PlayCoinCollect() { play(coinCollect); }
    void PlaylevelFail() { play(levelFail); }
    void PlaypromptCome() { play(promptCome); }
    void PlaypromptExit() { play(promptExit); }
    void PlaycoinIncrease() { play(coinIncrease); }
    // This method and some below play a field of another name; the table in the .cpp repeats the
    // pairing, so change both together.
    void Playwoman_voice() { play(Girl_come); }
    void Playman_voice() { play(boy_come); }
    void PlaynotCompatible() { play(notCompatible); }
    void PlayplatePlaces() { play(platePlaces); }
    // Not inline like its neighbours because it does more than play a clip: it also acts on
    // bgAudio.
    void PlaylevelCompleted();
    void PlaytikkiReady() { play(itemReady); }
    void PlaycoldrinkReady() { play(coldrinkReady); }
    void PlayStar() { play(star); }
    void PlayClickSound() { play(ClickSound); }
    void Play_btnSound() { play(btn_sound); }
};
