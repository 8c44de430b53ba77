/*
 * Takes a roti from stove to plate or dustbin through a chain of routines: awake() starts the
 * baking, its end starts the burning, and a tap ends the chain. isReady and isBurn decide what a
 * tap does, and sent_ lets only one tap take effect. Both ways out end with the roti destroying
 * its own object.
 */
#include "rotiMakingFunctionality.h"

#include <charconv>

#include "generate_rotiPlates_saladBar.h"
#include "levels/loadLevels_saladBar.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Registry.h"
#include "platform/prefs/Prefs.h"
#include "stations/StationObjects.h"

FC_REGISTER_COMPONENT(rotiMakingFunctionality)

namespace {
constexpr int kDustbinFlight = 7;

// The slot number of an empty plate's name "plate1".."plate6"; 0 for any other name.
int slotOfPlateName(const std::string& name) {
    if (name.rfind("plate", 0) != 0) return 0;
    int k = 0;
    auto [end, ec] = std::from_chars(name.data() + 5, name.data() + name.size(), k);
    // The digits must run to the end of the name: "plate4" gives 4, while "plate" and "plate4x"
    // give 0.
    return ec == std::errc() && end == name.data() + name.size() ? k : 0;
}
}  // namespace

void rotiMakingFunctionality::describe(fc::Fields& f) {
    f.field("readyImg", readyImg);
    f.field("burnImg", burnImg);
    f.field("rotiPlate", rotiPlate);
    f.field("openDustbin", openDustbin);
    f.field("closeDustbin", closeDustbin);
}

void rotiMakingFunctionality::awake() {
    registerRoutine("startBreadMaking", [this] { return startBreadMaking(); });
    registerRoutine("startBreadBurning", [this] { return startBreadBurning(); });
    registerRoutine("start_smoke", [this] { return start_smoke(); });
    registerRoutine("throwInDustbin", [this] { return throwInDustbin(); });
    makingCounter = burningCounter = 0;
    isReady = isBurn = false;
    startRoutine("startBreadMaking");
    startRoutine("start_smoke");
}

void rotiMakingFunctionality::smoke(const char* name, bool on) { fc::setActive(gameObject()->child(name), on); }

fc::Routine rotiMakingFunctionality::start_smoke() {
    // The smoke shows at 0.6 seconds, before the first baking check at 1 second, so the ready
    // state cannot be overlaid by a late making smoke.
    co_await fc::Wait::seconds(0.6);
    smoke("makingSmoke", true);
}

fc::Routine rotiMakingFunctionality::startBreadMaking() {
    while (true) {
        co_await fc::Wait::seconds(1);
        // Tested before the count rises: with a limit of 8, eight waits bring the counter to 8 and
        // the ninth ends the loop. Seconds with the store open pass without counting. The
        // preference is read anew each second, so a change reaches a roti already baking.
        if (makingCounter >= fc::Prefs::getInt("stoveMakingTime_saladBar", 8)) break;
        if (!loadLevels_saladBar::isStoreOpenInGamePlay) ++makingCounter;
    }
    makingCounter = burningCounter = 0;
    isReady = true;
    smoke("makingSmoke", false);
    smoke("readysmoke", true);
    setSprite(gameObject(), readyImg);
    startRoutine("startBreadBurning");
}

fc::Routine rotiMakingFunctionality::startBreadBurning() {
    while (true) {
        co_await fc::Wait::seconds(1);
        if (burningCounter >= fc::Prefs::getInt("stoveBurningTime_saladBar", 8)) break;
        if (!loadLevels_saladBar::isStoreOpenInGamePlay) ++burningCounter;
    }
    burningCounter = 0;
    isBurn = true;
    isReady = false;
    smoke("makingSmoke", false);
    smoke("readysmoke", false);
    smoke("burnSmoke", true);
    setSprite(gameObject(), burnImg);
}

void rotiMakingFunctionality::onPointerDown() {
    if (sent_) return;
    if (isReady) {
        chkEmptyPlate();
    } else if (isBurn) {
        sent_ = true;
        smoke("burnSmoke", false);
        if (auto* anim = gameObject()->getComponent<fc::Animator>()) anim->setInteger("moveNo", kDustbinFlight);
        startRoutine("throwInDustbin");
    }
}

// sent_ is set only once a plate is found. With no plate free the roti stays tappable and goes on
// towards burning.
void rotiMakingFunctionality::chkEmptyPlate() {
    for (int slot = 1; slot <= generate_rotiPlates_saladBar::kSlots; ++slot) {
        fc::GameObject* plate = generate_rotiPlates_saladBar::plateOn(slot).get();
        if (!plate || plate->name().find("roti") != std::string::npos) continue;
        // The flight is read off the plate's name before the plate takes the roti's.
        const int k = slotOfPlateName(plate->name());
        sent_ = true;
        setColliderOn(gameObject(), false);
        setSortingOrder(gameObject(), 7);
        // The new name marks the plate as taken at once, so another roti tapped during the flight
        // skips it.
        plate->setName("roti");
        setColliderOn(plate, false);
        smoke("readysmoke", false);
        if (auto* anim = gameObject()->getComponent<fc::Animator>()) anim->setInteger("moveNo", k);
        // Without this stop, a burn falling due during the 0.3 second flight would put the burnt
        // sprite and smoke on a roti already on its way.
        stopRoutine("startBreadBurning");
        burningCounter = 0;
        startRoutine("destroy_", destroy_(plate->ref()));
        return;
    }
}

fc::Routine rotiMakingFunctionality::destroy_(fc::Ref<fc::GameObject> plate) {
    co_await fc::Wait::seconds(0.3);
    // The plate may have been binned meanwhile: the roti still leaves its stove.
    if (fc::GameObject* p = plate.get()) {
        setSprite(p, rotiPlate);
        setColliderOn(p, true);
    }
    fc::GameObject::destroy(gameObject());
}

fc::Routine rotiMakingFunctionality::throwInDustbin() {
    co_await fc::Wait::seconds(0.2);
    fc::GameObject* bin = fc::GameObject::find("dustBin");
    setSprite(bin, openDustbin);
    co_await fc::Wait::seconds(0.04);
    // The bin is looked up again, so no raw pointer is held across the wait.
    setSprite(fc::GameObject::find("dustBin"), closeDustbin);
    fc::GameObject::destroy(gameObject());
}
