/*
 * Turns a tap on a drink machine into a cup. One table of six rows drives it: awake() looks up the
 * machine and cup place of each row, onPointerDown() matches the tapped object's name to a row and
 * checks the owned count, and make() creates the cup and marks the machine filled. The arrays of
 * machines, places and cups share the table's index, so awake() has to run before make() can do
 * anything.
 */
#include "coffee_tea_generate.h"

#include "platform/engine/Registry.h"
#include "platform/engine/Resources.h"
#include "platform/prefs/Prefs.h"
#include "stations/StationObjects.h"
#include "stations/TutorialPanel.h"

FC_REGISTER_COMPONENT(coffee_tea_generate)

namespace {
// The generate methods use fixed row numbers, so the order must stay. `needs` is a strict limit:
// with "HoneyTeaMachine_quantity" at 2, tea_place2 works (2 > 1) but tea_place3 does not (2 > 2
// fails). The rows without a key, tea_place1 and coffee_place1, are not limited.
const coffee_tea_generate::Machine kMachines[6] = {
    {"tea_place1", "tea_anim", "tea1", "breakFast_special/tea", "tea", nullptr, 0},
    {"tea_place2", "tea_anim", "tea2", "breakFast_special/tea", "tea", "HoneyTeaMachine_quantity", 1},
    {"tea_place3", "tea_anim", "tea3", "breakFast_special/tea", "tea", "HoneyTeaMachine_quantity", 2},
    {"coffee_place1", "coffeeFalling", "coffee1", "breakFast_special/coffee", "coffee", nullptr, 0},
    {"coffee_place2", "coffeeFalling", "coffee2", "breakFast_special/coffee", "coffee", "LemonTeaMachine_quantity", 1},
    {"beer_place1", "beer_anim", "beer1", "breakFast_special/beer", "beer", "DrinkMachine_quantity", 0},
};

// Tries find() first and findAny() second; an object that neither finds becomes an empty ref,
// which the callers test for.
fc::Ref<fc::GameObject> findByName(const std::string& name) {
    fc::GameObject* o = fc::GameObject::find(name);
    if (!o) o = fc::GameObject::findAny(name);
    return o ? o->ref() : fc::Ref<fc::GameObject>{};
}
}  // namespace

const coffee_tea_generate::Machine* coffee_tea_generate::machineNamed(const std::string& name) {
    // Iterates by reference because the address returned must point into the table:
    // onPointerDown() subtracts the table's start from it to get the row index.
    for (auto& m : kMachines)
        if (name == m.machine) return &m;
    return nullptr;
}

void coffee_tea_generate::describe(fc::Fields& f) {
    f.method("generate_tea1_onTap", [this] { generate_tea1_onTap(); });
    f.method("generate_tea2_onTap", [this] { generate_tea2_onTap(); });
    f.method("generate_tea3_onTap", [this] { generate_tea3_onTap(); });
    f.method("generate_coffee_mode1_onTap", [this] { generate_coffee_mode1_onTap(); });
    f.method("generate_coffee_mode2_onTap", [this] { generate_coffee_mode2_onTap(); });
    f.method("generate_beer1_onTap", [this] { generate_beer1_onTap(); });
}

void coffee_tea_generate::awake() {
    registerRoutine("hide_tut", [this] { return hide_tut(); });
    registerRoutine("hide_tu", [this] { return hide_tu(); });
    fc::GameObject* places = fc::GameObject::findAny("drinks_places");
    for (int i = 0; i < 6; ++i) {
        machines_[i] = findByName(kMachines[i].machine);
        // A missing place is tolerated: make() then skips the positioning and scaling of the cup.
        fc::GameObject* place = places ? places->child(kMachines[i].place) : nullptr;
        places_[i] = place ? place->ref() : fc::Ref<fc::GameObject>{};
        if (fc::GameObject* m = machines_[i].get()) fc::setActive(m->child(kMachines[i].pour), false);
    }
}

fc::GameObject* coffee_tea_generate::machine(int index) const { return machines_[index].get(); }

// Knows only the cups this component made, as `cups_` belongs to the instance. An unknown machine
// name gives null, just like a machine without a cup.
fc::GameObject* coffee_tea_generate::cupAt(const std::string& machineName) const {
    for (int i = 0; i < 6; ++i)
        if (machineName == kMachines[i].machine) return cups_[i].get();
    return nullptr;
}

void coffee_tea_generate::onPointerDown() {
    const std::string& name = gameObject()->name();
    if (name == "tea_place1") {
        // The tutorial panels leave in two stages: exit() on the background now, then hide() from
        // a routine 0.2 s later. The tap still makes tea in either case.
        if (TutorialPanel::on(TutorialPanel::kTea)) {
            TutorialPanel::exit("tut_taponteaMachine/blkBg");
            startRoutine("hide_tut");
        }
        if (TutorialPanel::on(TutorialPanel::kBurn)) {
            TutorialPanel::exit("tut_burn_tapPlate/blkBg");
            TutorialPanel::hide("tut_burn_taptea");
            startRoutine("hide_tu");
        }
        generate_tea1_onTap();
        return;
    }
    const Machine* m = machineNamed(name);
    if (!m) return;
    if (m->countKey && fc::Prefs::getInt(m->countKey) <= m->needs) return;
    make(static_cast<int>(m - kMachines));
}

void coffee_tea_generate::generate_tea1_onTap() { make(0); }
void coffee_tea_generate::generate_tea2_onTap() { make(1); }
void coffee_tea_generate::generate_tea3_onTap() { make(2); }
void coffee_tea_generate::generate_coffee_mode1_onTap() { make(3); }
void coffee_tea_generate::generate_coffee_mode2_onTap() {
    // Repeats the limit of the table row, so a call through the registered method name is held to
    // it as well: a quantity of 1 does nothing, 2 makes a cup.
    if (fc::Prefs::getInt("LemonTeaMachine_quantity") <= 1) return;
    make(4);
}
void coffee_tea_generate::generate_beer1_onTap() { make(5); }

void coffee_tea_generate::make(int i) {
    fc::GameObject* m = machine(i);
    if (!m) return;
    // The cup is destroyed 0.5 s after it was served or binned; only then is the machine free again.
    if (!m->compareTag(kEmptyTag) && !cups_[i]) m->setTag(kEmptyTag);
    // A machine that is still busy ignores the tap, before the pour child or the tag is touched.
    if (!m->compareTag(kEmptyTag)) return;
    fc::setActive(m->child(kMachines[i].pour), true);
    m->setTag(kFilledTag);
    fc::GameObject* owner = gameObject();
    fc::GameObject* cup = fc::Resources::instantiate(kMachines[i].cup, owner);
    cups_[i] = cup->ref();
    if (fc::GameObject* place = places_[i].get()) {
        cup->setPosition(place->position());
        cup->setLocalScale(place->localScale());
    }
    // Cups from the three tea machines all end up named "tea", so the name tells the drink and not
    // the machine.
    cup->setName(kMachines[i].name);
}

fc::Routine coffee_tea_generate::hide_tut() {
    co_await fc::Wait::seconds(0.2);
    TutorialPanel::hide("tut_taponteaMachine");
}

fc::Routine coffee_tea_generate::hide_tu() {
    co_await fc::Wait::seconds(0.2);
    TutorialPanel::hide("tut_burn_tapPlate");
}
