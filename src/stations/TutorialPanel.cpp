/*
 * Shows and hides hints under one panel, switches station colliders and keeps the lesson flags as
 * preferences. Nothing is cached: each call looks its object up by name again, and show and exit
 * do nothing when it is missing.
 */
#include "TutorialPanel.h"

#include "StationObjects.h"
#include "levels/loadLevels.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"

bool TutorialPanel::on(const char* flag) { return prefFlag(flag); }
void TutorialPanel::set(const char* flag, bool value) { setPrefFlag(flag, value); }

namespace {
constexpr const char* kPanel = "Panel_tutorial";
}

fc::GameObject* TutorialPanel::hint(const std::string& path) {
    fc::GameObject* panel = fc::GameObject::find(kPanel);
    if (!panel) panel = fc::GameObject::findAny(kPanel);
    return panel ? panel->child(path) : nullptr;
}

void TutorialPanel::show(const std::string& path) {
    // The parent's name decides what else goes dark: "tut_breadTap" lies directly under the panel,
    // so its siblings are hidden, while "tut_toastReady/chef" has "tut_toastReady" as parent and
    // leaves the rest alone.
    fc::GameObject* shown = hint(path);
    if (!shown) return;
    // A step's hint replaces the one before: the panel shows one bubble at a time.
    if (shown->parent() && shown->parent()->name() == kPanel)
        for (fc::GameObject* other : shown->parent()->children())
            if (other != shown) other->setActive(false);
    shown->setActive(true);
}
void TutorialPanel::hide(const std::string& path) { fc::setActive(hint(path), false); }

void TutorialPanel::exit(const std::string& path) {
    fc::GameObject* o = hint(path);
    if (auto* anim = o ? o->getComponent<fc::Animator>() : nullptr) anim->setBool("exit", true);
}

void TutorialPanel::setSource(const std::string& objectName, bool on) {
    fc::GameObject* o = fc::GameObject::find(objectName);
    if (!o) o = fc::GameObject::findAny(objectName);
    setColliderOn(o, on);
}

// This is the levels' own shared flag, so other code that writes it changes the freeze too.
void TutorialPanel::freeze(bool frozen) { loadLevels::isStoreOpenInGamePlay = frozen; }
