#include "OrderServing.h"

#include <cstring>

#include "CustomerCore.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

bool isWaitingEntryTag(const std::string& tag) {
    // Holds "order" and no "ordered". Every "ordered" starts as an "order", so one pass over the "order"s tells
    // both; it runs for every entry of every customer each step.
    const char* s = tag.data();
    const size_t n = tag.size();
    bool waiting = false;
    for (size_t p = 0; p + 5 <= n; ++p) {
        if (s[p] != 'o' || std::memcmp(s + p, "order", 5) != 0) continue;
        if (p + 7 <= n && s[p + 5] == 'e' && s[p + 6] == 'd') return false;
        waiting = true;
        p += 4;  // an "order" cannot start inside another
    }
    return waiting;
}

std::string servedFormOf(const std::string& tag) {
    if (tag.rfind("order", 0) != 0 || tag.rfind("ordered", 0) == 0) return tag;
    return "ordered" + tag.substr(5);
}

float servingBonus(float currentTym) { return currentTym >= 80 ? 5.0f : 20.0f; }

fc::GameObject* findWaitingEntry(fc::GameObject* customer, const std::string& identity, bool byTag) {
    if (!customer || identity.empty()) return nullptr;
    fc::GameObject* order = customer->child("order");
    if (!order || !order->activeInHierarchy()) return nullptr;
    fc::GameObject* match = nullptr;
    for (fc::GameObject* e : order->children()) {
        if (e->isDestroyed() || !isWaitingEntryTag(e->tag())) continue;
        bool same = byTag ? e->tag() == identity : (e->name() == identity && e->tag() != "ordered");
        if (same) match = e;  // the last one wins
    }
    return match;
}

bool serveOrderEntry(fc::GameObject* entry) {
    if (!entry || entry->isDestroyed() || !isWaitingEntryTag(entry->tag())) return false;
    fc::GameObject* order = entry->parent();
    fc::GameObject* customer = order ? order->parent() : nullptr;
    if (!order || order->name() != "order" || !customer) return false;
    auto* core = customer->getComponent<CustomerCore>();
    if (!core) return false;
    // The bonus lands before the retag, so the bill that follows prices the customer's new mood.
    core->currentTym += servingBonus(core->currentTym);
    std::string served = servedFormOf(entry->tag());
    fc::Engine::get().trace("customer served " + customer->name() + " " + entry->tag());
    entry->setTag(served);
    entry->setActive(false);
    return true;
}
