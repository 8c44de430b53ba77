// Pictures become textures between frames, a large one strip by strip: what arrives must be the whole
// picture with its rows in place, and every picture asked for must arrive through the frames alone.
#include "platform/desktop/ArtCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Target {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    ~Target() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    Uint32 at(int x, int y) const {
        return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xffffff;
    }
};

class ArtFolder {
public:
    ArtFolder() : dir_(fs::temp_directory_path() / ("fc-art-" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
    }
    ~ArtFolder() { fs::remove_all(dir_); }
    void add(const std::string& name, const std::string& svg) { std::ofstream(dir_ / (name + ".svg")) << svg; }
    std::string path() const { return dir_.string(); }

private:
    fs::path dir_;
};

// Three bands, red over green over blue, the size of the window: more rows than one strip holds.
const char* kBands =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="1280" height="720" viewBox="0 0 1280 720" )"
    R"(preserveAspectRatio="none"><rect width="1280" height="240" fill="#ff0000"/>)"
    R"(<rect y="240" width="1280" height="240" fill="#00ff00"/><rect y="480" width="1280" height="240" )"
    R"(fill="#0000ff"/></svg>)";

std::string square(const char* colour) {
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><rect width="40" )") +
           R"(height="40" fill=")" + colour + R"("/></svg>)";
}

// Frames until every sprite has its picture at the size asked (10 s at most).
bool arriveThroughFrames(fc::ArtCache& art, const std::vector<std::string>& sprites, int w, int h) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until) {
        bool all = true;
        for (const auto& s : sprites) all = art.get(s, w, h) != nullptr && all;
        if (all) return true;
        art.endFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace

TEST(ArtCache, LargePictureArrivesWholeWithItsRowsInPlace) {
    Target target;
    ASSERT_NE(target.renderer, nullptr) << SDL_GetError();
    ArtFolder folder;
    folder.add("bands", kBands);
    fc::ArtCache art(target.renderer, folder.path());
    ASSERT_TRUE(arriveThroughFrames(art, {"bands"}, 1280, 720));
    const fc::ArtCache::Picture* pic = art.get("bands", 1280, 720);
    ASSERT_EQ(pic->w, 1280);
    ASSERT_EQ(pic->h, 720);
    SDL_RenderCopy(target.renderer, pic->texture, nullptr, nullptr);
    SDL_RenderPresent(target.renderer);
    // Rows on either side of the strip seams and well inside each band.
    struct Row {
        int y;
        Uint32 rgb;
    };
    for (Row r : {Row{0, 0xff0000}, Row{101, 0xff0000}, Row{102, 0xff0000}, Row{230, 0xff0000}, Row{250, 0x00ff00},
                  Row{306, 0x00ff00}, Row{470, 0x00ff00}, Row{490, 0x0000ff}, Row{612, 0x0000ff}, Row{719, 0x0000ff}})
        for (int x : {0, 640, 1279}) EXPECT_EQ(target.at(x, r.y), r.rgb) << "row " << r.y << ", column " << x;
}

TEST(ArtCache, EveryPictureAskedForArrivesThroughTheFramesAlone) {
    Target target;
    ASSERT_NE(target.renderer, nullptr) << SDL_GetError();
    ArtFolder folder;
    std::vector<std::string> sprites;
    const char* colours[] = {"#102030", "#405060", "#708090", "#a0b0c0", "#d0e0f0", "#123456"};
    for (int i = 0; i < 24; ++i) {
        sprites.push_back("square" + std::to_string(i));
        folder.add(sprites.back(), square(colours[i % 6]));
    }
    folder.add("bands", kBands);
    fc::ArtCache art(target.renderer, folder.path());
    ASSERT_TRUE(arriveThroughFrames(art, {"bands"}, 1280, 720));
    ASSERT_TRUE(arriveThroughFrames(art, sprites, 40, 40));
    // Asked for again at the window's size while the small ones are already there: the backdrop stays.
    EXPECT_NE(art.get("bands", 1280, 720), nullptr);
}
