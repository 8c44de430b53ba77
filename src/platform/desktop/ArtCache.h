#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace fc {

// Vector pictures for sprites, from assets/art/NAME.svg, rasterised at the size they are drawn and kept per
// size. A sprite without a file has no picture (the renderer then draws its shape). Files are read the first
// time their sprite is drawn. Rasterising runs on worker threads and the finished pictures become textures
// between frames, a few milliseconds' worth a frame (a large backdrop goes up in strips over several), so no
// frame waits on a large picture: a scene's first frame shows none, and they appear over the next few.
class ArtCache {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        bool stretch = false;  // fills its box; otherwise keeps its own proportions inside it
        bool caption = false;  // the shape's caption is written over it (buttons, panels with a word on them)
        float scale = 1;  // drawn this many times its box, about the box's centre (a head larger than its face box)
    };

    ArtCache(SDL_Renderer* renderer, std::string artDir);
    ~ArtCache();
    ArtCache(const ArtCache&) = delete;
    ArtCache& operator=(const ArtCache&) = delete;

    // Whether the sprite has a picture at all (its file exists and looks like SVG).
    bool has(const std::string& sprite);
    // The picture at about w x h pixels; nullptr when there is none or it is not rasterised yet (a size
    // already rasterised for this sprite then stands in, scaled).
    const Picture* get(const std::string& sprite, int w, int h);
    // Turns finished pictures into textures, within the frame's budget, and drops sizes not drawn for a while
    // (a window resize leaves the old ones behind).
    void endFrame();
    // Waits until every picture asked for so far is a texture (or has failed); for screenshots and tests.
    void finishPending();

private:
    struct Source {
        bool ok = false;
        bool stretch = false;
        bool caption = false;
        float scale = 1;
        std::shared_ptr<const std::string> text;  // shared with the workers
    };
    struct Entry {
        Picture picture;
        uint64_t lastUsed = 0;
    };
    struct Job {
        std::string key, sprite;
        std::shared_ptr<const std::string> text;
        int w = 0, h = 0;
    };
    struct Raster {
        std::string key, sprite;
        SDL_Surface* surface = nullptr;  // nullptr: the file did not rasterise
        SDL_Texture* texture = nullptr;  // being filled, strip by strip
        int rowsDone = 0;
    };
    const Source& source(const std::string& sprite);
    void work();
    // Finished rasters into textures while `budgetMs` lasts (unlimited when negative).
    void collect(double budgetMs);
    // Uploads the next rows of `r` that fit in `budgetMs` (all when negative; at least one strip); true once
    // the whole picture is up.
    bool upload(Raster& r, double budgetMs);
    double expectedMs(const Raster& r) const;  // of the next strip
    void store(Raster& r);

    SDL_Renderer* renderer_;
    std::string dir_;
    std::unordered_map<std::string, Source> sources_;
    std::unordered_map<std::string, Entry> entries_;     // "sprite@WxH"
    std::unordered_map<std::string, std::string> last_;  // sprite -> its newest entry key
    std::unordered_set<std::string> pending_;            // keys asked for and not yet stored
    uint64_t frame_ = 0;
    // What uploading costs on this renderer, learnt from the uploads so far, so a frame's budget holds.
    double msPerMegapixel_ = 4;

    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    std::deque<Job> jobs_;
    std::vector<Raster> done_;
    int busy_ = 0;  // jobs a worker has taken and not yet handed back
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace fc
