#include "Bootstrap.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"

void bootstrapPersistentObjects() {
    if (fc::GameObject::findAny("Engine")) return;
    fc::GameObject* engine = fc::Resources::instantiate("Engine");
    fc::GameObject::dontDestroyOnLoad(engine);
}
