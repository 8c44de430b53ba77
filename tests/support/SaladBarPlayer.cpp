/*
 * Plays by looking at the counter, choosing one action and returning, so that the next look sees
 * what the action changed. lookAndAct() sets the priorities: cash, serving, clearing burnt rotis,
 * then making rotis, fries and drinks. Its helpers share one list of waiting orders and one Look,
 * and a true result from a helper ends the turn. Production compares what is ordered with what
 * already stands or cooks, so an item under way is not started twice.
 */
#include "SaladBarPlayer.h"

#include "ScreenLook.h"

#include <algorithm>
#include <map>

#include "customers/CustomerCore.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Time.h"

namespace {

using namespace screen;

// findAny also returns hidden objects, so this filter is what limits the player to things on
// screen.
fc::GameObject* shownOrNull(const std::string& path) {
    fc::GameObject* o = fc::GameObject::findAny(path);
    return o && o->activeInHierarchy() ? o : nullptr;
}

constexpr float kDishLift = 0.7f;  // dragged dishes and cups ride this far above the finger
constexpr float kCandyLift = 1.0f;
// kFillings and kFillingSources are paired by index: entry 1 makes "roti+nodle" by tapping
// "nodles_toping". Keep both in the same order.
const char* const kFillings[] = {"salad", "nodle", "nacho"};
const char* const kFillingSources[] = {"salad_toping", "nodles_toping", "nacho_toping"};
const char* const kPlateLocks[] = {"rotiPlates_Parent/plate_lock1", "rotiPlates_Parent/plate_lock2",
                                   "rotiPlates_Parent/plate_lock3", "rotiPlates_Parent/plate_lock4",
                                   "rotiPlates_Parent/plate_lock5", "rotiPlates_Parent/plate_lock6"};

// What lies about on the counter, by kind.
const std::vector<fc::GameObject*>& platesOn(Look& look) { return look.shownWith("rotiPlateFunctionality_saladBar"); }
const std::vector<fc::GameObject*>& rotisOn(Look& look) { return look.shownWith("rotiMakingFunctionality"); }
const std::vector<fc::GameObject*>& friesOn(Look& look) { return look.shownWith("frenchFryFunctionality_saladBar"); }
const std::vector<fc::GameObject*>& cupsOn(Look& look) { return look.shownWith("drinksFunctionality_saladBar"); }
const std::vector<fc::GameObject*>& candiesOn(Look& look) { return look.shownWith("pudding_saladBar"); }

// The plus sign is part of the test, so "roti" and "roti+salad" pass while a name such as
// "roti_ready" does not.
bool isRotiDish(const std::string& n) { return n == "roti" || n.rfind("roti+", 0) == 0; }
bool isEmptyPlate(const fc::GameObject* p) { return p->name().rfind("plate", 0) == 0; }
// The name alone is not enough: the plate must also answer taps and show a picture other than the
// empty plate.
bool plateServable(const fc::GameObject* p) {
    return answersTaps(p) && pictureShown(p) && picture(p) != "plate_empty" && isRotiDish(p->name());
}
bool cupReady(const fc::GameObject* cup) { return picture(cup).find("_ready") != std::string_view::npos; }

// A machine is free for a new cup while no cup stands at its place.
bool cupAt(Look& look, fc::GameObject* machine) {
    fc::GameObject* place = machine->child("place");
    if (!place) return false;
    for (auto* cup : cupsOn(look)) {
        fc::Vec3 d = cup->position() - place->position();
        // Compares squared distances, so 0.09 means closer than 0.3 units, with depth ignored. A
        // cup off by 0.2 both ways gives 0.08 and counts as standing there; one off by 0.3 along
        // one axis does not.
        if (d.x * d.x + d.y * d.y < 0.09f) return true;
    }
    return false;
}

int count(const std::vector<SaladBarPlayer::Want>& wants, const std::string& dish) {
    return int(std::count_if(wants.begin(), wants.end(), [&](auto& w) { return w.dish == dish; }));
}

}  // namespace

// The finger aims below the target by the height at which the item rides above it. For a target at
// y 2.0 a dish is let go with the finger at 1.3 and a candy at 1.0, and both then rest at 2.0.
void SaladBarPlayer::dragOnto(fc::GameObject* item, fc::GameObject* target) {
    fc::Vec3 at = target->position();
    at.y -= hasComponentNamed(item, "pudding_saladBar") ? kCandyLift : kDishLift;
    hands_.dragTo(item, at);
}

std::vector<SaladBarPlayer::Want> SaladBarPlayer::waitingEntries() const {
    std::vector<Waiting> seen = screen::waitingEntries();
    std::vector<Want> wants;
    wants.reserve(seen.size());
    for (auto& w : seen) wants.push_back({std::move(w.customer), w.entry->name()});
    return wants;
}

// Takes the orders in the sequence given and serves the first one that has a finished match, so an
// order still being made does not hold up those behind it. The !item tests keep the first match
// found.
bool SaladBarPlayer::serveReady(const std::vector<Want>& wants, Look& look) {
    for (const Want& w : wants) {
        // The reference can come back null, in which case there is nobody to drag to and the order
        // is passed over.
        fc::GameObject* customer = w.customer.get();
        if (!customer) continue;
        fc::GameObject* item = nullptr;
        for (auto* p : platesOn(look))
            if (!item && p->name() == w.dish && plateServable(p)) item = p;
        for (auto* f : friesOn(look))
            if (!item && f->name() == w.dish && answersTaps(f)) item = f;
        for (auto* cup : cupsOn(look))
            if (!item && cup->name() == w.dish && cupReady(cup) && answersTaps(cup)) item = cup;
        for (auto* d : candiesOn(look))
            if (!item && d->name() == w.dish && answersTaps(d)) item = d;
        if (!item) continue;
        note("serve " + w.dish + " to " + customer->name());
        dragOnto(item, customer);
        ++serves_;
        served_.insert(w.dish);
        return true;
    }
    return false;
}

// A burnt roti still counts in rotis.size(), which makeRotis() compares with the number of stoves,
// so clearing it makes room for baking again.
bool SaladBarPlayer::throwBurnt(Look& look) {
    for (auto* r : rotisOn(look))
        if (picture(r) == "roti_burnt" && answersTaps(r)) {
            note("throw away " + r->name());
            tap(r);
            ++burnt_;
            return true;
        }
    return false;
}

// Works from the finished end backwards: fill a plated roti, move a ready one to a plate, lay a
// plate, and bake last. Rotis already made are thus used up before new ones are begun.
bool SaladBarPlayer::makeRotis(const std::vector<Want>& wants, Look& look) {
    const std::vector<fc::GameObject*>& plates = platesOn(look);
    const std::vector<fc::GameObject*>& rotis = rotisOn(look);
    int wanted = 0;
    for (auto& w : wants) wanted += isRotiDish(w.dish);
    if (wanted == 0) return false;
    std::map<std::string, int> onPlates;
    int emptyPlates = 0;
    for (auto* p : plates) {
        if (isEmptyPlate(p))
            ++emptyPlates;
        else
            ++onPlates[p->name()];
    }
    // A plain roti beyond the plain ones ordered takes a filling someone waits for.
    const int spare = onPlates["roti"] - count(wants, "roti");
    // With two plain rotis plated and one plain order, spare is 1; if someone waits for
    // "roti+nacho" and none is plated, the pass with i = 2 taps its source. With spare at 0 the
    // loop is skipped, which keeps plain rotis for those who ordered them plain.
    for (int i = 0; i < 3 && spare > 0; ++i) {
        const std::string dish = std::string("roti+") + kFillings[i];
        fc::GameObject* source = shownOrNull(kFillingSources[i]);
        if (count(wants, dish) > onPlates[dish] && answersTaps(source)) {
            note("fill a roti with " + std::string(kFillings[i]));
            tap(source);
            return true;
        }
    }
    int baking = 0;
    for (auto* r : rotis) {
        // Burnt rotis are left out of baking because they can no longer fill an order.
        if (picture(r) == "roti_burnt") continue;
        ++baking;
        if (picture(r) == "roti_ready" && answersTaps(r) && emptyPlates > 0) {
            note("roti to a plate");
            tap(r);
            return true;
        }
    }
    // Counts rotis on stoves and on plates, filled or not. With three ordered, one baking and one
    // plated, made is 2 and another may be baked.
    int made = baking;
    for (auto& [dish, n] : onPlates) made += isRotiDish(dish) ? n : 0;
    // The plate places and stoves are counted only as far as a decision needs.
    if (emptyPlates < baking) {
        int unlocked = 0;
        // A hidden lock means the place is open. Counting stops once it exceeds the plates
        // present: with two plates, the third open place already proves there is room.
        for (const char* lock : kPlateLocks)
            if (!shownOrNull(lock) && ++unlocked > int(plates.size())) break;
        fc::GameObject* stack = shownOrNull("rotiPlate_Generator");
        if (int(plates.size()) < unlocked && answersTaps(stack)) {
            note("lay a plate");
            tap(stack);
            return true;
        }
    }
    if (made < wanted) {
        int stoves = 0;
        for (const char* stove : {"stoves/stove1", "stoves/stove2", "stoves/stove3"})
            if (shownOrNull(stove) && ++stoves > int(rotis.size())) break;
        fc::GameObject* source = shownOrNull("roti_Generator");
        // Uses the full rotis list rather than baking, since a burnt roti still occupies its
        // stove.
        if (int(rotis.size()) < stoves && answersTaps(source)) {
            note("bake a roti");
            tap(source);
            return true;
        }
    }
    return false;
}

// The same tap on the fryer either empties it or starts it, so its state has to be read first: a
// ready basket is taken out, a running animation means wait, and otherwise a batch is begun.
// Nothing happens while the portions on the counter cover the orders.
bool SaladBarPlayer::makeFries(const std::vector<Want>& wants, Look& look) {
    const int wanted = count(wants, "frenchFry");
    fc::GameObject* fryer = shownOrNull("frenchFries");
    if (wanted == 0 || !fryer || wanted <= int(friesOn(look).size())) return false;
    fc::GameObject* basket = fryer->child("frySausages");
    if (picture(basket) == "fries_ready") {
        note("fries out");
        tap(fryer);
        return true;
    }
    if (!shownOrNull("frenchFries/fryanim")) {
        note("fry a batch");
        tap(fryer);
        return true;
    }
    return false;
}

bool SaladBarPlayer::makeDrinks(const std::vector<Want>& wants, Look& look) {
    int teaCups = 0, hotCups = 0;
    for (auto* cup : cupsOn(look)) {
        // Cups count whether or not they are ready, so one still filling prevents a second pour
        // for the same order. "hotTea" does not begin with "tea", so the two counts stay apart.
        teaCups += cup->name().rfind("tea", 0) == 0;
        hotCups += cup->name() == "hotTea";
    }
    if (count(wants, "tea") > teaCups)
        for (const char* m : {"tea_place1", "tea_place2", "tea_place3"}) {
            fc::GameObject* machine = shownOrNull(m);
            // The cup check matters when several teas are ordered: it moves on to the next machine
            // instead of tapping one whose place is taken.
            if (answersTaps(machine) && !cupAt(look, machine)) {
                note(std::string("pour tea at ") + m);
                tap(machine);
                return true;
            }
        }
    fc::GameObject* kettle = shownOrNull("hotTea_place");
    if (count(wants, "hotTea") > hotCups && answersTaps(kettle) && !cupAt(look, kettle)) {
        note("pour hot tea");
        tap(kettle);
        return true;
    }
    return false;
}

bool SaladBarPlayer::act() { return result() == Result::Running && lookAndAct(); }

bool SaladBarPlayer::lookAndAct() {
    if (hands_.collectCash()) {
        note("collect a note");
        return true;
    }
    std::vector<Want> wants = waitingEntries();
    // Recorded before serving is tried, so a dish in served_ is also in ordered_.
    for (const Want& w : wants) ordered_.insert(w.dish);
    // One Look can serve all the helpers because each returns straight after its tap or drag; its
    // lists are not used again once the counter has changed.
    Look look;
    if (serveReady(wants, look)) return true;
    if (throwBurnt(look)) return true;
    if (makeRotis(wants, look)) return true;
    if (makeFries(wants, look)) return true;
    if (makeDrinks(wants, look)) return true;
    return false;
}

SaladBarPlayer::Result SaladBarPlayer::playLevel(double seconds) {
    return hands_.playUntilDecided(seconds, pace, [this] { return lookAndAct(); });
}
