/*
 * Moves the hints and the two sources from one tutorial step to the next. No step number is kept:
 * each call sets the state its step needs, so the order comes from the callers.
 * isStoreOpenInGamePlay is the state shared with the level loader, and the stored flag behind
 * running() is cleared only by finish().
 */
#include "CupcakeTutorial.h"

#include "StationObjects.h"
#include "levels/loadLevelsCupcake.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"

namespace {
constexpr const char* kBase = "0/baseGreen";
constexpr const char* kFill = "1/baseFillGreen";
}  // namespace

bool CupcakeTutorial::running() { return prefFlag(kFlag); }

// Looked up afresh on each call, so no pointer is kept from one step to the next; null when the
// panel is not found.
fc::GameObject* CupcakeTutorial::hint(const std::string& name) {
    fc::GameObject* panel = fc::GameObject::findAny("panel_tut");
    return panel ? panel->child(name) : nullptr;
}

void CupcakeTutorial::showHint(const std::string& name, bool shown) { fc::setActive(hint(name), shown); }

void CupcakeTutorial::setSource(const std::string& path, bool collider, bool animation) {
    fc::GameObject* o = fc::GameObject::findAny(path);
    if (!o) return;
    setColliderOn(o, collider);
    // A source without an Animator still gets its collider switched.
    if (auto* a = o->getComponent<fc::Animator>()) a->setEnabled(animation);
}

void CupcakeTutorial::firstCustomerSeated() {
    loadLevelsCupcake::isStoreOpenInGamePlay = true;
    setSource(kBase, true, true);
    showHint("tut_baseTap", true);
}

void CupcakeTutorial::baseTapped() {
    loadLevelsCupcake::isStoreOpenInGamePlay = true;
    setSource(kBase, false, false);
    setSource(kFill, true, true);
    showHint("tut_baseTap", false);
    showHint("tut_baseFillTap", true);
}

// Both sources are shut, which leaves serving as the step to do.
void CupcakeTutorial::baseFillTapped() {
    loadLevelsCupcake::isStoreOpenInGamePlay = true;
    setSource(kBase, false, false);
    setSource(kFill, false, false);
    showHint("tut_baseTap", false);
    showHint("tut_baseFillTap", false);
    showHint("tut_serveCustomer", true);
}

// The shared flag drops here, one step before the end, while both sources stay shut until
// finish().
void CupcakeTutorial::served() {
    loadLevelsCupcake::isStoreOpenInGamePlay = false;
    setSource(kBase, false, false);
    setSource(kFill, false, false);
    for (const char* h : {"tut_baseTap", "tut_baseFillTap", "tut_serveCustomer"}) showHint(h, false);
    showHint("tut_collectCoins", true);
}

// Both colliders come back on but the animations stay off, so the sources take taps again without
// drawing attention. All four hints are hidden, whichever step was showing.
void CupcakeTutorial::finish() {
    loadLevelsCupcake::isStoreOpenInGamePlay = false;
    setPrefFlag(kFlag, false);
    setSource(kBase, true, false);
    setSource(kFill, true, false);
    if (fc::GameObject* panels = fc::GameObject::findAny("InGamePanels"))
        fc::setActive(panels->child("pause_btn"), true);
    for (const char* h : {"tut_baseTap", "tut_baseFillTap", "tut_serveCustomer", "tut_collectCoins"})
        showHint(h, false);
}
