/*
 * Gives the rest of the game one call per sound effect. Each Play_ method hands its own clip
 * string to swithAudioSources, so the choice of source and the silence test sit in one place
 * instead of in every call. Callers reach the live controller through Static, and the component's
 * own fields supply the clips and the sources.
 */
#pragma once

#include <string>
#include <vector>

#include "SingleInstance.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Component.h"

// The sound-effect player: one clip per game event, played once on one of two sources.
class NewSoundController : public fc::Component {
    FC_COMPONENT(NewSoundController)
public:
    // While no controller is alive, `->` yields a default-built one whose source list and clip
    // strings are empty, so callers need no null test.
    static SingleInstance<NewSoundController> Static;

    std::vector<fc::Ref<fc::AudioSource>> audioSources;

    // The clip strings have no default here and start out empty. Each is read when its Play_
    // method runs, so a changed value counts from the next call.
    std::string foodReady;
    std::string coinCollect;
    std::string btnclick;
    std::string clientPay;
    std::string dustbinThrow;
    std::string invalidItemTouch;
    std::string platePlacing;
    std::string star1;
    std::string star2;
    std::string star3;
    std::string foodBurn;
    std::string levelComplete;
    std::string levelfail;
    std::string itemBuy;
    std::string itemUpgrade;
    std::string popUpin;
    std::string popUpclose;
    std::string shutter_open;

    void awake() override;
    void describe(fc::Fields& f) override;

    // Second source while the first is busy, so two effects in one frame both sound; silent while music is off.
    void swithAudioSources(const std::string& clip);
    void stopColdrinkSound();

    void Play_btnclick() { swithAudioSources(btnclick); }
    void Play_popUpin() { swithAudioSources(popUpin); }
    void Play_popUpclose() { swithAudioSources(popUpclose); }
    void Play_itemBuy() { swithAudioSources(itemBuy); }
    void Play_itemUpgrade() { swithAudioSources(itemUpgrade); }
    void Play_foodReady() { swithAudioSources(foodReady); }
    void Play_foodBurn() { swithAudioSources(foodBurn); }
    void Play_platePlacing() { swithAudioSources(platePlacing); }
    void Play_invalidItemTouch() { swithAudioSources(invalidItemTouch); }
    void Play_coinCollect() { swithAudioSources(coinCollect); }
    void Play_clientPay() { swithAudioSources(clientPay); }
    void Play_dustbinThrow() { swithAudioSources(dustbinThrow); }
    void Play_shutter_open() { swithAudioSources(shutter_open); }
    void Play_levelComplete() { swithAudioSources(levelComplete); }
    void Play_levelfail() { swithAudioSources(levelfail); }
    // The three star effects are separate clips; which one fits is the caller's choice.
    void Play_star1() { swithAudioSources(star1); }
    void Play_star2() { swithAudioSources(star2); }
    void Play_star3() { swithAudioSources(star3); }
};
