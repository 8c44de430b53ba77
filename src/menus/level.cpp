#include "level.h"

#include "core/PrefCodec.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Registry.h"
#include "platform/headless/StaticRegistry.h"
#include "platform/prefs/Prefs.h"

FC_REGISTER_COMPONENT(level)

int level::selected_level = 1;

FC_REGISTER_STATIC(level, selected_level)

namespace {

void seedBool(const char* key, bool value) {
    if (!fc::Prefs::hasKey(key)) PrefCodec::storeBool(key, value);
}

}  // namespace

void level::awake() {
    // The tutorial chain starts with its first stage on a fresh install.
    seedBool("isTutorial", true);
    seedBool("isCoffeeTutorial", false);
    seedBool("isBurnTutorial", false);
    seedBool("isbreadBurnTutorial", false);
    fc::Audio::setListenerVolume(1);
}
