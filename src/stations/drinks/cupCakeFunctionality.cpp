/*
 * Lets a finished or half-made cupcake be dragged to a customer's order, a saving slot or the
 * dustbin. Contacts record a possible target in `serve`, and onPointerUp() decides by that
 * target's tag or name; with no usable target the cupcake glides home through update(). The
 * cupcake's own tag tells whether it is in progress or parked, and `serve.initial_position`
 * doubles as the record of which slot it occupies.
 */
#include "cupCakeFunctionality.h"

#include <cmath>

#include "cupcakeBasesTap.h"
#include "customers/CustomerScript.h"
#include "customers/GaamePlayController.h"
#include "customers/dusbin_charges_Cupcake.h"
#include "customers/itemPrices_cupcake.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Sprite.h"
#include "stations/CupcakeTutorial.h"
#include "stations/StationObjects.h"

FC_REGISTER_COMPONENT(cupCakeFunctionality)

namespace {
constexpr float kLift = 0.7f;
constexpr float kGlideRate = 20;
constexpr const char* kInProgress = "cupcake";
constexpr const char* kParked = "cupcakeSaved";

// A substring match, so that savingPos1 to savingPos3 all count as slots.
bool isSlot(const fc::GameObject& o) { return o.name().find("savingPos") != std::string::npos; }
}  // namespace

void cupCakeFunctionality::awake() {
    serve.begin(*gameObject());
    if (auto* cam = fc::GameObject::find("Main Camera")) GPC = cam->getComponentRef<GaamePlayController>();
    savingPos1 = fc::GameObject::findRef("savingPos/savingPos1");
    savingPos2 = fc::GameObject::findRef("savingPos/savingPos2");
    savingPos3 = fc::GameObject::findRef("savingPos/savingPos3");
    if (auto* o = fc::GameObject::find("levelLoader")) ip = o->getComponentRef<itemPrices_cupcake>();
}

// Stacks the first five layers upwards from `base`; the sixth takes base + 5 unless it is
// "topingVoilet", which takes `voilet`. On release (12, 13) the layers get 12 to 16 and the sixth
// 17, or 13 for "topingVoilet".
void cupCakeFunctionality::setLayerOrders(int base, int voilet) {
    fc::GameObject* self = gameObject();
    for (int i = 0; i < 5 && i < self->childCount(); ++i) setSortingOrder(self->childAt(i), base + i);
    if (self->childCount() > 5) {
        fc::GameObject* top = self->childAt(5);
        setSortingOrder(top, top->name() == "topingVoilet" ? voilet : base + 5);
    }
}

void cupCakeFunctionality::onPointerDown() {
    setLayerOrders(20, 20);
    // touching() passes this name on when a customer is met, so it is refreshed from the cupcake
    // before the drag begins.
    gameObject()->setName(CustomerScript::layerName(*gameObject()));
}

void cupCakeFunctionality::onPointerDrag() {
    serve.isReturnBack = false;
    DragServe::followPointer(*gameObject(), kLift);
}

void cupCakeFunctionality::touching(fc::Collider2D& other) {
    fc::GameObject& o = *other.gameObject();
    if (o.compareTag(kCustomerTag)) {
        serve.touch(o, gameObject()->name(), false);
        return;
    }
    // Only a cupcake in progress may claim a slot, and only an empty one; a parked cupcake cannot
    // move to another slot.
    const bool freeSlot = isSlot(o) && o.tag() == kEmptyTag && gameObject()->tag() == kInProgress;
    if (freeSlot || o.compareTag(kDustbinTag)) {
        serve.baked = o.ref();
        serve.isCollide = true;
    }
}

void cupCakeFunctionality::onContactExit(fc::Collider2D& /*other*/) { serve.isCollide = false; }

int cupCakeFunctionality::binCharge() const {
    int sum = 0;
    const fc::GameObject* self = gameObject();
    for (int k = 0; k < 6 && k < self->childCount(); ++k) {
        fc::GameObject* layer = self->childAt(k);
        auto* sr = layer->getComponent<fc::SpriteRenderer>();
        // Layers whose sprite is switched off cost nothing.
        if (sr && sr->enabled()) sum += itemPrices_cupcake::cupcakePrice(k, layer->name());
    }
    // Charges 15% of the layer prices, rounded down: a sum of 50 gives 7.5, so 7 coins.
    return int(std::trunc(float(sum) * 0.15f));
}

void cupCakeFunctionality::freeSlot() {
    if (gameObject()->tag() != kParked) return;
    for (auto* slot : {savingPos1.get(), savingPos2.get(), savingPos3.get()})
        if (slot && slot->position() == serve.initial_position) {
            slot->setTag(kEmptyTag);
            return;
        }
}

void cupCakeFunctionality::finish() {
    // The slot is freed while the position and tag still identify it. Deactivating then takes the
    // cupcake out of play at once, as the destruction itself waits 0.1 s.
    freeSlot();
    gameObject()->setActive(false);
    fc::GameObject::destroy(gameObject(), 0.1f);
}

void cupCakeFunctionality::onPointerUp() {
    fc::GameObject* self = gameObject();
    setLayerOrders(12, 13);
    fc::GameObject* target = serve.isCollide ? serve.baked.get() : nullptr;
    // The tutorial's cupcake belongs to its customer: the dustbin sends it back.
    if (target && target->compareTag(kDustbinTag) && CupcakeTutorial::running()) target = nullptr;
    if (!target) {
        serve.isCollide = false;
        serve.sendHome(*self);
        return;
    }
    serve.isCollide = false;
    if (target->tag() == "order") {
        if (!target->activeInHierarchy() || !serveOrderEntry(target)) {
            serve.sendHome(*self);
            return;
        }
        // Read before the cupcake is finished, and the tutorial is told only once the cupcake is
        // out of play.
        const bool tutorial = CupcakeTutorial::running();
        finish();
        if (tutorial) CupcakeTutorial::served();
    } else if (isSlot(*target)) {
        self->setPosition(target->position());
        target->setTag(kFilledTag);
        // The slot becomes the new home: a later drop that misses returns here, and freeSlot()
        // finds the slot by this position.
        serve.initial_position = target->position();
        serve.initial_scale = target->localScale();
        self->setLocalScale(serve.initial_scale);
        // Drops the shared ref to the cupcake in progress, since this one is now parked.
        cupcakeBasesTap::cupcake_sample.reset();
        self->setTag(kParked);
    } else if (target->compareTag(kDustbinTag)) {
        const std::string tag = self->tag();
        // A cupcake with either known tag pays by its layers; anything else pays a flat 6.
        const int charge = (tag == kInProgress || tag == kParked) ? binCharge() : 6;
        serve.isReturnBack = false;
        chargeDustbin(charge, dusbin_charges_Cupcake::isDustbinAnim);
        finish();
    }
}

void cupCakeFunctionality::update() { serve.returnStep(*gameObject(), kGlideRate); }
