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
    fc::GameObject* o = owner ? owner->child(path) : nullptr;
    return o ? o->getComponentRef<fc::AudioSource>() : fc::Ref<fc::AudioSource>{};
}

}  // namespace

void veltramor_engine::awake() {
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
    if (!playMusic_) playMusic_ = musicSource(gameObject(), "SoundController/BG_play");
    if (!menuMusic_) menuMusic_ = musicSource(gameObject(), "SoundController/BGttt");
    bool inPlay = isPlayScene(fc::SceneManager::activeSceneName());
    if (auto* s = playMusic_.get()) s->mute = !(inPlay && isBGSound);
    if (auto* s = menuMusic_.get()) s->mute = !(!inPlay && isBGSound);
}
