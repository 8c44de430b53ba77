/*
 * Lets the player drag a cupcake-shop dessert from its bowl to a customer or the dustbin, matching
 * requests by the object's name. Contacts feed DragServe during the drag, and the release first
 * decides the kind of drop and only then acts on it. A drop on nothing glides home and leaves
 * stock alone. The other two kinds end with the object destroyed.
 */
#include "puddingCupcake.h"

#include "customers/OrderServing.h"
#include "customers/dusbin_charges_Cupcake.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Registry.h"
#include "platform/prefs/Prefs.h"
#include "puddingGeneratorcupcake.h"
#include "stations/StationObjects.h"

FC_REGISTER_COMPONENT(puddingCupcake)

namespace {
constexpr float kLift = 1.0f;
constexpr float kGlideRate = 30;

void takePortion(const std::string& key) {
    if (!key.empty()) fc::Prefs::setInt(key, fc::Prefs::getInt(key) - 1);
}
}  // namespace

void puddingCupcake::describe(fc::Fields& f) {
    f.field("openDustbin", openDustbin);
    f.field("closeDustbin", closeDustbin);
}

void puddingCupcake::awake() {
    // onPointerUp() starts this routine by name, so it has to be registered before the first
    // release.
    registerRoutine("disableSprite", [this] { return disableSprite(); });
}

void puddingCupcake::start() {
    serve.begin(*gameObject());
    isMouseUp = false;
}

void puddingCupcake::update() {
    // At rest the item's own sprite is hidden, and the next press shows it again.
    if (serve.returnStep(*gameObject(), kGlideRate)) setSpriteShown(gameObject(), false);
}

void puddingCupcake::onPointerDown() {
    setSpriteShown(gameObject(), true);
    setSortingOrder(gameObject(), 30);
}

void puddingCupcake::onPointerDrag() {
    serve.isReturnBack = false;
    setSortingOrder(gameObject(), 30);
    DragServe::followPointer(*gameObject(), kLift);
}

void puddingCupcake::onContactEnter(fc::Collider2D& other) {
    // Only a released dessert is hidden by a "Finish" object, and the flag is cleared so that this
    // happens once per release.
    if (isMouseUp && other.gameObject()->compareTag("Finish")) {
        isMouseUp = false;
        setSpriteShown(gameObject(), false);
    }
    touching(other);
}

void puddingCupcake::touching(fc::Collider2D& other) {
    // The customer flag is cleared after every customer touch, as for the other desserts, so a
    // release does not count as a wrong drop.
    if (serve.touch(*other.gameObject(), gameObject()->name(), false, openDustbin) == DragServe::Touch::Customer)
        serve.isCustomerCollide = false;
}

void puddingCupcake::onContactExit(fc::Collider2D& other) { serve.leave(*other.gameObject(), closeDustbin); }

fc::Routine puddingCupcake::disableSprite() {
    co_await fc::Wait::seconds(0.3);
    setSpriteShown(gameObject(), false);
}

void puddingCupcake::onPointerUp() {
    isMouseUp = true;
    // Hides the sprite 0.3 seconds after the release, even if the glide home is still under way. A
    // used-up dessert is destroyed after 0.1 seconds, before this takes effect.
    startRoutine("disableSprite");
    fc::GameObject* self = gameObject();
    setSortingOrder(self, 0);
    const std::string name = self->name();
    // The kind of drop is asked for only while something is touched; otherwise the dessert simply
    // goes home.
    DragServe::Drop drop = serve.isCollide ? serve.dropKind(name, false) : DragServe::Drop::Nothing;
    if (drop == DragServe::Drop::Nothing) {
        serve.isCollide = false;
        serve.sendHome(*self);
        return;
    }
    serve.takeOff(*self);
    if (drop == DragServe::Drop::Entry) {
        // The bonus goes to the customer whose request this is.
        if (serveOrderEntry(serve.baked.get())) takePortion(puddingGeneratorcupcake::stockKeyOf(name));
    } else {
        // Binning takes the portion without a condition, whereas a customer drop takes it only if
        // the entry was really served.
        takePortion(puddingGeneratorcupcake::stockKeyOf(name));
        setSprite(serve.dustbin(), closeDustbin);
        chargeDustbin(5, dusbin_charges_Cupcake::isDustbinAnim);
    }
    fc::GameObject::destroy(self, 0.1f);
}
