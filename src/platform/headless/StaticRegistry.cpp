/*
 * Keeps one process-wide table of named pointers to live variables and reads, writes and resets
 * them through text. Registration stores a pointer with its kind; calls by name go through lookup,
 * which has ready fill in any start value not yet taken. Incoming text passes parse before write
 * touches the variable, so refused text changes nothing. The table holds bare pointers, so a
 * registered variable must outlive its use here, and nothing here locks.
 */
#include "StaticRegistry.h"

#include <sstream>
#include <variant>

#include "Text.h"

namespace fc {
namespace {

using Value = std::variant<int, bool, float, std::string>;

// `kind` decides which type `ptr` is cast back to, so the two must agree. `initial` is empty until
// the start value is taken, and is what resetAll writes back.
struct Entry {
    std::string name;
    StaticRegistry::Kind kind;
    void* ptr;
    std::optional<Value> initial;
};

// Built on the first call, so registrars that run during static initialisation find a constructed
// table whatever order the source files come in.
std::vector<Entry>& entries() {
    static std::vector<Entry> e;
    return e;
}

Value read(const Entry& e) {
    switch (e.kind) {
        case StaticRegistry::Kind::Int:
            return *static_cast<int*>(e.ptr);
        case StaticRegistry::Kind::Bool:
            return *static_cast<bool*>(e.ptr);
        case StaticRegistry::Kind::Float:
            return *static_cast<float*>(e.ptr);
        case StaticRegistry::Kind::String:
            return *static_cast<std::string*>(e.ptr);
    }
    return 0;
}

// `v` must hold the alternative that matches the entry's kind; otherwise std::get throws
// std::bad_variant_access.
void write(const Entry& e, const Value& v) {
    switch (e.kind) {
        case StaticRegistry::Kind::Int:
            *static_cast<int*>(e.ptr) = std::get<int>(v);
            break;
        case StaticRegistry::Kind::Bool:
            *static_cast<bool*>(e.ptr) = std::get<bool>(v);
            break;
        case StaticRegistry::Kind::Float:
            *static_cast<float*>(e.ptr) = std::get<float>(v);
            break;
        case StaticRegistry::Kind::String:
            *static_cast<std::string*>(e.ptr) = std::get<std::string>(v);
            break;
    }
}

// Numbers are taken at registration, before any game code can change them. A string static defined in
// another file may not be constructed yet then, so strings are taken on the registry's first use.
std::vector<Entry>& ready() {
    auto& all = entries();
    for (auto& e : all)
        if (!e.initial) e.initial = read(e);
    return all;
}

// The pointer leads into the vector, so it holds only until the next add, which may move the
// entries.
Entry* lookup(const std::string& name) {
    for (auto& e : ready())
        if (e.name == name) return &e;
    return nullptr;
}

// Writes the parsed value to `out`, or says what is wrong in `error`.
bool parse(const Entry& e, const std::string& raw, Value& out, std::string& error) {
    switch (e.kind) {
        case StaticRegistry::Kind::Int:
            if (auto v = text::parseInt(raw)) {
                out = *v;
                return true;
            }
            error = e.name + " is an int; \"" + raw + "\" is not";
            return false;
        case StaticRegistry::Kind::Bool:
            if (auto v = text::parseBool(raw)) {
                out = *v;
                return true;
            }
            error = e.name + " is a bool (true or false); \"" + raw + "\" is not";
            return false;
        case StaticRegistry::Kind::Float:
            if (auto v = text::parseFloat(raw)) {
                out = *v;
                return true;
            }
            error = e.name + " is a float; \"" + raw + "\" is not";
            return false;
        case StaticRegistry::Kind::String:
            out = text::unquote(raw);
            return true;
    }
    return false;
}

}  // namespace

void StaticRegistry::add(const std::string& name, Kind kind, void* ptr) {
    // A name registered again takes over its entry and gets a new start value, so names stay
    // unique and lookup's first match is the only one.
    for (auto& e : entries())
        if (e.name == name) {
            e = Entry{name, kind, ptr, std::nullopt};
            if (kind != Kind::String) e.initial = read(e);
            return;
        }
    entries().push_back(Entry{name, kind, ptr, std::nullopt});
    if (kind != Kind::String) entries().back().initial = read(entries().back());
}

bool StaticRegistry::has(const std::string& name) { return lookup(name) != nullptr; }

std::optional<StaticRegistry::Kind> StaticRegistry::kindOf(const std::string& name) {
    if (auto* e = lookup(name)) return e->kind;
    return std::nullopt;
}

std::vector<std::string> StaticRegistry::names() {
    std::vector<std::string> out;
    for (auto& e : ready()) out.push_back(e.name);
    return out;
}

std::string StaticRegistry::validate(const std::string& name, const std::string& raw) {
    auto* e = lookup(name);
    if (!e) return "unknown static " + name;
    Value v;
    std::string error;
    // The result can be dropped: for each kind, parse leaves `error` empty exactly when it
    // succeeds.
    parse(*e, raw, v, error);
    return error;
}

std::string StaticRegistry::setFromText(const std::string& name, const std::string& raw) {
    auto* e = lookup(name);
    if (!e) return "unknown static " + name;
    Value v;
    std::string error;
    if (parse(*e, raw, v, error)) write(*e, v);
    return error;
}

std::optional<std::string> StaticRegistry::text(const std::string& name) {
    auto* e = lookup(name);
    if (!e) return std::nullopt;
    Value v = read(*e);
    // A stream would print a bool as 1 or 0, so bools become words first. Numbers take the
    // stream's default form with six significant digits: 0.5 gives 0.5, 1234567 as a float gives
    // 1.23457e+06.
    if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    std::ostringstream os;
    std::visit([&os](const auto& x) { os << x; }, v);
    return os.str();
}

void StaticRegistry::resetAll() {
    // ready has filled every `initial` by now, so the dereference cannot meet an empty one.
    for (auto& e : ready()) write(e, *e.initial);
}

}  // namespace fc
