/*
 * Supplies the finger, which presses, moves and releases through Input with game steps in between,
 * and on top of it a player for toast and drink levels. Each look reads the waiting orders by tag
 * and takes the first action that applies, from collecting cash down to pouring drinks. Within one
 * look the helpers share a screen::Look and return as soon as they have acted, because any touch
 * steps the game and ends what the Look handed out. The toaster that ignored a tap is remembered
 * from one look to the next.
 */
#include "TestPlayer.h"

#include "ScreenLook.h"

#include <algorithm>
#include <optional>

#include "customers/CustomerCore.h"
#include "customers/OrderServing.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Time.h"
#include "platform/prefs/Prefs.h"

namespace {

using namespace screen;

constexpr float kPlateLift = 0.7f;  // dragged dishes and cups ride this far above the finger
constexpr float kDessertLift = 1.0f;
// Steps for each leg of a drag. A drag to a single point takes nine steps in all: one for the
// press, six moving, one to settle and one for the release.
constexpr int kDragSteps = 6;

// Matches plain toast and every topped kind, such as "order+toast+jam", as they share the prefix.
bool isToastDish(const std::string& tag) { return tag.rfind("order+toast", 0) == 0; }

// Which station pours which drink.
const std::map<std::string, std::vector<std::string>>& drinkMachines() {
    // Built on the first call and kept, so the returned reference stays good. The machines of a
    // drink are tried in the order listed.
    static const std::map<std::string, std::vector<std::string>> m = {
        {"order+drink", {"tea_place1", "tea_place2", "tea_place3"}},
        {"order+coffee", {"coffee_place1", "coffee_place2"}},
        {"order+beer", {"beer_place1"}},
    };
    return m;
}

// Leads from a topped dish to the object that is tapped for its topping. The map is walked by key,
// so butter is tried before jam and jam before salad.
const std::map<std::string, std::string>& toppingSources() {
    static const std::map<std::string, std::string> m = {
        {"order+toast+jam", "jam_toping"},
        {"order+toast+butter", "cheese_toping"},
        {"order+toast+salad", "salad_toping"},
    };
    return m;
}

// Items lying about that could be carried to a customer: plates, cups and desserts, by their tags.
const std::vector<fc::GameObject*>& platesOn(Look& look) { return look.shownWith("breadPlateFunctionality"); }
const std::vector<fc::GameObject*>& cupsOn(Look& look) { return look.shownWith("drinks"); }  // ready or not
const std::vector<fc::GameObject*>& dessertsOn(Look& look) { return look.shownWith("pudding"); }

// How many of a dish a count holds, without adding it.
int countOf(const std::map<std::string, int, std::less<>>& m, std::string_view dish) {
    // The transparent comparison (std::less<>) lets find take the view without building a string.
    auto it = m.find(dish);
    return it == m.end() ? 0 : it->second;
}

// A cup is ready when its picture is the ready drink (its making picture is gone).
bool cupReady(const fc::GameObject* cup) { return picture(cup).find("_ready") != std::string_view::npos; }

// A plate can be carried once its dish shows and no topping is landing on it.
bool plateServable(const fc::GameObject* plate) {
    return answersTaps(plate) && pictureShown(plate) && picture(plate) != "plate_empty";
}

std::vector<fc::GameObject*> toasters(Look& look) {
    std::vector<fc::GameObject*> out;
    for (const char* n : {"toaster1", "toaster2", "toaster3"})
        if (auto* t = look.find(n); t && t->activeInHierarchy()) out.push_back(t);
    return out;
}

}  // namespace

// Press and release fall into separate steps, so the game sees the finger down before it goes up.
// The object must exist, since its position is read at once.
void TestPlayer::tap(fc::GameObject* o) {
    fc::Vec3 s = fc::Camera::worldToScreen(o->position());
    fc::Input::press(s.x, s.y);
    game_.step();
    fc::Input::release();
    game_.step();
}

// Carries an item through the given world points, one leg after another, without lifting the
// finger in between.
void TestPlayer::dragAlong(fc::GameObject* item, const std::vector<fc::Vec3>& world) {
    fc::Vec3 from = fc::Camera::worldToScreen(item->position());
    fc::Input::press(from.x, from.y);
    game_.step();
    for (const fc::Vec3& w : world) {
        fc::Vec3 to = fc::Camera::worldToScreen(w);
        for (int i = 1; i <= kDragSteps; ++i) {
            // `i` runs from 1 to 6, so the fractions go from 1/6 to 1 and the last move lands on
            // the point itself.
            fc::Vec3 p = fc::Vec3::lerp(from, to, float(i) / kDragSteps);
            fc::Input::moveTo(p.x, p.y);
            game_.step();
        }
        from = to;
    }
    game_.step();  // let the contacts settle over the target
    fc::Input::release();
    game_.step();
}

// Gives the finger position that puts the item on the target: for a dessert and a target at height
// 3.0 the finger goes to 2.0.
fc::Vec3 TestPlayer::fingerFor(fc::GameObject* item, fc::GameObject* target) {
    float lift = hasComponentNamed(item, "pudding") ? kDessertLift : kPlateLift;
    fc::Vec3 at = target->position();
    at.y -= lift;
    return at;
}

void TestPlayer::dragOnto(fc::GameObject* item, fc::GameObject* target) { dragTo(item, fingerFor(item, target)); }

// Keeps the order by patience but drops the patience itself. A dish is known by the entry's tag
// here, which is also what plates and cups are matched by.
std::vector<TestPlayer::Want> TestPlayer::waitingEntries() const {
    std::vector<Waiting> seen = screen::waitingEntries();
    std::vector<Want> wants;
    wants.reserve(seen.size());
    for (auto& w : seen) wants.push_back({std::move(w.customer), w.entry->tag()});
    return wants;
}

bool TestPlayer::collectCash() {
    for (fc::GameObject* note : fc::GameObject::findAllWithTag("cash")) {
        if (!answersTaps(note)) continue;
        tap(note);
        ++notes_;
        this->note("collect " + note->name());
        return true;
    }
    return false;
}

// The first want with a finished item is served, so a dish still in the making does not block more
// patient customers. Plates are preferred to cups and cups to desserts.
bool TestPlayer::serveReady(const std::vector<Want>& wants, Look& look) {
    for (const Want& w : wants) {
        fc::GameObject* customer = w.customer.get();
        if (!customer) continue;
        fc::GameObject* item = nullptr;
        for (auto* p : platesOn(look))
            if (!item && p->tag() == w.tag && plateServable(p)) item = p;
        for (auto* cup : cupsOn(look))
            if (!item && cup->tag() == w.tag && cupReady(cup)) item = cup;
        for (auto* d : dessertsOn(look))
            if (!item && d->tag() == w.tag && answersTaps(d)) item = d;
        if (!item) continue;
        note("serve " + w.tag + " to " + customer->name());
        dragOnto(item, customer);
        ++serves_;
        servedDishes_.insert(w.tag);
        return true;
    }
    return false;
}

// Burnt toast is tapped in its toaster and needs no bin, so a missing bin ends the method only
// after the toasters have been checked.
bool TestPlayer::throwAway(Look& look) {
    fc::GameObject* bin = activeObject("dustBin");
    for (fc::GameObject* t : toasters(look))
        if (picture(t) == "toaster_burnt" && answersTaps(t)) {
            note("bin burnt toast " + t->name());
            tap(t);
            ++binned_;
            return true;
        }
    if (!bin) return false;
    for (fc::GameObject* cup : cupsOn(look))
        if (cup->tag() == "waste" && answersTaps(cup)) {
            note("bin spoilt " + cup->name());
            dragOnto(cup, bin);
            ++binned_;
            return true;
        }
    return false;
}

// Does one step of toast making per call: empty a ready toaster, lay a plate, add a topping or
// start a slice. Later stages are reached only when the earlier ones have nothing to do.
bool TestPlayer::makeToast(const std::vector<Want>& wants, Look& look) {
    std::map<std::string, int, std::less<>> demand;
    int toastDemand = 0;
    for (const Want& w : wants)
        if (isToastDish(w.tag)) {
            ++demand[w.tag];
            ++toastDemand;
        }
    const std::vector<fc::GameObject*>& onCounter = platesOn(look);
    std::map<std::string, int, std::less<>> onPlates;
    int emptyPlates = 0;
    for (auto* p : onCounter) {
        // A plate's tag names its dish, or is "empty" while it carries none.
        if (p->tag() == "empty")
            ++emptyPlates;
        else
            ++onPlates[p->tag()];
    }
    fc::GameObject* bread = look.find("bread_Generator");
    fc::GameObject* plateSource = activeObject("bread_plateGenerator");
    // Looked at only when it decides: a plate place still under its lock is not bought.
    std::optional<bool> canLay;
    // Works out its answer on first use and keeps it for the rest of the call. With two plates on
    // the counter the count stops at the third place without a lock, and 2 < 3 allows another
    // plate. A plate source that does not answer leaves the count at 0.
    auto canLayPlate = [&] {
        if (!canLay) {
            int platesBought = 0;
            if (answersTaps(plateSource))
                for (const char* lock :
                     {"plate_lock1", "plate_lock2", "plate_lock3", "plate_lock4", "plate_lock5", "plate_lock6"})
                    if (!shown(lock) && ++platesBought > static_cast<int>(onCounter.size())) break;
            canLay = static_cast<int>(onCounter.size()) < platesBought;
        }
        return *canLay;
    };

    // Counts slices that still need a plate. Burnt ones do not, and neither does the ready one
    // that ignored its tap.
    int busy = 0;
    fc::GameObject* readyToaster = nullptr;
    bool freeToaster = false;
    for (fc::GameObject* t : toasters(look)) {
        std::string_view pic = picture(t);
        if (pic == "toster_bread_ready") {
            if (heldToaster_.get() == t) continue;  // it did not answer: leave it to burn
            ++busy;
            if (!readyToaster) readyToaster = t;
        } else if (t->tag() == "empty") {
            freeToaster = true;
        } else if (pic != "toaster_burnt") {
            ++busy;
        }
    }
    // Once its picture has changed, the toaster is released, so that a later slice in it is tapped
    // again.
    if (heldToaster_ && picture(heldToaster_.get()) != "toster_bread_ready") heldToaster_ = {};

    // Ready toast first, before it burns.
    if (readyToaster && emptyPlates > 0) {
        note("tap ready " + readyToaster->name());
        tap(readyToaster);
        game_.step();
        // Still ready after the tap and an extra step means the tap had no effect. Without
        // remembering this, each following look could tap the same toaster again and never get to
        // other work.
        if (picture(readyToaster) == "toster_bread_ready") heldToaster_ = readyToaster->ref();
        return true;
    }
    // Every slice on its way needs a plate to land on.
    if (emptyPlates < busy && canLayPlate()) {
        note("lay plate");
        tap(plateSource);
        return true;
    }
    // A topping goes to the first plain toast, so top only a surplus plain one.
    int plainSurplus = countOf(onPlates, "order+toast") - countOf(demand, "order+toast");
    for (auto& [dish, source] : toppingSources()) {
        if (countOf(demand, dish) <= countOf(onPlates, dish) || plainSurplus <= 0) continue;
        fc::GameObject* src = activeObject(source);
        bool landed = std::any_of(onCounter.begin(), onCounter.end(),
                                  [](fc::GameObject* p) { return p->tag() == "order+toast" && plateServable(p); });
        if (answersTaps(src) && landed) {
            note("top " + dish);
            tap(src);
            game_.step();
            return true;
        }
    }
    // Slices under way plus every filled plate, wanted or not. With three toast orders, one slice
    // toasting and two filled plates, 3 <= 3 and no more bread is needed.
    int supply = busy;
    for (auto& [dish, n] : onPlates) supply += n;
    if (toastDemand <= supply) return false;
    if (emptyPlates == 0 && !answersTaps(bread) && canLayPlate()) {
        note("lay plate");
        tap(plateSource);
        return true;
    }
    if (freeToaster && answersTaps(bread)) {
        // The slice about to start is counted in: one empty plate and one busy toaster are not
        // enough, so a plate comes first if one can be laid.
        if (emptyPlates <= busy && canLayPlate()) {
            note("lay plate");
            tap(plateSource);
            return true;
        }
        note("tap bread");
        tap(bread);
        return true;
    }
    return false;
}

// Starts one drink per call, for the first kind with fewer cups than orders, at the first of its
// machines that answers and is not busy.
bool TestPlayer::makeDrinks(const std::vector<Want>& wants, Look& look) {
    std::map<std::string, int> demand;
    for (const Want& w : wants)
        if (drinkMachines().count(w.tag)) ++demand[w.tag];
    if (demand.empty()) return false;
    std::map<std::string, int> cups;
    for (auto* cup : cupsOn(look)) ++cups[cup->tag()];
    for (auto& [drink, n] : demand) {
        if (n <= cups[drink]) continue;
        for (const std::string& name : drinkMachines().at(drink)) {
            fc::GameObject* m = activeObject(name);
            if (!answersTaps(m)) continue;
            // A machine whose cup still stands there is busy.
            bool busy = false;
            // The cup is a child of the machine it stands at, so comparing parents shows which
            // machine is taken.
            for (auto* cup : cupsOn(look))
                if (cup->parent() == m) busy = true;
            if (busy) continue;
            note("pour " + drink + " at " + name);
            tap(m);
            return true;
        }
    }
    return false;
}

bool TestPlayer::followHints(Look& look) {
    // The burn lesson asks for a slice although nobody ordered toast.
    if (shown("Panel_tutorial/tut_burn_tapPlate")) {
        fc::GameObject* bread = look.find("bread_Generator");
        bool free = false;
        // One toaster tagged "empty" is enough to follow the hint.
        for (auto* t : toasters(look)) free = free || t->tag() == "empty";
        if (answersTaps(bread) && free) {
            note("tap bread (lesson)");
            tap(bread);
            return true;
        }
    }
    return false;
}

bool TestPlayer::act() { return result() == Result::Running && lookAndAct(); }

// Serving comes before making more, so finished items leave first. The lesson is followed before
// makeToast, which does nothing without a toast order.
bool TestPlayer::lookAndAct() {
    if (collectCash()) return true;
    std::vector<Want> wants = waitingEntries();
    // Taken down before acting, so a dish counts as ordered even if it is never served.
    for (const Want& w : wants) ordered_.insert(w.tag);
    Look look;
    if (serveReady(wants, look)) return true;
    if (throwAway(look)) return true;
    if (followHints(look)) return true;
    if (makeToast(wants, look)) return true;
    if (makeDrinks(wants, look)) return true;
    return false;
}

TestPlayer::Result TestPlayer::result() const {
    if (shown("Window-Completed")) return Result::Won;
    if (shown("Window-Failed")) return Result::Failed;
    return Result::Running;
}

TestPlayer::Result TestPlayer::playLevel(double seconds) {
    return playUntilDecided(seconds, pace, [this] { return lookAndAct(); });
}

// `look` has to step the game whenever it returns true, and `frames` must be positive: the step
// count is what ends the loop while the level is undecided. The limit uses whole seconds only, and
// the last action may run a little past it.
TestPlayer::Result TestPlayer::playUntilDecided(double seconds, int frames, const std::function<bool()>& look) {
    const int64_t until = game_.engine().stepCount() + fc::Time::kStepsPerSecond * static_cast<int64_t>(seconds);
    while (result() == Result::Running && static_cast<int64_t>(game_.engine().stepCount()) < until) {
        if (!look()) game_.step(frames);
    }
    return result();
}
