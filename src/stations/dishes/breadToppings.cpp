/*
 * Puts a topping on the first plate of plain toast, the kind of topping given by the tapped
 * object's name. The tap starts a checker routine, which picks the plate, locks and retags it and
 * shows the landing animation. topPlate then waits out the delay, changes the picture and unlocks
 * the plate. The plates are the static refs of generate_breadPlates, and one plate number selects
 * the plate, its animation and its delay.
 */
#include "breadToppings.h"

#include "generate_breadPlates.h"
#include "platform/engine/Registry.h"
#include "stations/StationObjects.h"
#include "stations/StationSlots.h"

FC_REGISTER_COMPONENT(breadToppings)

namespace {
// Row order matters: pictureOf gives row 0 the jam picture, row 1 the butter one and anything else
// the salad one.
const breadToppings::Topping kToppings[] = {
    {"jam_toping", "ckhPlaceJam", "order+toast+jam", "jam_anim", "jam_plate", {0.24, 0.24, 0.24, 0.24, 0.24, 0.24}},
    {"cheese_toping",
     "ckhPlaceButter",
     "order+toast+butter",
     "cheese_anim",
     "butter_plate",
     {0.25, 0.22, 0.25, 0.25, 0.23, 0.23}},
    {"salad_toping",
     "ckhPlaceSalad",
     "order+toast+salad",
     "salad_anim",
     "salad_plate",
     {0.23, 0.23, 0.23, 0.23, 0.20, 0.20}},
};
}  // namespace

const breadToppings::Topping* breadToppings::toppingOf(const std::string& sourceName) {
    for (auto& t : kToppings)
        if (sourceName == t.source) return &t;
    return nullptr;
}

void breadToppings::describe(fc::Fields& f) {
    f.field("bread_toppings", bread_toppings);
    f.field("plate_toast_jam", plate_toast_jam);
    f.field("plate_toast_butter", plate_toast_butter);
    f.field("plate_toast_salad", plate_toast_salad);
}

void breadToppings::awake() {
    // The table is static, so the pointer held by each lambda stays valid.
    for (auto& t : kToppings) registerRoutine(t.checker, [this, tp = &t] { return checkPlace(tp); });
    if (!bread_toppings) bread_toppings = fc::GameObject::findRef("bread_toppings");
    for (auto& t : kToppings)
        for (int p = 1; p <= 6; ++p) fc::setActive(animation(&t, p), false);
}

fc::GameObject* breadToppings::animation(const Topping* t, int p) const {
    // Jam on plate 2, for example, gives "animations/jam_anim2".
    return bread_toppings ? bread_toppings->child("animations/" + std::string(t->anim) + std::to_string(p)) : nullptr;
}

// Compares addresses, not contents, so t must point into kToppings; a copy of a row would get the
// salad picture.
const std::string& breadToppings::pictureOf(const Topping* t) const {
    if (t == &kToppings[0]) return plate_toast_jam;
    if (t == &kToppings[1]) return plate_toast_butter;
    return plate_toast_salad;
}

void breadToppings::onPointerDown() {
    if (const Topping* t = toppingOf(gameObject()->name())) startRoutine(t->checker);
}

fc::Routine breadToppings::checkPlace(const Topping* t) {
    co_await fc::Wait::seconds(0);
    std::vector<fc::GameObject*> plates;
    // A slot without a plate stays in the list as null, which keeps index + 1 equal to the plate
    // number.
    for (int k = 1; k <= 6; ++k) plates.push_back(generate_breadPlates::omlatePlate(k).get());
    // Only plain toast takes a topping, so a plate is topped once at most.
    int p = StationSlots::firstTagged(plates, "order+toast");
    if (p == 0) co_return;
    fc::GameObject* plate = plates[p - 1];
    // Not to be picked up while the topping lands.
    setColliderOn(plate, false);
    // Retagged now and not on landing, so a second tap during the delay passes this plate by and
    // takes the next plain toast.
    plate->setTag(t->tag);
    fc::setActive(animation(t, p), true);
    startRoutine(std::string(t->routine) + std::to_string(p), topPlate(t, p));
}

fc::Routine breadToppings::topPlate(const Topping* t, int p) {
    // Held from before the wait: if this plate goes and another is laid under the same number, the
    // new one is not touched.
    fc::Ref<fc::GameObject> plate = generate_breadPlates::omlatePlate(p);
    co_await fc::Wait::seconds(t->delay[p - 1]);
    // Hidden before the plate is checked, so the animation also ends when the plate is gone.
    fc::setActive(animation(t, p), false);
    fc::GameObject* landed = plate.get();
    if (!landed) co_return;
    setColliderOn(landed, true);
    setSprite(landed, pictureOf(t));
    landed->setTag(t->tag);
}
