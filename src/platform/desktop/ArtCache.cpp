#include "ArtCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace fc {
namespace {

constexpr uint64_t kForgetAfterFrames = 600;
constexpr double kRasterMsPerFrame = 6;  // the rest waits for the next frame
constexpr int kMaxSide = 2048;

// Sizes are rounded up to a step so a tween or a resize does not rasterise every pixel size it passes.
int quantise(int px) {
    px = std::clamp(px, 1, kMaxSide);
    int step = px < 64 ? 4 : px < 256 ? 16 : 64;
    return (px + step - 1) / step * step;
}

}  // namespace

ArtCache::ArtCache(SDL_Renderer* renderer, std::string artDir)
    : renderer_(renderer), dir_(std::move(artDir)), budgetMs_(kRasterMsPerFrame) {}

ArtCache::~ArtCache() {
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.picture.texture);
}

const ArtCache::Source& ArtCache::source(const std::string& sprite) {
    auto [it, fresh] = sources_.try_emplace(sprite);
    if (!fresh) return it->second;
    Source& s = it->second;
    // Sprite names come from scene files: only plain names map to files in the art folder.
    if (sprite.empty() || sprite.find_first_of("/\\") != std::string::npos || sprite.find("..") != std::string::npos)
        return s;
    std::ifstream in(dir_ + "/" + sprite + ".svg", std::ios::binary);
    if (!in) return s;
    std::ostringstream text;
    text << in.rdbuf();
    s.text = text.str();
    s.ok = s.text.find("<svg") != std::string::npos;
    s.stretch = s.text.find("preserveAspectRatio=\"none\"") != std::string::npos;
    s.caption = s.text.find("data-caption=\"keep\"") != std::string::npos;
    if (size_t at = s.text.find("data-scale=\""); at != std::string::npos)
        s.scale = std::clamp(std::strtof(s.text.c_str() + at + 12, nullptr), 0.25f, 4.0f);
    return s;
}

bool ArtCache::has(const std::string& sprite) { return source(sprite).ok; }

bool ArtCache::rasterise(const Source& src, int w, int h, Picture& out) {
    SDL_RWops* rw = SDL_RWFromConstMem(src.text.data(), int(src.text.size()));
    if (!rw) return false;
    // With both sides given the picture is scaled to fit inside them, keeping its proportions.
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!surface) return false;
    out.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    out.w = surface->w;
    out.h = surface->h;
    out.stretch = src.stretch;
    out.caption = src.caption;
    out.scale = src.scale;
    SDL_FreeSurface(surface);
    if (out.texture) SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    return out.texture != nullptr;
}

const ArtCache::Picture* ArtCache::get(const std::string& sprite, int w, int h) {
    const Source& src = source(sprite);
    if (!src.ok || w <= 0 || h <= 0) return nullptr;
    int qw = quantise(int(float(w) * src.scale)), qh = quantise(int(float(h) * src.scale));
    std::string key = sprite + "@" + std::to_string(qw) + "x" + std::to_string(qh);
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return &it->second.picture;
    }
    auto fallback = [&]() -> const Picture* {
        auto l = last_.find(sprite);
        if (l == last_.end()) return nullptr;
        auto e = entries_.find(l->second);
        if (e == entries_.end()) return nullptr;
        e->second.lastUsed = frame_;
        return &e->second.picture;
    };
    if (budgetMs_ <= 0) return fallback();
    Uint64 t0 = SDL_GetPerformanceCounter();
    Picture pic;
    bool made = rasterise(src, qw, qh, pic);
    budgetMs_ -= double(SDL_GetPerformanceCounter() - t0) * 1000.0 / double(SDL_GetPerformanceFrequency());
    if (!made) {
        sources_[sprite].ok = false;  // unreadable: draw its shape from now on
        return nullptr;
    }
    auto& e = entries_[key];
    e.picture = pic;
    e.lastUsed = frame_;
    last_[sprite] = key;
    return &e.picture;
}

void ArtCache::endFrame() {
    ++frame_;
    budgetMs_ = kRasterMsPerFrame;
    if (frame_ % 300 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kForgetAfterFrames) {
            SDL_DestroyTexture(it->second.picture.texture);
            auto l = last_.find(it->first.substr(0, it->first.rfind('@')));
            if (l != last_.end() && l->second == it->first) last_.erase(l);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace fc
