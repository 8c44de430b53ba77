/*
 * Keeps one table from name to entry; adding a name again replaces its entry.
 */
#include "Registry.h"

#include <unordered_map>

namespace fc {
namespace {
std::unordered_map<std::string, ComponentRegistry::Entry>& table() {
    // Built on first use, so static registrars can add to it whatever their initialization order.
    static std::unordered_map<std::string, ComponentRegistry::Entry> t;
    return t;
}
}  // namespace

void ComponentRegistry::add(const std::string& name, Factory f, int executionOrder) {
    table()[name] = Entry{std::move(f), executionOrder};
}
const ComponentRegistry::Entry* ComponentRegistry::lookup(const std::string& name) {
    auto it = table().find(name);
    return it == table().end() ? nullptr : &it->second;
}

}  // namespace fc
