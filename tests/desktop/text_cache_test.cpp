// New labels are rendered a few milliseconds' worth a frame; labels already rendered never wait.
#include "platform/desktop/TextCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A software renderer drawing into a memory surface, so no window is needed. The renderer's
// initializer reads surface, so that member must stay first, and the destructor frees them in
// reverse. Each test declares its Target before the TextCache, so the cache is destroyed while the
// renderer still exists.
struct Target {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    ~Target() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

}  // namespace

TEST(TextCache, NewTextsBeyondTheFramesBudgetWaitForTheNextFrame) {
    Target target;
    ASSERT_NE(target.renderer, nullptr) << SDL_GetError();
    fc::TextCache text(target.renderer, kFont);
    ASSERT_TRUE(text.ok());
    // Zero leaves room for one new label a frame: "Level 5" at size 20 takes it, and "Target 125"
    // gets nullptr until endFrame() opens the next frame.
    text.setFrameBudget(0);
    ASSERT_NE(text.get("Level 5", 20), nullptr) << "the first new text of a frame is always rendered";
    EXPECT_EQ(text.get("Target 125", 20), nullptr);
    EXPECT_EQ(text.get("Level 5", 24), nullptr) << "another size is another text";
    EXPECT_NE(text.get("Level 5", 20), nullptr) << "a text already rendered is there at once";
    EXPECT_GT(text.width("Target 125", 20), 0) << "measuring does not wait";
    text.endFrame();
    const fc::TextCache::Text* next = text.get("Target 125", 20);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->w, text.width("Target 125", 20));
    EXPECT_NE(text.get("Level 5", 20), nullptr);
}

TEST(TextCache, WithoutABudgetEveryTextIsRenderedInTheSameFrame) {
    Target target;
    ASSERT_NE(target.renderer, nullptr) << SDL_GetError();
    fc::TextCache text(target.renderer, kFont);
    ASSERT_TRUE(text.ok());
    // A negative budget lifts the limit: 40 different labels in sizes 12 to 20 are rendered with
    // no endFrame() between them.
    text.setFrameBudget(-1);
    for (int i = 0; i < 40; ++i)
        EXPECT_NE(text.get("Coins " + std::to_string(i * 37), 12 + i % 9), nullptr) << "text " << i;
}
