#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/headless/Session.h"
#include "support/GameHarness.h"

// Stepping a play scene until something holds, and reading who sits at the counter: what every restaurant's
// station fixture does the same way.
namespace counter {

// Steps until `done` holds or `seconds` of game time have passed; whether it held.
inline bool waitUntil(GameHarness& game, const std::function<bool()>& done, double seconds) {
    for (int i = 0, n = fc::Session::stepsFor(seconds); i < n; ++i) {
        if (done()) return true;
        game.step();
    }
    return done();
}

// The first `n` customers whose orders show, waiting for them to sit down; fewer when time ran out.
inline std::vector<fc::GameObject*> seatedCustomers(GameHarness& game, size_t n, double seconds) {
    std::vector<fc::GameObject*> seated;
    waitUntil(
        game,
        [&] {
            seated.clear();
            for (fc::GameObject* c : fc::GameObject::findAllWithTag("customer"))
                if (auto* order = c->child("order"); order && order->activeInHierarchy()) seated.push_back(c);
            return seated.size() >= n;
        },
        seconds);
    if (seated.size() > n) seated.resize(n);
    return seated;
}

// The customer's waiting and served entries, in child order.
inline std::vector<fc::GameObject*> entries(fc::GameObject* customer) {
    std::vector<fc::GameObject*> out;
    if (fc::GameObject* order = customer ? customer->child("order") : nullptr)
        for (fc::GameObject* e : order->children())
            if (e->tag().find("order") != std::string::npos) out.push_back(e);
    return out;
}

}  // namespace counter
