/*
 * Starts the first entry of bgMusics when the component awakes, whatever the list's length,
 * provided the object has an audio source.
 */
#include "changeRandomBGSOUND.h"

#include "platform/engine/Audio.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(changeRandomBGSOUND)

void changeRandomBGSOUND::awake() {
    auto* source = getComponent<fc::AudioSource>();
    if (!source || bgMusics.empty()) return;  // a scene without music stays silent
    source->clip = bgMusics.front();
    source->play();
}
