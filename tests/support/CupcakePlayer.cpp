/*
 * Plays the cupcake counter by looking at the scene and making at most one move per look. The
 * moves are tried in a fixed order, and the first that acts ends the look: prompts, cash, parked
 * cupcakes, desserts, then the station. The waiting requests are read once per look and handed
 * down, so these steps judge by the same list. playLevel() repeats the look and steps the game
 * itself only when there was nothing to do.
 */
#include "CupcakePlayer.h"

#include "ScreenLook.h"

#include <algorithm>

#include "customers/CustomerCore.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Time.h"

namespace {

// Desserts are dropped one unit below the customer's position, since dragOnto() subtracts the lift
// from y.
constexpr float kDessertLift = 1.0f;

bool shown(const std::string& path) {
    fc::GameObject* o = fc::GameObject::findAny(path);
    return o && o->activeInHierarchy();
}

// Stricter than shown(): an object can be visible while its colliders are off, and tapping it
// would then be a wasted move.
bool answersTaps(const fc::GameObject* o) {
    if (!o || !o->activeInHierarchy()) return false;
    for (auto& c : o->components())
        if (auto* col = dynamic_cast<fc::Collider2D*>(c.get()); col && col->isActiveAndEnabled()) return true;
    return false;
}

// A missing object, a missing renderer and a disabled renderer all give the empty string, so a
// hidden layer counts as no layer.
std::string shownPicture(const fc::GameObject* o) {
    auto* sr = o ? o->getComponent<fc::SpriteRenderer>() : nullptr;
    return sr && sr->enabled() ? sr->sprite : std::string();
}

// The station's button for a layer's picture, if it is out on the counter.
fc::GameObject* buttonFor(int layer, const std::string& picture) {
    fc::GameObject* column = fc::GameObject::find("station/" + std::to_string(layer));
    if (!column) return nullptr;
    for (auto* b : column->children())
        if (b->activeInHierarchy() && shownPicture(b) == picture) return b;
    return nullptr;
}

// Takes the first active slot tagged empty; null means there is nowhere to park, and the cupcake
// goes to the bin instead.
fc::GameObject* freeSlot() {
    for (const char* s : {"savingPos/savingPos1", "savingPos/savingPos2", "savingPos/savingPos3"}) {
        fc::GameObject* slot = fc::GameObject::find(s);
        if (slot && slot->activeInHierarchy() && slot->tag() == "empty") return slot;
    }
    return nullptr;
}

}  // namespace

// The first six children are the layers, in order. A null cake gives six empty names, which lets
// build() treat an empty station like a cupcake with nothing on it yet.
std::array<std::string, 6> CupcakePlayer::layersOf(const fc::GameObject* cake) {
    std::array<std::string, 6> out;
    for (int i = 0; i < 6 && cake && i < cake->childCount(); ++i) out[size_t(i)] = shownPicture(cake->childAt(i));
    return out;
}

std::vector<CupcakePlayer::Want> CupcakePlayer::waitingRequests() const {
    std::vector<std::pair<float, Want>> found;
    for (fc::GameObject* c : fc::GameObject::findAllWithTag("customer")) {
        fc::GameObject* order = c->child("order");
        if (!order || !order->activeInHierarchy()) continue;
        auto* core = c->getComponent<CustomerCore>();
        if (!core) continue;
        for (fc::GameObject* r : order->children()) {
            // The seventh child holds the dessert picture, so a request with fewer children cannot
            // be read.
            if (!r->activeInHierarchy() || r->tag() != "order" || r->childCount() < 7) continue;
            found.push_back({core->currentTym, Want{c->ref(), layersOf(r), shownPicture(r->childAt(6))}});
        }
    }
    // Lowest currentTym first; the stable sort keeps requests with equal times, such as those of
    // one customer, in the order found.
    std::stable_sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<Want> wants;
    wants.reserve(found.size());
    for (auto& f : found) wants.push_back(std::move(f.second));
    return wants;
}

void CupcakePlayer::tapButton(const std::string& path) { game_.tap(path); }

void CupcakePlayer::dragOnto(fc::GameObject* item, fc::GameObject* target, float lift) {
    fc::Vec3 at = target->position();
    at.y -= lift;
    hands_.dragTo(item, at);
}

fc::GameObject* CupcakePlayer::cupcakeInProgress() const {
    for (fc::GameObject* c : fc::GameObject::findAllWithTag("cupcake"))
        if (screen::hasComponentNamed(c, "cupCakeFunctionality")) return c;
    return nullptr;
}

// Adds the next layer towards the wanted cupcake and tells whether it tapped. With A and B in
// place, a wish for A, B, C taps C, while a wish for A, C fails because B is already there and
// does not match.
bool CupcakePlayer::build(const std::array<std::string, 6>& layers) {
    fc::GameObject* cake = cupcakeInProgress();
    const auto have = layersOf(cake);
    if (cake)
        for (int i = 0; i < 6; ++i)
            if (!have[size_t(i)].empty() && have[size_t(i)] != layers[size_t(i)]) return false;
    for (int i = 0; i < 6; ++i) {
        if (layers[size_t(i)].empty() || have[size_t(i)] == layers[size_t(i)]) continue;
        fc::GameObject* b = buttonFor(i, layers[size_t(i)]);
        // A layer whose button is out of reach ends the attempt; later layers are not put on ahead
        // of it.
        if (!answersTaps(b)) return false;
        hands_.tap(b);
        return true;  // one layer per look
    }
    return false;
}

bool CupcakePlayer::pressPrompts() {
    // A button under a card that is not out does not show: a look by the card's name spares one by path.
    static const std::string kCards[] = {"Target_1", "Target_2", "Target_3", "Target_4", "Target_5", "Target_6"};
    for (const std::string& card : kCards) {
        if (!fc::GameObject::find(card)) continue;
        const std::string ok = "targetBoard/" + card + "/ok_btn";
        if (shown(ok)) {
            game_.tap(ok);
            return true;
        }
    }
    if (fc::GameObject::find("tut_welcome") && shown("panel_tut/tut_welcome/ok")) {
        game_.tap("panel_tut/tut_welcome/ok");
        return true;
    }
    return false;
}

bool CupcakePlayer::collectCash() {
    for (fc::GameObject* note : fc::GameObject::findAllWithTag("cash")) {
        if (!answersTaps(note)) continue;
        hands_.tap(note);
        ++notes_;
        return true;
    }
    return false;
}

bool CupcakePlayer::serveIfWanted(fc::GameObject* cake, const std::vector<Want>& wants) {
    const auto have = layersOf(cake);
    // All six layers must match, so an unfinished cupcake is not handed over. Dessert requests are
    // left to serveDessert(), and the customer is checked because it may have left since the look.
    for (const Want& w : wants)
        if (w.dessert.empty() && w.layers == have && w.customer) {
            dragOnto(cake, w.customer.get());
            ++serves_;
            return true;
        }
    return false;
}

bool CupcakePlayer::serveParked(const std::vector<Want>& wants) {
    for (fc::GameObject* cake : fc::GameObject::findAllWithTag("cupcakeSaved"))
        if (serveIfWanted(cake, wants)) return true;
    return false;
}

bool CupcakePlayer::serveDessert(const std::vector<Want>& wants, screen::Look& look) {
    for (const Want& w : wants) {
        if (w.dessert.empty() || !w.customer) continue;
        for (fc::GameObject* d : look.shownWith("puddingCupcake")) {
            auto* sr = d->getComponent<fc::SpriteRenderer>();
            if (!sr || sr->sprite != w.dessert || !answersTaps(d)) continue;
            dragOnto(d, w.customer.get(), kDessertLift);
            ++serves_;
            return true;
        }
    }
    return false;
}

bool CupcakePlayer::workStation(const std::vector<Want>& wants) {
    fc::GameObject* cake = cupcakeInProgress();
    if (cake) {
        if (serveIfWanted(cake, wants)) return true;
        for (const Want& w : wants)
            if (w.dessert.empty() && build(w.layers)) return true;
        // Nobody wants this one any more, or it waits for a layer that is not out: off the station with it.
        bool someoneWaits = false;
        for (const Want& w : wants) someoneWaits = someoneWaits || w.dessert.empty();
        // With no cupcake request waiting, the cupcake stays on the station, as the next customer
        // may want it.
        if (!someoneWaits) return false;
        // Parking comes before binning because a parked cupcake can still be served by
        // serveParked().
        if (fc::GameObject* slot = freeSlot()) {
            dragOnto(cake, slot, 0.7f);
            ++parked_;
            return true;
        }
        if (fc::GameObject* bin = fc::GameObject::find("dustBin")) {
            dragOnto(cake, bin, 0.7f);
            ++binned_;
            return true;
        }
        return false;
    }
    for (const Want& w : wants) {
        if (!w.dessert.empty()) continue;
        // A parked cupcake serves it already.
        bool parkedOne = false;
        for (fc::GameObject* p : fc::GameObject::findAllWithTag("cupcakeSaved"))
            parkedOne = parkedOne || layersOf(p) == w.layers;
        if (!parkedOne && build(w.layers)) return true;
    }
    return false;
}

// For callers that make single moves; playLevel() has already checked the result in its loop and
// calls lookAndAct() directly.
bool CupcakePlayer::act() { return result() == Result::Running && lookAndAct(); }

bool CupcakePlayer::lookAndAct() {
    if (pressPrompts()) return true;
    if (collectCash()) return true;
    const std::vector<Want> wants = waitingRequests();
    if (serveParked(wants)) return true;
    screen::Look look;
    if (serveDessert(wants, look)) return true;
    return workStation(wants);
}

CupcakePlayer::Result CupcakePlayer::playLevel(double seconds) {
    // The limit counts from the current step, and fractions of a second are dropped: 2.9 gives two
    // seconds' worth of steps.
    const int64_t until = game_.engine().stepCount() + fc::Time::kStepsPerSecond * static_cast<int64_t>(seconds);
    while (result() == Result::Running && static_cast<int64_t>(game_.engine().stepCount()) < until) {
        // After a move the next look follows at once; only an idle look lets `pace` steps pass.
        if (!lookAndAct()) game_.step(pace);
    }
    return result();
}
