#include "Bootstrap.h"

#include "PrefCodec.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "services/adtest.h"

void bootstrapPersistentObjects() {
    // The start-up scene stores this at every launch; until the game starts there, the launch does it.
    PrefCodec::storeBool("isTestingId", true);
    if (fc::GameObject::findAny("Engine")) return;
    fc::GameObject* engine = fc::Resources::instantiate("Engine");
    fc::GameObject::dontDestroyOnLoad(engine);
    if (engine) adtest::attachIfEnabled(*engine);
}
