/*
 * Draws strings with SDL_ttf and keeps the textures for reuse. get() looks a text up by size and
 * content and, on a miss, draws it if the frame's time budget allows; width() shares its keys and
 * fonts but only measures. endFrame() has to run once a frame, since it moves the counter that
 * ages entries and refills the budget. A pointer from get() stays good until endFrame() drops that
 * entry.
 */
#include "TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "../engine/Log.h"
#include "FrameClock.h"

namespace fc {
namespace {
constexpr uint64_t kKeepFrames = 120;
constexpr double kRenderMsPerFrame = 3;
constexpr int kMinPixels = 6, kMaxPixels = 256;
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, const std::string& fontPath)
    : renderer_(renderer), fontPath_(fontPath), budgetMs_(kRenderMsPerFrame) {
    if (TTF_Init() != 0) {
        Log::warning(std::string("text is off: ") + TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    if (!std::filesystem::exists(fontPath_)) {
        Log::warning("text is off: no font at " + fontPath_ + " (install fonts-dejavu-core)");
        return;
    }
    // Opening one size proves the font file usable; it stays in fonts_ for later requests.
    ok_ = font(16) != nullptr;
}

// The renderer must still exist here, and fonts have to be closed before TTF_Quit().
TextCache::~TextCache() {
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.text.texture);
    for (auto& [size, f] : fonts_) TTF_CloseFont(f);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* TextCache::font(int pixelSize) {
    if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (!f) {
        Log::warning("cannot open font " + fontPath_ + ": " + TTF_GetError());
        // One size that fails turns off all text, cached entries included, because get() and
        // width() test ok_ first.
        ok_ = false;
        return nullptr;
    }
    fonts_.emplace(pixelSize, f);
    return f;
}

const TextCache::Text* TextCache::get(const std::string& text, int pixelSize) {
    if (!ok_ || text.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, kMinPixels, kMaxPixels);
    // The separator keeps size 12 with "34" apart from size 123 with "4".
    std::string key = std::to_string(pixelSize) + '\x1f' + text;
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return &it->second.text;
    }
    // With a budget of 3 ms and texts costing 2 ms each, two are drawn (0, then 2 ms spent) and
    // the third waits at 4.
    if (budgetMs_ >= 0 && renderedThisFrame_ > 0 && spentMs_ >= budgetMs_) return nullptr;  // the first always goes
    ++renderedThisFrame_;
    const Uint64 t0 = SDL_GetPerformanceCounter();
    struct Spent {  // every way out counts, a new font size included
        double& ms;
        Uint64 t0;
        ~Spent() { ms += msSince(t0); }
    } spent{spentMs_, t0};
    TTF_Font* f = font(pixelSize);
    if (!f) return nullptr;
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    Entry e;
    e.text = {t, s->w, s->h};
    e.lastUsed = frame_;
    SDL_FreeSurface(s);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return &entries_.emplace(std::move(key), e).first->second.text;
}

int TextCache::width(const std::string& text, int pixelSize) {
    if (!ok_ || text.empty()) return 0;
    pixelSize = std::clamp(pixelSize, kMinPixels, kMaxPixels);
    std::string key = std::to_string(pixelSize) + '\x1f' + text;
    if (auto it = entries_.find(key); it != entries_.end()) return it->second.text.w;
    // A failed measurement leaves 0 here, which the test below takes as unknown, so the next call
    // measures again.
    auto& known = widths_[key];
    known.lastUsed = frame_;
    if (known.w > 0) return known.w;
    TTF_Font* f = font(pixelSize);
    int w = 0, h = 0;
    if (f && TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0) known.w = w;
    return known.w;
}

void TextCache::endFrame() {
    ++frame_;
    spentMs_ = 0;
    renderedThisFrame_ = 0;
    // Sweeps every 60th frame: an entry last used at frame 0 survives the sweep at 120 and goes at
    // 180.
    if (frame_ % 60 != 0) return;
    std::vector<std::string> stale;
    for (auto& [key, e] : entries_)
        if (frame_ - e.lastUsed > kKeepFrames) stale.push_back(key);
    for (auto& key : stale) {
        SDL_DestroyTexture(entries_[key].text.texture);
        entries_.erase(key);
    }
    for (auto it = widths_.begin(); it != widths_.end();)
        it = frame_ - it->second.lastUsed > kKeepFrames ? widths_.erase(it) : std::next(it);
}

}  // namespace fc
