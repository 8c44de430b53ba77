/*
 * Watches a customer's patience every step and plays a clip when it passes a threshold. `temp` is
 * the stage reached, so a clip is heard once and only after the one before it.
 */
#include "customerSound.h"

#include "CustomerCore.h"
#include "core/veltramor_engine.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(customerSound)

void customerSound::describe(fc::Fields& f) { f.field("custSounds", custSounds); }

void customerSound::awake() {
    temp = 0;
    once = true;
}

bool customerSound::speaksHere() const {
    const std::string& scene = fc::SceneManager::activeSceneName();
    if (scene != keptScene_) {  // worked out again only when another scene is in
        keptScene_ = scene;
        speaks_ = scene == "mode1_new" || scene == "newGamePlay";
    }
    return speaks_;
}

void customerSound::play(size_t clip) {
    if (clip >= custSounds.size()) return;
    if (auto* src = gameObject()->getComponent<fc::AudioSource>()) src->playOneShot(custSounds[clip]);
}

void customerSound::update() {
    // While sound is off the stage stands still as well.
    if (!veltramor_engine::isBGSound || !speaksHere()) return;
    auto* c = customer_.on(gameObject());
    if (!c) return;
    const float p = c->currentTym;
    if (c->orderShown()) {
        if (p == 100 && temp == 0) {
            play(0);
            temp = 1;
        }
        // The stages are tested in sequence, so patience falling from 70 to 15 within one step
        // plays clips 1 and 2 together.
        if (p <= 60 && temp == 1) {
            play(1);
            temp = 2;
        }
        if (p <= 20 && temp == 2) {
            play(2);
            temp = 3;
        }
        if (p <= 1 && temp == 3) temp = 4;
    } else if (p != 100 && p > 1 && once) {
        // A customer that ran out of patience leaves without a word.
        play(3);
        // Patience at exactly 100 does not get here, so a customer whose patience has not begun to
        // fall stays silent.
        once = false;
    }
}
