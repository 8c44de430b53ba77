/*
 * Turns a component's decimal text into an int on request.
 */
#include "TextValue.h"

#include <charconv>

#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(TextValue)

int TextValue::parseAmount(const std::string& text) {
    int v = 0;
    const char* b = text.data();
    const char* e = b + text.size();
    while (b < e && *b == ' ') ++b;
    auto [p, ec] = std::from_chars(b, e, v);
    // A number too large for int is reported as an error and also gives 0.
    if (ec != std::errc() || p == b) return 0;
    return v;
}

int TextValue::amount() const { return parseAmount(text); }
