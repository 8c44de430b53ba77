#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace fc {

// Text rendered once per (text, pixel size) as a white texture; callers tint it. Entries not used for a
// while are dropped, so changing numbers (timers, cash) do not pile up. New texts are rendered a few
// milliseconds' worth a frame: a screen full of new labels shows them over its first frames instead of
// holding up the first.
class TextCache {
public:
    struct Text {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };

    TextCache(SDL_Renderer* renderer, const std::string& fontPath);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    bool ok() const { return ok_; }
    // nullptr for empty text, when text cannot be drawn, or when it is new and this frame's rendering time
    // is spent (ask again next frame; the first new text of a frame is always rendered).
    const Text* get(const std::string& text, int pixelSize);
    // The width get() would give, without drawing it (for choosing where to break a line); 0 when it cannot.
    int width(const std::string& text, int pixelSize);
    void endFrame();
    // Milliseconds of rendering new texts a frame; negative renders every text asked for (screenshots).
    void setFrameBudget(double ms) { budgetMs_ = ms; }

private:
    struct Entry {
        Text text;
        uint64_t lastUsed = 0;
    };
    struct Width {
        int w = 0;
        uint64_t lastUsed = 0;
    };
    TTF_Font* font(int pixelSize);

    SDL_Renderer* renderer_;
    std::string fontPath_;
    bool ok_ = false;
    bool ttfStarted_ = false;
    uint64_t frame_ = 0;
    double budgetMs_;
    double spentMs_ = 0;  // this frame
    int renderedThisFrame_ = 0;
    std::unordered_map<int, TTF_Font*> fonts_;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<std::string, Width> widths_;  // same keys as entries_
};

}  // namespace fc
