/*
 * Plays one-shot sound effects through the first two of its audio sources. One table drives it:
 * describe() walks the entries to expose a clip field and a matching play operation for each, and
 * those operations all end in swithAudioSources(), which picks the source. awake() publishes the
 * instance through Static.
 */
#include "NewSoundController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"
#include "veltramor_engine.h"

FC_REGISTER_COMPONENT(NewSoundController)

SingleInstance<NewSoundController> NewSoundController::Static;

namespace {

struct Effect {
    const char* clipField;  // played by the operation "Play_" + clipField
    std::string NewSoundController::*clip;
};

// A new effect needs an entry here, or its clip can be neither set by describe() nor played by
// name.
const Effect kEffects[] = {
    {"btnclick", &NewSoundController::btnclick},
    {"popUpin", &NewSoundController::popUpin},
    {"popUpclose", &NewSoundController::popUpclose},
    {"itemBuy", &NewSoundController::itemBuy},
    {"itemUpgrade", &NewSoundController::itemUpgrade},
    {"foodReady", &NewSoundController::foodReady},
    {"foodBurn", &NewSoundController::foodBurn},
    {"platePlacing", &NewSoundController::platePlacing},
    {"invalidItemTouch", &NewSoundController::invalidItemTouch},
    {"coinCollect", &NewSoundController::coinCollect},
    {"clientPay", &NewSoundController::clientPay},
    {"dustbinThrow", &NewSoundController::dustbinThrow},
    {"shutter_open", &NewSoundController::shutter_open},
    {"levelComplete", &NewSoundController::levelComplete},
    {"levelfail", &NewSoundController::levelfail},
    {"star1", &NewSoundController::star1},
    {"star2", &NewSoundController::star2},
    {"star3", &NewSoundController::star3},
};

}  // namespace

void NewSoundController::awake() { Static = this; }

void NewSoundController::describe(fc::Fields& f) {
    f.field("audioSources", audioSources);
    for (const Effect& e : kEffects) {
        f.field(e.clipField, this->*e.clip);
        // The lambda keeps the member pointer, not the string, so it plays whatever clip the field
        // holds when called.
        f.method(std::string("Play_") + e.clipField, [this, clip = e.clip] { swithAudioSources(this->*clip); });
    }
    f.method("stopColdrinkSound", [this] { stopColdrinkSound(); });
}

// The first source is preferred; while it is playing, the effect goes to the second, and with no
// second it is dropped. With isBGSound off nothing plays.
void NewSoundController::swithAudioSources(const std::string& clip) {
    if (clip.empty()) return;  // no clip set in the scene for this effect
    fc::AudioSource* first = audioSources.size() > 0 ? audioSources[0].get() : nullptr;
    fc::AudioSource* second = audioSources.size() > 1 ? audioSources[1].get() : nullptr;
    if (first && first->isPlaying()) {
        if (veltramor_engine::isBGSound && second) second->playOneShot(clip);
    } else if (veltramor_engine::isBGSound && first) {
        first->playOneShot(clip);
    }
}

// Stops every source in the list, so other effects still playing there end too; empty references
// are skipped.
void NewSoundController::stopColdrinkSound() {
    for (auto& source : audioSources)
        if (auto* s = source.get()) s->stop();
}
