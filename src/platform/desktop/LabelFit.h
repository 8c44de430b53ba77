#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace fc {

// How a label's text sits in its box: the pixel size it is drawn at and its lines. The text keeps a margin
// inside the box on every side, so it never touches the panel or bubble the box was laid out on: it wraps in
// two at a space when the box is tall enough for two lines and one would not fit, and otherwise shrinks until
// its widest line fits. Widths come from `width(text, pixels)`, the font's measure at a whole pixel size.
struct LabelFit {
    static constexpr float kLineSpacing = 1.2f;  // line pitch, in font sizes
    static constexpr float kSmallest = 6;        // below this a label is not drawn at all

    float pixels = 0;
    std::vector<std::string> lines;

    using Measure = std::function<float(const std::string& text, int pixels)>;

    // Side margin: two fifths of the font size, and never less than 4% of the box's width.
    static float sideMargin(float pixels, float boxWidth) { return std::max(pixels * 0.4f, boxWidth * 0.04f); }
    // Room left above and below: 5% of the box's height each.
    static float endMargin(float boxHeight) { return boxHeight * 0.05f; }

    static LabelFit fit(const std::string& text, float pixels, float boxWidth, float boxHeight, const Measure& width) {
        LabelFit f;
        size_t start = 0;
        while (true) {
            size_t nl = text.find('\n', start);
            f.lines.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
            if (nl == std::string::npos) break;
            start = nl + 1;
        }
        const float innerW = std::max(0.0f, boxWidth - 2 * sideMargin(pixels, boxWidth));
        const float innerH = std::max(0.0f, boxHeight - 2 * endMargin(boxHeight));
        auto measure = [&](const std::string& t, float px) { return width(t, int(std::lround(px))); };
        if (f.lines.size() == 1 && boxHeight >= 1.9f * kLineSpacing * pixels && measure(f.lines[0], pixels) > innerW)
            f.lines = wrapInTwo(f.lines[0], pixels, measure);
        // Tall enough for its lines: n font sizes and the gaps between them.
        const float n = float(f.lines.size());
        float px = std::min(pixels, innerH / (n + (n - 1) * (kLineSpacing - 1)));
        // The widest line fits: shrink in proportion, then step down where the font's rounding still spills.
        auto widest = [&](float size) {
            float w = 0;
            for (const auto& l : f.lines) w = std::max(w, measure(l, size));
            return w;
        };
        if (float w = widest(px); w > innerW && w > 0) px = std::floor(px * innerW / w);
        for (int tries = 0; tries < 4 && px >= kSmallest && widest(px) > innerW; ++tries) px -= 1;
        f.pixels = px < kSmallest ? 0 : px;
        return f;
    }

private:
    // The space that makes the longer of the two lines shortest, so neither line is a stray word.
    template <class M>
    static std::vector<std::string> wrapInTwo(const std::string& text, float pixels, const M& measure) {
        size_t cut = std::string::npos;
        float best = 0;
        for (size_t sp = text.find(' '); sp != std::string::npos; sp = text.find(' ', sp + 1)) {
            float longer = std::max(measure(text.substr(0, sp), pixels), measure(text.substr(sp + 1), pixels));
            if (cut == std::string::npos || longer < best) {
                cut = sp;
                best = longer;
            }
        }
        if (cut == std::string::npos) return {text};
        return {text.substr(0, cut), text.substr(cut + 1)};
    }
};

}  // namespace fc
