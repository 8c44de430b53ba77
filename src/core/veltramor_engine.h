#pragma once

#include <string>

#include "platform/engine/Audio.h"
#include "platform/engine/Component.h"

// The one sound switch "isSound" drives music, effects and vibration alike. Lives on the persistent
// object "Engine", whose child "SoundController" holds the play-scene music "BG_play" and the menu music "BGttt".
class veltramor_engine : public fc::Component {
    FC_COMPONENT(veltramor_engine)
public:
    static bool isSound;
    static bool isBGSound;
    static bool isVibration;

    void awake() override;
    void update() override;
    void describe(fc::Fields& f) override;

    // The home screen's sound button: flips the stored setting and the three flags; returns the new setting.
    static bool toggleSound();
    static void setSound(bool on);
    static bool isPlayScene(const std::string& sceneName);

private:
    void applyMusicRule();
    fc::Ref<fc::AudioSource> playMusic_;
    fc::Ref<fc::AudioSource> menuMusic_;
    std::string keptScene_;
    bool inPlay_ = false;  // of keptScene_
};
