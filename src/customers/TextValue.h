#pragma once

#include <string>

#include "platform/engine/Component.h"

// An amount carried as decimal text (a cash note's bill, its tip).
class TextValue : public fc::Component {
    FC_COMPONENT(TextValue)
public:
    std::string text = "0";
    void describe(fc::Fields& f) override { f.field("text", text); }

    // The text as a whole number; anything that is not one reads as 0.
    int amount() const;
    static int parseAmount(const std::string& text);
};
