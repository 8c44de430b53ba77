#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "customers/CustomerCore.h"
#include "customers/OrderServing.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Sprite.h"

// What a player can see of an object on the screen, for the test players: whether it is there, whether it
// answers a touch, which picture it shows, and which kind of thing it is.
namespace screen {

inline bool shown(const std::string& path) {
    fc::GameObject* o = fc::GameObject::findAny(path);
    return o && o->activeInHierarchy();
}

inline fc::GameObject* activeObject(const std::string& path) {
    fc::GameObject* o = fc::GameObject::find(path);
    return o && o->activeInHierarchy() ? o : nullptr;
}

inline bool answersTaps(const fc::GameObject* o) {
    if (!o || !o->activeInHierarchy()) return false;
    for (auto& c : o->components())
        if (auto* col = dynamic_cast<fc::Collider2D*>(c.get()); col && col->isActiveAndEnabled()) return true;
    return false;
}

// The picture's name as it is now: read it before the next step.
inline std::string_view picture(const fc::GameObject* o) {
    auto* sr = o ? o->getComponent<fc::SpriteRenderer>() : nullptr;
    return sr ? std::string_view(sr->sprite) : std::string_view();
}

inline bool pictureShown(const fc::GameObject* o) {
    auto* sr = o ? o->getComponent<fc::SpriteRenderer>() : nullptr;
    return sr && sr->isActiveAndEnabled();
}

inline bool hasComponentNamed(const fc::GameObject* o, std::string_view className) {
    for (auto& c : o->components())
        if (!c->isDestroyed() && className == c->className()) return true;
    return false;
}

// Every shown object carrying a component of the class (as the engine spells it), in scene order, into
// `out`. The engine's index of components by class finds them without walking the whole scene.
inline void shownWith(std::string_view className, std::vector<fc::GameObject*>& out) {
    out.clear();
    auto walk = fc::Engine::get().componentsOfClass(className);
    out.reserve(walk.size());
    for (fc::Component* c : walk) {
        fc::GameObject* o = c->gameObject();
        if (!o || o->isDestroyed() || !o->activeInHierarchy()) continue;
        // An object's components of one class mostly stand next to each other in the list.
        if (!out.empty() && out.back() == o) continue;
        if (std::find(out.begin(), out.end(), o) == out.end()) out.push_back(o);
    }
    fc::GameObject::sortInSceneOrder(out);
}
inline std::vector<fc::GameObject*> shownWith(std::string_view className) {
    std::vector<fc::GameObject*> out;
    shownWith(className, out);
    return out;
}

// One look at the screen, for one decision of a player (one act()): what it is asked for is found once and
// read again from here. While the player only reads, nothing on the screen changes; the game changes it in a
// step (every tap and drag steps), so the first ask after a step starts the look over, and what it handed out
// before is good until then only. Anything else that changes objects between two asks needs a new Look.
// Names and paths are kept as views: pass literals.
class Look {
public:
    const std::vector<fc::GameObject*>& shownWith(std::string_view className) {
        sync();
        for (size_t i = 0; i < listCount_; ++i)
            if (same(lists_[i].className, className)) return lists_[i].objects;
        for (const Lists& l : more_)
            if (same(l.className, className)) return l.objects;
        Lists& l = listCount_ < lists_.size() ? lists_[listCount_++] : more_.emplace_back();
        l.className = className;
        screen::shownWith(className, l.objects);
        return l.objects;
    }
    // GameObject::find (shown objects only) and GameObject::findAny (shown or not).
    fc::GameObject* find(std::string_view path) { return found(path, true); }
    fc::GameObject* findAny(std::string_view path) { return found(path, false); }

private:
    void sync() {
        const uint64_t now = fc::Engine::get().stepCount();
        if (now == step_) return;
        step_ = now;
        listCount_ = findCount_ = 0;
        more_.clear();
    }
    // Literals from one place in the code share their address.
    static bool same(std::string_view a, std::string_view b) {
        return (a.data() == b.data() && a.size() == b.size()) || a == b;
    }
    fc::GameObject* found(std::string_view path, bool activeOnly) {
        sync();
        for (size_t i = 0; i < findCount_; ++i) {
            const Found& f = finds_[i];
            if (f.activeOnly == activeOnly && same(f.path, path)) return f.object;
        }
        fc::GameObject* o = fc::Engine::get().find(path, activeOnly);
        if (findCount_ < finds_.size()) finds_[findCount_++] = {path, activeOnly, o};
        return o;
    }
    struct Lists {
        std::string_view className;
        std::vector<fc::GameObject*> objects;
    };
    struct Found {
        std::string_view path;
        bool activeOnly = false;
        fc::GameObject* object = nullptr;
    };
    uint64_t step_ = fc::Engine::get().stepCount();
    // Held in place, so that a look allocates little: the first few lists keep their room when a look starts
    // over; a deque takes any beyond them, each staying where it was handed out.
    std::array<Lists, 8> lists_;
    std::deque<Lists> more_;
    size_t listCount_ = 0;
    std::array<Found, 16> finds_;  // finds beyond these are not kept
    size_t findCount_ = 0;
};

// The shown waiting entries of every seated customer, lowest patience first (the customer most in a hurry).
struct Waiting {
    fc::Ref<fc::GameObject> customer;
    fc::GameObject* entry;
    float patience;  // the customer's, as it was looked at
};
inline std::vector<Waiting> waitingEntries() {
    std::vector<Waiting> out;
    out.reserve(16);
    for (fc::GameObject* c : fc::GameObject::findAllWithTag("customer")) {
        fc::GameObject* order = c->child("order");
        if (!order || !order->activeInHierarchy()) continue;
        auto* core = c->getComponent<CustomerCore>();
        if (!core) continue;
        fc::Ref<fc::GameObject> customer;
        bool held = false;
        for (fc::GameObject* e : order->children())
            if (e->activeInHierarchy() && isWaitingEntryTag(e->tag())) {
                if (!held) customer = c->ref();
                held = true;
                out.push_back({customer, e, core->currentTym});
            }
    }
    // A stable sort, in place (they are few): a customer's entries, and customers as patient, keep their order.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && out[j].patience < out[j - 1].patience; --j) std::swap(out[j], out[j - 1]);
    return out;
}

}  // namespace screen
