/*
 * Drives sound, vibration and music from one stored switch. awake loads it into the three statics,
 * and setSound changes statics and store together but touches no audio source. update applies the
 * result to the two music tracks, so a toggle is heard at the next update, and a change of scene
 * swaps the tracks the same way.
 */
#include "veltramor_engine.h"

#include "PrefCodec.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"
#include "platform/headless/StaticRegistry.h"
#include "platform/prefs/Prefs.h"

FC_REGISTER_COMPONENT(veltramor_engine)

bool veltramor_engine::isSound = true;
bool veltramor_engine::isBGSound = true;
bool veltramor_engine::isVibration = true;

FC_REGISTER_STATIC(veltramor_engine, isSound)
FC_REGISTER_STATIC(veltramor_engine, isBGSound)
FC_REGISTER_STATIC(veltramor_engine, isVibration)

namespace {

constexpr const char* kSoundKey = "isSound";

fc::Ref<fc::AudioSource> musicSource(const fc::GameObject* owner, const char* path) {
    // No owner or no child at that path gives an empty reference, and the caller simply looks
    // again at the next update.
    fc::GameObject* o = owner ? owner->child(path) : nullptr;
    return o ? o->getComponentRef<fc::AudioSource>() : fc::Ref<fc::AudioSource>{};
}

}  // namespace

void veltramor_engine::awake() {
    // Seeded before the read, because loadBool without a default would take a missing key as off.
    if (!fc::Prefs::hasKey(kSoundKey)) PrefCodec::storeBool(kSoundKey, true);
    bool on = PrefCodec::loadBool(kSoundKey);
    isSound = on;
    isVibration = on;
    isBGSound = on;
    applyMusicRule();
}

void veltramor_engine::update() { applyMusicRule(); }

void veltramor_engine::describe(fc::Fields& f) {
    f.method("toggleSound", [] { toggleSound(); });
}

bool veltramor_engine::toggleSound() {
    // Flips the stored value, not isSound. A missing key counts as on, so the first toggle
    // switches off.
    bool on = !PrefCodec::loadBool(kSoundKey, true);
    setSound(on);
    return on;
}

void veltramor_engine::setSound(bool on) {
    isSound = on;
    isVibration = on;
    isBGSound = on;
    PrefCodec::storeBool(kSoundKey, on);
}

bool veltramor_engine::isPlayScene(const std::string& sceneName) {
    return sceneName == "mode1_new" || sceneName == "newGamePlay" || sceneName == "saladBar_gameplay" ||
           sceneName == "forth_gamePlay";
}

// Only mutes and unmutes: both tracks keep running, so switching back resumes at once.
void veltramor_engine::applyMusicRule() {
    fc::AudioSource* play = playMusic_.get();
    if (!play) {
        playMusic_ = musicSource(gameObject(), "SoundController/BG_play");
        play = playMusic_.get();
    }
    fc::AudioSource* menu = menuMusic_.get();
    if (!menu) {
        menuMusic_ = musicSource(gameObject(), "SoundController/BGttt");
        menu = menuMusic_.get();
    }
    // The scene's kind is worked out again only when another scene is in.
    const std::string& scene = fc::SceneManager::activeSceneName();
    if (scene != keptScene_) {
        keptScene_ = scene;
        inPlay_ = isPlayScene(scene);
    }
    // In mode1_new with isBGSound true, play is unmuted and menu muted; elsewhere it is the
    // reverse. With isBGSound false both are muted.
    if (play) play->mute = !(inPlay_ && isBGSound);
    if (menu) menu->mute = !(!inPlay_ && isBGSound);
}
