/*
 * Keeps up to four customers moving through the counter seats. The opening routine starts the seat
 * routines one after another; each takes one customer from the quota and spawns it, and update()
 * walks it in, shows its order, walks it out and starts that seat's routine again. The seat
 * marker's tag is the shared state that steers this: spawn() sets "filled", and the customer or
 * its cash note later changes it to "customerDone" or "empty". When the level ends, the routines
 * are stopped and the remaining customers removed.
 */
#include "CustomerGeneratorCore.h"

#include "LevelCashBar.h"

#include "core/manager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/ui/Label.h"

namespace {
// Seat k uses entry k - 1. Separate names let one seat's routine be started again without touching
// the others.
const char* const kSeatRoutines[CustomerGeneratorCore::kSeats] = {"generate_customer1", "generate_customer2",
                                                                  "generate_customer3", "generate_customer4"};
}

// Any number other than 1 to 3 gives seat 4, so callers must keep k within 1 to 4.
fc::Ref<fc::GameObject>& CustomerGeneratorCore::customerAt(int k) {
    switch (k) {
        case 1:
            return customer_1;
        case 2:
            return customer_2;
        case 3:
            return customer_3;
        default:
            return customer_4;
    }
}

fc::Ref<fc::GameObject>* CustomerGeneratorCore::seatStatic(int k, fc::Ref<fc::GameObject>& s1,
                                                           fc::Ref<fc::GameObject>& s2, fc::Ref<fc::GameObject>& s3,
                                                           fc::Ref<fc::GameObject>& s4) {
    fc::Ref<fc::GameObject>* seats[kSeats] = {&s1, &s2, &s3, &s4};
    return k >= 1 && k <= kSeats ? seats[k - 1] : nullptr;
}

fc::Vec3& CustomerGeneratorCore::exitPointOf(int k) {
    switch (k) {
        case 1:
            return customerPos1;
        case 2:
            return customerPos2;
        case 3:
            return customerPos3;
        default:
            return customerPos4;
    }
}

void CustomerGeneratorCore::describe(fc::Fields& f) { f.field("customerLeft_lbl", customerLeft_lbl); }

void CustomerGeneratorCore::awake() {
    registerRoutine("generate_customer", [this] { return generate_customer(); });
    for (int k = 1; k <= kSeats; ++k) registerRoutine(kSeatRoutines[k - 1], [this, k] { return seatRoutine(k); });

    currentNoOfCustomers = 0;
    // Only the starting look is random; spawn() then goes through the looks in turn.
    lookNumber() = fc::Random::range(1, int(customerRandomeImg.size()));
    std::vector<std::string> names = seatMarkerNames();
    for (int k = 1; k <= kSeats; ++k) {
        fc::GameObject* marker = fc::GameObject::find(names[size_t(k - 1)]);
        setSeatMarker(k, marker);
        if (!marker) fc::Log::warning("customer seat marker " + names[size_t(k - 1)] + " is missing");
    }
    if (!customerLeft_lbl) customerLeft_lbl = LevelCashBar::hudRef("remaingCustomer");
    initial_x = {-14, 14};
    startRoutine("generate_customer");
}

fc::Routine CustomerGeneratorCore::generate_customer() {
    const std::vector<float> waits = openingWaits();
    for (size_t i = 0; i < waits.size() && i < size_t(kSeats); ++i) {
        // The waits add up, and each seat's own wait comes on top: with {1, 4} the routine of seat
        // 2 starts after 5 s and its customer comes 2 s later, at 7 s.
        co_await fc::Wait::seconds(waits[i]);
        startRoutine(kSeatRoutines[i]);
    }
}

fc::Routine CustomerGeneratorCore::seatRoutine(int k) {
    co_await fc::Wait::seconds(kSeatWaits[k - 1]);
    if (currentNoOfCustomers >= manager::totalCustomers) co_return;
    currentNoOfCustomers += 1;
    showCustomersLeft();
    fc::GameObject* marker = seatMarker(k);
    // Both tests are needed: the tag turns "empty" as soon as the seat is freed, while the
    // previous customer may still be walking to its exit.
    if (marker && marker->tag() == "empty" && !customerAt(k)) spawn(k);
}

void CustomerGeneratorCore::showCustomersLeft() {
    // The HUD may have been hidden behind the intro when the scene was made.
    if (!customerLeft_lbl) customerLeft_lbl = LevelCashBar::hudRef("remaingCustomer");
    if (auto* o = customerLeft_lbl.get())
        if (auto* l = o->getComponent<fc::Label>())
            l->text = std::to_string(manager::totalCustomers - currentNoOfCustomers);
}

void CustomerGeneratorCore::spawn(int k) {
    seatMarker(k)->setTag("filled");
    int& look = lookNumber();
    // look is a reference to the shared number, which moves on below, so the value used for this
    // customer is kept for the trace.
    const int thisLook = look;
    fc::GameObject* c = makeCustomer(thisLook);
    if (!c) return;
    c->setName("customer_" + std::to_string(k));
    // With ten looks the order runs 9, 10, 1, 2.
    look = look >= lookCount() ? 1 : look + 1;
    const float x = float(initial_x[size_t(fc::Random::range(0, 2))]);
    const fc::Vec3 from{x, spawnHeight(), 0};
    c->setPosition(from);
    fc::setActive(c->child("order"), false);
    fc::setActive(c->child("customerPayment"), false);
    if (customersUnderGenerator()) c->setParent(gameObject(), true);
    // The customer leaves on the side opposite to the one it came from, at the same height: in at
    // -14, out at 14.
    exitPointOf(k) = {-x, from.y, 0};
    customerAt(k) = c->ref();
    onSpawned(k, c);
    fc::Engine::get().trace("customer spawned seat " + std::to_string(k) + " look " + std::to_string(thisLook) +
                            " from x " + std::to_string(int(x)));
}

fc::GameObject* CustomerGeneratorCore::customerFromTemplates(const std::vector<std::string>& templates, int look) {
    if (look < 1 || look > static_cast<int>(templates.size()) || !fc::Resources::exists(templates[size_t(look - 1)])) {
        fc::Log::warning("no customer template for look " + std::to_string(look));
        return nullptr;
    }
    return fc::Resources::instantiate(templates[size_t(look - 1)]);
}

void CustomerGeneratorCore::raiseWhenAllDone(bool& allCustomersDone) {
    if (currentNoOfCustomers == manager::totalCustomers && !anyCustomerPresent()) {
        allCustomersDone = true;
        // With a quota above 0 this also makes the test fail on the next frame, so the flag is
        // raised once per full count.
        currentNoOfCustomers = 0;
    }
}

bool CustomerGeneratorCore::anyCustomerPresent() {
    for (int k = 1; k <= kSeats; ++k)
        if (customerAt(k)) return true;
    return false;
}

void CustomerGeneratorCore::endOfPlay() {
    stopRoutine("generate_customer");
    for (const char* r : kSeatRoutines) stopRoutine(r);
    for (int k = 1; k <= kSeats; ++k) {
        fc::Ref<fc::GameObject>& c = customerAt(k);
        // update() calls this on every frame after the end. Remembering the customer itself, not
        // just a yes or no per seat, schedules each one once and still catches a different
        // customer at the same seat.
        if (!c || removalScheduled_[k - 1] == c.get()) continue;
        removalScheduled_[k - 1] = c;
        fc::GameObject::destroy(c, 1.0f);
    }
}

void CustomerGeneratorCore::update() {
    const bool ended = levelComplete() || manager::isTimeOut;
    if (ended) endOfPlay();
    if (!ended) quotaCheck();
    // Walking goes on after the level has ended unless play is frozen, so customers keep moving
    // during the second before they are removed.
    if (playFrozen()) return;
    for (int k = 1; k <= kSeats; ++k) moveSeat(k);
}

void CustomerGeneratorCore::showOrder(int k, fc::GameObject* customer) {
    fc::setActive(k >= 1 && k <= kSeats ? orders_[k - 1].in(customer) : customer->child("order"), true);
}

void CustomerGeneratorCore::moveSeat(int k) {
    fc::Ref<fc::GameObject>& ref = customerAt(k);
    fc::GameObject* c = ref.get();
    if (!c) return;  // an empty seat has nothing to move: its marker is not looked up
    fc::GameObject* marker = seatMarker(k);
    if (!marker) return;
    const std::string& state = marker->tag();
    const fc::Vec3 seat = seatPlaces_[k - 1].of(*marker);
    const fc::Vec3 exit = exitPointOf(k);
    const float dt = fc::Time::deltaTime();
    if (state == "filled") {
        const fc::Vec3 at = customerPlaces_[k - 1].of(*c);
        // The exact comparison relies on moveTowards ending on the target and not beyond it. At
        // 0.02 s per frame a step is 0.18 units.
        if (!(at == seat)) {
            c->setPosition(fc::Vec3::moveTowards(at, seat, kWalkInSpeed * dt));
        } else {
            onSeated(k, c);
            // Runs on every frame while the tag is "filled". The customer's two endings therefore
            // change the tag as well as hide the order; with the old tag the order would be shown
            // again on the next frame.
            showOrder(k, c);
        }
    } else if (state == "empty") {
        if (!(c->position() == exit)) {
            c->setPosition(fc::Vec3::moveTowards(c->position(), exit, kWalkOutSpeed * dt));
            onWalkingOut(k, c, false);
        } else {
            fc::GameObject::destroy(c);
            // The reference must be empty before the seat routine finishes its wait, since it
            // spawns only into a seat without a customer.
            ref.reset();
            fc::Engine::get().trace("customer removed seat " + std::to_string(k));
            startRoutine(kSeatRoutines[k - 1]);
        }
    } else if (state == "customerDone") {
        // A customer who has paid walks to the exit and stays there, still holding its seat. Once
        // the note is collected the tag becomes "empty", and the branch above removes the customer
        // and starts the wait for the next one.
        if (!(c->position() == exit)) {
            c->setPosition(fc::Vec3::moveTowards(c->position(), exit, kWalkOutSpeed * dt));
            // The last argument is true only on the step that reaches the exit, because later
            // frames no longer enter this block.
            onWalkingOut(k, c, c->position() == exit);
        }
    }
}
