#pragma once

#include <algorithm>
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

inline std::string picture(const fc::GameObject* o) {
    auto* sr = o ? o->getComponent<fc::SpriteRenderer>() : nullptr;
    return sr ? sr->sprite : std::string();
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

// Every shown object carrying a component of the class (as the engine spells it), in scene order. The
// engine's index of components by class finds them without walking the whole scene.
inline std::vector<fc::GameObject*> shownWith(std::string_view className) {
    std::vector<fc::GameObject*> out;
    for (fc::Component* c : fc::Engine::get().componentsOfClass(className)) {
        fc::GameObject* o = c->gameObject();
        if (o && !o->isDestroyed() && o->activeInHierarchy() && std::find(out.begin(), out.end(), o) == out.end())
            out.push_back(o);
    }
    fc::GameObject::sortInSceneOrder(out);
    return out;
}

// The shown waiting entries of every seated customer, lowest patience first (the customer most in a hurry).
struct Waiting {
    fc::Ref<fc::GameObject> customer;
    fc::GameObject* entry;
};
inline std::vector<Waiting> waitingEntries() {
    std::vector<std::pair<float, Waiting>> found;
    for (fc::GameObject* c : fc::GameObject::findAllWithTag("customer")) {
        auto* core = c->getComponent<CustomerCore>();
        fc::GameObject* order = c->child("order");
        if (!core || !order || !order->activeInHierarchy()) continue;
        for (fc::GameObject* e : order->children())
            if (e->activeInHierarchy() && isWaitingEntryTag(e->tag()))
                found.push_back({core->currentTym, {c->ref(), e}});
    }
    std::stable_sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<Waiting> out;
    for (auto& f : found) out.push_back(f.second);
    return out;
}

}  // namespace screen
