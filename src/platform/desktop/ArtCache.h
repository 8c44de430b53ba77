#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace fc {

// Vector pictures for sprites, from assets/art/NAME.svg, rasterised at the size they are drawn and kept per
// size. A sprite without a file has no picture (the renderer then draws its shape). Files are read the first
// time their sprite is drawn; rasterising is spread over frames so a scene's first frame stays quick.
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
    // Drops sizes not drawn for a while (a window resize leaves the old ones behind) and opens the next
    // frame's rasterising budget.
    void endFrame();

private:
    struct Source {
        bool ok = false;
        bool stretch = false;
        bool caption = false;
        float scale = 1;
        std::string text;
    };
    struct Entry {
        Picture picture;
        uint64_t lastUsed = 0;
    };
    const Source& source(const std::string& sprite);
    bool rasterise(const Source& src, int w, int h, Picture& out);

    SDL_Renderer* renderer_;
    std::string dir_;
    std::unordered_map<std::string, Source> sources_;
    std::unordered_map<std::string, Entry> entries_;     // "sprite@WxH"
    std::unordered_map<std::string, std::string> last_;  // sprite -> its newest entry key
    uint64_t frame_ = 0;
    double budgetMs_;
};

}  // namespace fc
