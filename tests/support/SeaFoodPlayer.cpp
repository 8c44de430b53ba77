/*
 * Plays a level as a run of single decisions. Each look reads the waiting orders from the scene,
 * then tries to collect cash, serve, discard, cook, bake and pour, in that order, and stops at the
 * first one that acts. The helpers share one screen::Look, whose lists start over once the game
 * has stepped, so a helper returns right after its action instead of deciding again from old
 * lists. Touches go through hands_, which steps the game; a look that finds nothing to do takes no
 * step, and playLevel steps instead.
 */
#include "SeaFoodPlayer.h"

#include "ScreenLook.h"

#include <algorithm>

#include "customers/CustomerCore.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Time.h"

namespace {

// dragOnto subtracts one of these lifts from the target's height, so the carried item, not the
// finger, ends up on the target.
constexpr float kDishLift = 0.7f;  // plates, pizzas and cups ride this far above the finger
constexpr float kCandyLift = 1.0f;
constexpr float kToppingLift = 0.3f;

// Null counts as not shown, so results of find and child can be passed in unchecked.
bool shown(const fc::GameObject* o) { return o && o->activeInHierarchy(); }

// One enabled collider is enough. Null gives false here too, which the callers below rely on when
// a source is not found.
bool answersTaps(const fc::GameObject* o) {
    if (!shown(o)) return false;
    for (auto& c : o->components())
        if (auto* col = dynamic_cast<fc::Collider2D*>(c.get()); col && col->isActiveAndEnabled()) return true;
    return false;
}

using screen::picture;

// The object's components are walked without a null check, so `o` must exist.
bool has(const fc::GameObject* o, const char* className) { return screen::hasComponentNamed(o, className); }

using screen::Look;

// The length test comes first because the subtraction would wrap round for a shorter `s`; an empty
// picture name is therefore simply no match.
bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// rfind with position 0 tests the start only: "food2" and "food2+topping3" pass,
// "pizzaBase+topping1" does not.
bool isSeaFood(const std::string& dish) { return dish.rfind("food", 0) == 0; }
bool isPizza(const std::string& dish) { return dish.rfind("pizzaBase", 0) == 0; }
// "food2" of "food2+topping3".
std::string baseOf(const std::string& dish) { return dish.substr(0, dish.find('+')); }
// "food2+topping3" gives "topping3"; a plain "food2" gives an empty string, which the callers read
// as no topping.
std::string toppingOf(const std::string& dish) {
    auto p = dish.find('+');
    return p == std::string::npos ? std::string() : dish.substr(p + 1);
}

// Whether more than `n` of the places are bought (a place under its lock is not), looking at no more locks than
// that needs.
template <size_t N>
bool boughtMoreThan(Look& look, const char* const (&locks)[N], size_t n) {
    // A lock that is hidden or not found counts as a bought place. With `n` as the number of
    // plates standing there, true means a bought place is still free: for two plates and no locks
    // shown, the third lock already settles it.
    size_t bought = 0;
    for (const char* lock : locks)
        if (!shown(look.find(lock)) && ++bought > n) return true;
    return false;
}
// Look keeps only views of the paths it is asked for, so these must stay literals.
const char* const kPlateLocks[] = {"Plates_Parent/plate_lock1", "Plates_Parent/plate_lock2",
                                   "Plates_Parent/plate_lock3", "Plates_Parent/plate_lock4"};
const char* const kPizzaPlaceLocks[] = {"pizzaPlaces/place_lock1", "pizzaPlaces/place_lock2",
                                        "pizzaPlaces/place_lock3"};

}  // namespace

// Child 0 is the food and child 1 the topping. An inactive food makes the plate go by its own
// name, and an inactive topping is left out: active "food2" with active "topping3" reads
// "food2+topping3", with an inactive one just "food2".
std::string SeaFoodPlayer::plateDish(const fc::GameObject* plate) {
    fc::GameObject* food = plate->childCount() > 0 ? plate->childAt(0) : nullptr;
    fc::GameObject* topping = plate->childCount() > 1 ? plate->childAt(1) : nullptr;
    if (!food || !food->activeSelf()) return plate->name();
    if (topping && topping->activeSelf()) return food->name() + "+" + topping->name();
    return food->name();
}

// The lift depends on the component the item carries. For a plate and a target at height 2.0 the
// finger goes to 1.3, and the plate riding 0.7 above it arrives at 2.0.
void SeaFoodPlayer::dragOnto(fc::GameObject* item, fc::GameObject* target) {
    float lift = has(item, "pudding_forth")            ? kCandyLift
                 : has(item, "topping_function_forth") ? kToppingLift
                                                       : kDishLift;
    fc::Vec3 at = target->position();
    at.y -= lift;
    hands_.dragTo(item, at);
}

// Customers without a shown order or without a CustomerCore are left out. A customer with several
// entries yields one Want for each, all with the same patience.
std::vector<SeaFoodPlayer::Want> SeaFoodPlayer::waitingEntries() const {
    std::vector<std::pair<float, Want>> found;
    for (fc::GameObject* c : fc::GameObject::findAllWithTag("customer")) {
        fc::GameObject* order = c->child("order");
        if (!shown(order)) continue;
        auto* core = c->getComponent<CustomerCore>();
        if (!core) continue;
        fc::Ref<fc::GameObject> customer;
        bool held = false;
        for (fc::GameObject* e : order->children())
            if (shown(e) && e->compareTag("order")) {
                // The reference is taken at the customer's first matching entry and reused for the
                // later ones.
                if (!held) customer = c->ref();
                held = true;
                found.push_back({core->currentTym, Want{customer, e->name()}});
            }
    }
    // Stable, so entries with equal patience, such as several dishes of one customer, keep the
    // order in which they were found.
    std::stable_sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<Want> wants;
    wants.reserve(found.size());
    for (auto& f : found) wants.push_back(std::move(f.second));
    return wants;
}

// Takes one cash note per call, since the tap steps the game and the next look must search again.
// Notes that do not answer taps are passed over.
bool SeaFoodPlayer::collectCash() {
    for (fc::GameObject* note : fc::GameObject::findAllWithTag("cash")) {
        if (!answersTaps(note)) continue;
        tap(note);
        // The loop variable hides the method of the same name, hence `this->`.
        this->note("collect " + note->name());
        return true;
    }
    return false;
}

// Goes through the wants from the least patient on and serves the first one that has a finished
// item. A hurried customer whose dish is not ready does not hold up the others.
bool SeaFoodPlayer::serveReady(const std::vector<Want>& wants, Look& look) {
    for (const Want& w : wants) {
        // The reference may no longer lead to an object; that want is skipped.
        fc::GameObject* customer = w.customer.get();
        if (!customer) continue;
        fc::GameObject* item = nullptr;
        // The `!item` test keeps the first match, so plates win over pizzas, pizzas over cups and
        // cups over candies.
        for (auto* p : look.shownWith("plateFunctionality_forth"))
            if (!item && plateDish(p) == w.dish && answersTaps(p)) item = p;
        for (auto* p : look.shownWith("pizzaFunctionality_forth"))
            if (!item && p->name() == w.dish && answersTaps(p)) item = p;
        // A cup is judged by its picture, not by its collider: it has to end in "_ready".
        for (auto* cup : look.shownWith("drinksFunctionality_forth"))
            if (!item && cup->name() == w.dish && endsWith(picture(cup), "_ready")) item = cup;
        for (auto* candy : look.shownWith("pudding_forth"))
            if (!item && candy->name() == w.dish && answersTaps(candy)) item = candy;
        if (!item) continue;
        note("serve " + w.dish + " to " + customer->name());
        dragOnto(item, customer);
        // Counted once the drag is done, so serves_ is the number of drags to customers, while
        // served_ holds each dish name once.
        ++serves_;
        served_.insert(w.dish);
        return true;
    }
    return false;
}

// Burnt things go first and are tapped where they are. Only after that are unwanted plates and
// pizzas dragged to the bin, and only when their places are full.
bool SeaFoodPlayer::throwAway(const std::vector<Want>& wants, Look& look) {
    for (auto* food : look.shownWith("mainfood_making_forth"))
        if (endsWith(picture(food), "_burnt") && answersTaps(food)) {
            note("bin burnt " + food->name());
            tap(food);
            ++binned_;
            return true;
        }
    fc::GameObject* oven = look.find("Pizza_machine");
    if (shown(oven) && picture(oven->child("rawPizza_base")) == "pizza_base_burnt") {
        note("bin burnt pizza base");
        tap(oven);
        ++binned_;
        return true;
    }
    // A dish nobody waits for, on the last free place, goes to the dustbin to make room.
    std::map<std::string, int> demand;
    // Counts orders per full dish name, so "food2" and "food2+topping3" are separate entries.
    for (const Want& w : wants) ++demand[w.dish];
    fc::GameObject* bin = fc::GameObject::find("dustBin");
    const auto& plates = look.shownWith("plateFunctionality_forth");
    // Not more places bought than plates standing means that no further plate could be laid. While
    // one could, nothing needs to be cleared.
    if (bin && !boughtMoreThan(look, kPlateLocks, plates.size())) {
        bool emptySlot = false;
        // A plate whose first child is tagged "empty" still has room for food, and one such plate
        // is enough to keep all the others. The plates need at least one child here.
        for (auto* p : plates) emptySlot = emptySlot || p->childAt(0)->compareTag("empty");
        for (auto* p : plates) {
            std::string dish = plateDish(p);
            // Looking up an unknown dish adds a zero to `demand`, which leaves the pizza sum below
            // unchanged.
            if (!isSeaFood(dish) || demand[dish] > 0 || !answersTaps(p)) continue;
            // A plain dish is kept while an order could use it as a base: "food2" stays as long as
            // somebody waits for "food2+topping3".
            bool couldBeTopped = toppingOf(dish).empty() && std::any_of(wants.begin(), wants.end(), [&](auto& w) {
                                     return baseOf(w.dish) == dish;
                                 });
            if (couldBeTopped || emptySlot) continue;
            note("bin plate " + dish);
            dragOnto(p, bin);
            ++binned_;
            return true;
        }
    }
    const auto& pizzas = look.shownWith("pizzaFunctionality_forth");
    if (bin && shown(oven) && !boughtMoreThan(look, kPizzaPlaceLocks, pizzas.size())) {
        int pizzaDemand = 0;
        // Adds up orders, not kinds: two orders for one pizza and one for another make 3.
        for (auto& [d, n] : demand) pizzaDemand += isPizza(d) ? n : 0;
        for (auto* p : pizzas) {
            // With no pizza ordered at all nothing is binned; a pizza goes only when it blocks the
            // place of another one that is wanted.
            if (pizzaDemand == 0 || demand[p->name()] > 0 || !answersTaps(p)) continue;
            if (p->name() == "pizzaBase") continue;  // it may still be topped
            note("bin pizza " + p->name());
            dragOnto(p, bin);
            ++binned_;
            return true;
        }
    }
    return false;
}

// Works backwards along the kitchen: first plate what is ready, then top plain dishes, then lay
// plates for food in the pots, and only then boil more. Each call does at most one of these, and
// without a sea-food order it does nothing.
bool SeaFoodPlayer::cookSeaFood(const std::vector<Want>& wants, Look& look) {
    std::map<std::string, int> demand, onPlates;
    for (const Want& w : wants)
        if (isSeaFood(w.dish)) ++demand[w.dish];
    if (demand.empty()) return false;
    const auto& plates = look.shownWith("plateFunctionality_forth");
    const auto& foods = look.shownWith("mainfood_making_forth");
    int emptyFoodSlots = 0;
    for (auto* p : plates) {
        if (p->childAt(0)->compareTag("empty"))
            ++emptyFoodSlots;
        else
            ++onPlates[plateDish(p)];
    }
    int cooking = 0;
    // Ready foods count as cooking too, since they also still need a plate; burnt ones never reach
    // one.
    for (auto* f : foods) cooking += endsWith(picture(f), "_burnt") ? 0 : 1;

    // Ready food first, before it burns.
    if (emptyFoodSlots > 0)
        for (auto* f : foods)
            if (endsWith(picture(f), "_ready") && answersTaps(f)) {
                note("plate " + f->name());
                tap(f);
                // One more step passes before the next look, on top of the two steps of the tap.
                game_.step();
                return true;
            }
    // A topping on a plain dish that is more than the plain orders need.
    for (auto& [dish, n] : demand) {
        std::string base = baseOf(dish), top = toppingOf(dish);
        // Skips plain dishes and those with enough topped plates already.
        if (top.empty() || n <= onPlates[dish]) continue;
        // With one order for "food2", one for "food2+topping3" and a single plain plate, 1 <= 1
        // keeps that plate for the plain order; a second plain plate may be topped. The lookup can
        // insert a zero into `demand` during the loop, which std::map iterators survive.
        if (onPlates[base] <= demand[base]) continue;
        fc::GameObject* plate = nullptr;
        // The topping child must still be tagged "empty", so a dish is not topped twice.
        for (auto* p : plates)
            if (!plate && plateDish(p) == base && p->childAt(1)->compareTag("empty") && answersTaps(p)) plate = p;
        fc::GameObject* topping = nullptr;
        // A topping is picked only if its parent bears the same name as the topping itself.
        for (auto* t : look.shownWith("topping_function_forth"))
            if (!topping && t->name() == top && t->parent() && t->parent()->name() == top && answersTaps(t))
                topping = t;
        if (!plate || !topping) continue;
        note("top " + base + " with " + top);
        dragOnto(topping, plate);
        return true;
    }
    // Every food on its way needs a plate to land on.
    fc::GameObject* stack = fc::GameObject::find("plateStack");
    // A stack that is not found or does not answer makes this false, whatever places are bought.
    const bool canLay = answersTaps(stack) && boughtMoreThan(look, kPlateLocks, plates.size());
    if (canLay && emptyFoodSlots < cooking) {
        note("lay plate");
        tap(stack);
        return true;
    }
    // A food of a kind more customers want than pots and plates hold.
    std::map<std::string, int> kindDemand, kindSupply;
    // Plain and topped orders need the same food: one "food2" and two "food2+topping3" make a
    // demand of 3 for "food2".
    for (auto& [dish, n] : demand) kindDemand[baseOf(dish)] += n;
    for (auto& [dish, n] : onPlates) kindSupply[baseOf(dish)] += n;
    for (auto* f : foods)
        if (!endsWith(picture(f), "_burnt")) ++kindSupply[f->name()];
    // A free pot: the pots are counted only until there are more than the foods on them.
    int pots = 0;
    for (const char* pot : {"boilingPot/pot1", "boilingPot/pot2", "boilingPot/pot3"})
        if (shown(fc::GameObject::find(pot)) && ++pots > static_cast<int>(foods.size())) break;
    // Burnt foods are counted here because they still take up a pot. With one food and two pots
    // shown, 1 >= 2 is false and another may be boiled.
    if (static_cast<int>(foods.size()) >= pots) return false;
    for (auto& [kind, n] : kindDemand) {
        if (n <= kindSupply[kind]) continue;
        fc::GameObject* source = fc::GameObject::find("seaFoods/" + kind);
        if (!answersTaps(source)) continue;
        // The new food will need a plate as well, so equal numbers are not enough: with one empty
        // plate and one food cooking, a plate is laid first. If none can be laid, the food is
        // boiled all the same.
        if (emptyFoodSlots <= cooking && canLay) {
            note("lay plate");
            tap(stack);
            return true;
        }
        note("boil " + kind);
        tap(source);
        return true;
    }
    return false;
}

// Takes ready pizzas out first, then tops plain ones, then bakes. A missing or hidden oven ends
// the method at once.
bool SeaFoodPlayer::bakePizza(const std::vector<Want>& wants, Look& look) {
    fc::GameObject* oven = look.find("Pizza_machine");
    if (!shown(oven)) return false;
    std::map<std::string, int> demand, have;
    int pizzaDemand = 0;
    for (const Want& w : wants)
        if (isPizza(w.dish)) {
            ++demand[w.dish];
            ++pizzaDemand;
        }
    const auto& pizzas = look.shownWith("pizzaFunctionality_forth");
    for (auto* p : pizzas) ++have[p->name()];
    // Whether a pizza place is free for what the oven gives.
    const bool placeFree = boughtMoreThan(look, kPizzaPlaceLocks, pizzas.size());
    fc::GameObject* raw = oven->child("rawPizza_base");
    // Without a raw base in the oven the picture is an empty view, which matches nothing.
    const std::string_view base = picture(raw);
    if (base == "pizza_base_ready" && placeFree) {
        note("take out pizzas");
        tap(oven);
        return true;
    }
    // Checked after the take-out, so a ready pizza leaves the oven even when nobody waits for one.
    if (pizzaDemand == 0) return false;
    for (int t = 1; t <= 3; ++t) {
        std::string dish = "pizzaBase+topping" + std::to_string(t);
        // Same surplus rule as for sea food: a plain pizza is topped only if there are more of
        // them than plain orders.
        if (demand[dish] <= have[dish] || have["pizzaBase"] <= demand["pizzaBase"]) continue;
        // At least one plain pizza must answer taps before a topping is tapped. The topping is not
        // dragged, so no particular pizza is chosen here.
        bool landed = std::any_of(pizzas.begin(), pizzas.end(),
                                  [](auto* p) { return p->name() == "pizzaBase" && answersTaps(p); });
        fc::GameObject* source = fc::GameObject::find("pizzaToppings/topping" + std::to_string(t));
        if (!landed || !answersTaps(source)) continue;
        note("top pizza with topping" + std::to_string(t));
        tap(source);
        game_.step();
        return true;
    }
    // Both signs are needed: the tag says empty and no raw base hangs below the oven.
    const bool ovenFree = oven->compareTag("empty") && !raw;
    // Compares all pizza orders with all pizzas shown, whatever their kind: three orders and one
    // pizza mean another baking, provided a place is free.
    if (ovenFree && pizzaDemand > static_cast<int>(pizzas.size()) && placeFree) {
        fc::GameObject* dough = fc::GameObject::find("rawPizzaSource");
        if (!answersTaps(dough)) return false;
        note("bake pizza");
        tap(dough);
        return true;
    }
    return false;
}

// Pours one juice per call. Cups are counted in any state, so one still being filled already holds
// back a second of its kind.
bool SeaFoodPlayer::pourJuice(const std::vector<Want>& wants, Look& look) {
    std::map<std::string, int> demand, cups;
    for (const Want& w : wants)
        if (w.dish.rfind("juice", 0) == 0) ++demand[w.dish];
    for (auto* cup : look.shownWith("drinksFunctionality_forth")) ++cups[cup->name()];
    for (auto& [juice, n] : demand) {
        if (cups[juice] > 0) continue;  // its machine is busy with the one cup it pours at a time
        // Drops the five letters of "juice", so "juice2" leads to "teaGenerator/tea_place2".
        fc::GameObject* machine = fc::GameObject::find("teaGenerator/tea_place" + juice.substr(5));
        if (!answersTaps(machine)) continue;
        note("pour " + juice);
        tap(machine);
        return true;
    }
    return false;
}

// The result is checked here for callers from outside; playLevel checks it in its own loop and
// calls lookAndAct directly.
bool SeaFoodPlayer::act() { return result() == Result::Running && lookAndAct(); }

bool SeaFoodPlayer::lookAndAct() {
    if (collectCash()) return true;
    std::vector<Want> wants = waitingEntries();
    // Recorded before any action, so dishes that are never served are in the set as well.
    for (const Want& w : wants) ordered_.insert(w.dish);
    Look look;
    if (serveReady(wants, look)) return true;
    if (throwAway(wants, look)) return true;
    if (cookSeaFood(wants, look)) return true;
    if (bakePizza(wants, look)) return true;
    if (pourJuice(wants, look)) return true;
    return false;
}

// The windows are looked up whether shown or not and count only when shown. If both were, the
// level would count as won.
SeaFoodPlayer::Result SeaFoodPlayer::result() const {
    if (shown(fc::GameObject::findAny("Window-Completed"))) return Result::Won;
    if (shown(fc::GameObject::findAny("Window-Failed"))) return Result::Failed;
    return Result::Running;
}

// The limit counts from the step at which the call begins, and the fraction of `seconds` is
// dropped: 90.7 plays as 90.
SeaFoodPlayer::Result SeaFoodPlayer::playLevel(double seconds) {
    const int64_t until = game_.engine().stepCount() + fc::Time::kStepsPerSecond * static_cast<int64_t>(seconds);
    while (result() == Result::Running && static_cast<int64_t>(game_.engine().stepCount()) < until)
        if (!lookAndAct()) game_.step(pace);
    return result();
}
