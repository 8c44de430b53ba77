/*
 * Supplies textures for sprites without making the drawing code wait. A miss in get queues a job,
 * a worker turns the SVG into a surface, and collect uploads it and stores the texture for later
 * calls. The mutex covers jobs_, done_, busy_ and stopping_; the other maps and the renderer are
 * used without it, so they belong to the one thread that draws. A key stays in pending_ from
 * request to store, which prevents duplicate jobs.
 */
#include "ArtCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "FrameClock.h"

namespace fc {
namespace {

constexpr uint64_t kForgetAfterFrames = 600;
constexpr double kUploadMsPerFrame = 4;   // turning rasters into textures; the rest waits for the next frame
constexpr int kStripPixels = 128 * 1024;  // a full-width backdrop goes up about 100 rows at a time
constexpr int kMaxSide = 2048;
constexpr int kWorkers = 2;  // rasterising threads, so a large backdrop does not hold up the small pictures

// Sizes are rounded up to a step so a tween or a resize does not rasterise every pixel size it passes.
int quantise(int px) {
    px = std::clamp(px, 1, kMaxSide);
    // The step grows with the size: 50 becomes 52, 100 becomes 112 and 300 becomes 320. As 2048 is
    // a multiple of 64, rounding never passes kMaxSide.
    int step = px < 64 ? 4 : px < 256 ? 16 : 64;
    return (px + step - 1) / step * step;
}

}  // namespace

ArtCache::ArtCache(SDL_Renderer* renderer, std::string artDir) : renderer_(renderer), dir_(std::move(artDir)) {
    // May be 0 when the count is unknown, which gives one worker.
    unsigned cores = std::thread::hardware_concurrency();
    int workers = cores > 4 ? kWorkers : 1;
    for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { work(); });
}

// Must run while the renderer still exists, since textures are destroyed here. Queued jobs are
// dropped, but a picture already being rasterised is waited for.
ArtCache::~ArtCache() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    for (auto& t : workers_) t.join();
    // The workers have ended, so no lock is needed. A raster left here may own a half-filled
    // texture besides its surface.
    for (auto& r : done_) {
        SDL_FreeSurface(r.surface);
        if (r.texture) SDL_DestroyTexture(r.texture);
    }
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.picture.texture);
}

const ArtCache::Source& ArtCache::source(const std::string& sprite) {
    // Failures are remembered too, so a missing file is tried only once.
    auto [it, fresh] = sources_.try_emplace(sprite);
    if (!fresh) return it->second;
    Source& s = it->second;
    // Sprite names come from scene files: only plain names map to files in the art folder.
    if (sprite.empty() || sprite.find_first_of("/\\") != std::string::npos || sprite.find("..") != std::string::npos)
        return s;
    std::ifstream in(dir_ + "/" + sprite + ".svg", std::ios::binary);
    if (!in) return s;
    std::ostringstream read;
    read << in.rdbuf();
    auto text = std::make_shared<const std::string>(read.str());
    s.ok = text->find("<svg") != std::string::npos;
    s.stretch = text->find("preserveAspectRatio=\"none\"") != std::string::npos;
    s.caption = text->find("data-caption=\"keep\"") != std::string::npos;
    // The 12 skips data-scale=" itself, and strtof stops at the closing quote. A value of 9 is
    // held to 4, and an unreadable one reads as 0 and becomes 0.25.
    if (size_t at = text->find("data-scale=\""); at != std::string::npos)
        s.scale = std::clamp(std::strtof(text->c_str() + at + 12, nullptr), 0.25f, 4.0f);
    s.text = std::move(text);
    return s;
}

bool ArtCache::has(const std::string& sprite) { return source(sprite).ok; }

void ArtCache::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Raised under the same lock that takes the job, so finishPending never sees an empty
        // queue and no busy worker while a job is in hand.
        ++busy_;
        // Rasterising runs unlocked, so get and the other worker can go on; the job's shared
        // pointer keeps the text alive.
        lock.unlock();
        SDL_Surface* surface = nullptr;
        if (SDL_RWops* rw = SDL_RWFromConstMem(job.text->data(), int(job.text->size()))) {
            // With both sides given the picture is scaled to fit inside them, keeping its proportions.
            surface = IMG_LoadSizedSVG_RW(rw, job.w, job.h);
            SDL_RWclose(rw);
        }
        lock.lock();
        --busy_;
        // A null surface is handed back as well, so that store can clear the key and mark the
        // sprite unreadable.
        done_.push_back({std::move(job.key), std::move(job.sprite), surface});
        finished_.notify_all();
    }
}

void ArtCache::store(Raster& r) {
    pending_.erase(r.key);
    Source& src = sources_[r.sprite];
    // Ownership of the texture moves from the raster to the entry.
    SDL_Texture* texture = r.texture;
    r.texture = nullptr;
    if (!texture) {
        src.ok = false;  // unreadable: draw its shape from now on
        return;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    auto& e = entries_[r.key];
    if (e.picture.texture) SDL_DestroyTexture(e.picture.texture);
    e.picture = {texture, r.surface->w, r.surface->h, src.stretch, src.caption, src.scale};
    e.lastUsed = frame_;
    last_[r.sprite] = r.key;
}

// At a width of 1024 a strip is 128 rows, 131072 pixels, so the starting rate of 4 ms per
// megapixel predicts about 0.52 ms.
double ArtCache::expectedMs(const Raster& r) const {
    if (!r.surface) return 0;
    int rows = std::min(r.surface->h - r.rowsDone, std::max(1, kStripPixels / std::max(1, r.surface->w)));
    return msPerMegapixel_ * double(rows) * double(r.surface->w) / 1e6;
}

bool ArtCache::upload(Raster& r, double budgetMs) {
    SDL_Surface* s = r.surface;
    // True means there is nothing more to do, not success: without a texture, store treats the
    // picture as failed.
    if (!s) return true;
    const Uint64 t0 = SDL_GetPerformanceCounter();
    if (!r.texture) {
        r.texture = SDL_CreateTexture(renderer_, s->format->format, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
        if (!r.texture) return true;
    }
    const int strip = std::max(1, kStripPixels / std::max(1, s->w));
    for (bool first = true; r.rowsDone < s->h; first = false) {
        double spent = msSince(t0);
        // The first strip ignores the budget, so a picture moves forward on every call.
        if (budgetMs >= 0 && !first && spent + expectedMs(r) > budgetMs) return false;
        const int rows = std::min(strip, s->h - r.rowsDone);
        const SDL_Rect area{0, r.rowsDone, s->w, rows};
        const Uint64 a = SDL_GetPerformanceCounter();
        if (SDL_UpdateTexture(r.texture, &area, static_cast<const Uint8*>(s->pixels) + r.rowsDone * s->pitch,
                              s->pitch) != 0) {
            SDL_DestroyTexture(r.texture);
            r.texture = nullptr;
            return true;
        }
        double took = msSince(a);
        // A running average: at a rate of 4, a strip measured at 2 gives 3.4, so one odd
        // measurement shifts it only partly.
        msPerMegapixel_ = 0.7 * msPerMegapixel_ + 0.3 * took * 1e6 / (double(rows) * double(s->w));
        r.rowsDone += rows;
    }
    return true;
}

void ArtCache::collect(double budgetMs) {
    std::vector<Raster> ready;
    {
        std::lock_guard lock(mutex_);
        // Taken in one swap, so workers can hand in results during the uploads.
        ready.swap(done_);
    }
    const Uint64 t0 = SDL_GetPerformanceCounter();
    size_t i = 0;
    for (; i < ready.size(); ++i) {
        double left = budgetMs;
        if (budgetMs >= 0) {
            left -= msSince(t0);
            // The first of the frame always makes headway; the others start when they are expected to fit.
            if (i > 0 && (left <= 0 || expectedMs(ready[i]) > left)) break;
        }
        // The raster keeps its texture and rowsDone, and the next call carries on from that row.
        if (!upload(ready[i], left)) break;
        store(ready[i]);
        SDL_FreeSurface(ready[i].surface);
        ready[i].surface = nullptr;
    }
    if (i == ready.size()) return;
    // Out of time: the rest waits for the next frame, ahead of anything finished since.
    std::lock_guard lock(mutex_);
    done_.insert(done_.begin(), std::make_move_iterator(ready.begin() + long(i)), std::make_move_iterator(ready.end()));
}

// The pointer is good until the next endFrame or finishPending, which may destroy or replace the
// texture.
const ArtCache::Picture* ArtCache::get(const std::string& sprite, int w, int h) {
    const Source& src = source(sprite);
    if (!src.ok || w <= 0 || h <= 0) return nullptr;
    int qw = quantise(int(float(w) * src.scale)), qh = quantise(int(float(h) * src.scale));
    // For example, 100 x 40 at scale 1.5 is 150 x 60, rounded to "name@160x60".
    std::string key = sprite + "@" + std::to_string(qw) + "x" + std::to_string(qh);
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return &it->second.picture;
    }
    // True only for the first request, so drawing a sprite every frame while it is pending queues
    // one job.
    if (pending_.insert(key).second) {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back({key, sprite, src.text, qw, qh});
        }
        wake_.notify_one();
    }
    // Until it is ready, the newest other size of the sprite stands in.
    auto l = last_.find(sprite);
    if (l == last_.end()) return nullptr;
    auto e = entries_.find(l->second);
    if (e == entries_.end()) return nullptr;
    // Marks the substitute as used, or the sweep could drop it while it is still drawn.
    e->second.lastUsed = frame_;
    return &e->second.picture;
}

void ArtCache::finishPending() {
    while (!pending_.empty()) {
        {
            std::unique_lock lock(mutex_);
            // The second condition ends the wait when no worker has anything left to deliver.
            finished_.wait(lock, [this] { return !done_.empty() || (jobs_.empty() && busy_ == 0); });
            if (done_.empty()) break;  // nothing left running
        }
        collect(-1);
    }
}

void ArtCache::endFrame() {
    collect(kUploadMsPerFrame);
    ++frame_;
    // Sweeping every 300 frames means an unused size goes 601 to 900 frames after its last use.
    if (frame_ % 300 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kForgetAfterFrames) {
            SDL_DestroyTexture(it->second.picture.texture);
            // Cutting at the last '@' recovers the sprite name even if it contains one. last_ is
            // cleared only if it points at this entry, so a newer size stays available.
            auto l = last_.find(it->first.substr(0, it->first.rfind('@')));
            if (l != last_.end() && l->second == it->first) last_.erase(l);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace fc
