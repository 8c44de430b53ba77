#include <gtest/gtest.h>

#include <string>

#include "platform/desktop/LabelFit.h"

namespace {

// A font whose every character is 0.6 of the size wide: the shape of DejaVu Sans's lower case.
float measure(const std::string& text, int pixels) { return 0.6f * float(pixels) * float(text.size()); }

struct FitCase {
    const char* name;
    std::string text;
    float pixels, boxW, boxH;
    size_t lines;
    bool shrinks;
};

class LabelFitCases : public ::testing::TestWithParam<FitCase> {};

// Whatever the text and the box, every drawn line lies inside the box with the margin on each side, and no
// line is drawn larger than the scene asked.
TEST_P(LabelFitCases, EveryLineStaysInsideItsBoxWithAMargin) {
    const FitCase& c = GetParam();
    fc::LabelFit f = fc::LabelFit::fit(c.text, c.pixels, c.boxW, c.boxH, measure);
    ASSERT_EQ(f.lines.size(), c.lines);
    ASSERT_GT(f.pixels, 0);
    EXPECT_LE(f.pixels, c.pixels);
    EXPECT_EQ(f.pixels < c.pixels, c.shrinks) << f.pixels;
    const float margin = fc::LabelFit::sideMargin(c.pixels, c.boxW);
    EXPECT_GT(margin, 0);
    for (const auto& line : f.lines) EXPECT_LE(measure(line, int(std::lround(f.pixels))), c.boxW - 2 * margin) << line;
    const float n = float(f.lines.size());
    const float height = f.pixels * (n + (n - 1) * (fc::LabelFit::kLineSpacing - 1));
    EXPECT_LE(height, c.boxH - 2 * fc::LabelFit::endMargin(c.boxH));
}

INSTANTIATE_TEST_SUITE_P(
    Labels, LabelFitCases,
    ::testing::Values(
        // Short enough: drawn as the scene asked.
        FitCase{"ShortText", "Score", 38, 160, 50, 1, false},
        // Just as wide as its box: it used to fill the box from edge to edge; now it keeps off the edges.
        FitCase{"AsWideAsTheBox", "Coffee machine", 30, 252, 45, 1, true},
        // A single line box: too long a line shrinks, it does not spill.
        FitCase{"LongLineInOneLineBox", "Watch a video and earn 50 coins", 36, 500, 60, 1, true},
        // A box two lines tall: a long text wraps before it shrinks.
        FitCase{"WrapsInATallBox", "Drag the toast to the customer", 22, 230, 60, 2, false},
        FitCase{"WrapsAndShrinks", "Build each cupcake layer by layer, as the customer asks", 28, 300, 80, 2, true},
        // Written on two lines by the scene: both fit, at one size.
        FitCase{"OwnLines", "Level 12\nTarget 300", 30, 150, 90, 2, true},
        // A font taller than its box comes down to the box.
        FitCase{"TallerThanTheBox", "Level Complete", 55, 500, 60, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LabelFit, AWrappedTextIsSplitWhereTheLongerLineIsShortest) {
    fc::LabelFit f = fc::LabelFit::fit("Drag the toast to the customer", 22, 200, 60, measure);
    ASSERT_EQ(f.lines.size(), 2u);
    EXPECT_EQ(f.lines[0], "Drag the toast");
    EXPECT_EQ(f.lines[1], "to the customer");
}

TEST(LabelFit, ATextThatCannotBeReadAtAnySizeIsLeftOut) {
    EXPECT_EQ(fc::LabelFit::fit("A long sentence in a tiny box", 30, 40, 20, measure).pixels, 0);
    EXPECT_EQ(fc::LabelFit::fit("x", 30, 0, 0, measure).pixels, 0);
}

}  // namespace
