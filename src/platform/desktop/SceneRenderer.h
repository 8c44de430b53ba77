#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "../engine/Math.h"
#include "../engine/RenderList.h"
#include "Letterbox.h"

struct SDL_Renderer;

namespace fc {

class ArtCache;
class TextCache;

// Draws the render list: sprites as their pictures (or, without one, as rounded rectangles with an outline and
// a caption), bars, and text.
class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, TextCache& text, ArtCache& art)
        : renderer_(renderer), text_(text), art_(art) {}

    void draw(const std::vector<DrawItem>& items, const Letterbox& box);
    // A small line of text on a dark strip along the bottom of the picture (just above a shown banner), over
    // everything else.
    void drawNotice(const std::string& text, const Letterbox& box);
    // What the stand-in ad networks show, over the scene: a banner in the band the screens keep clear
    // (StandInAds::kBannerBand) and a full-screen ad with its close button.
    void drawAds(const Letterbox& box);
    // The stand-in game services' screen (leaderboard, achievements, a message), over everything else.
    void drawServices(const Letterbox& box);
    // The full-screen ad's close button, in reference-screen pixels.
    static constexpr float kCloseX = 1150, kCloseY = 20, kCloseW = 110, kCloseH = 56;

private:
    struct Box {
        float x, y, w, h;  // output pixels, top-left
    };
    void drawShape(const DrawItem& d, const Box& b);
    // False when the sprite has no picture; true once it is drawn (or is still being rasterised).
    bool drawPicture(const DrawItem& d, const Box& b);
    std::string pictureName(const DrawItem& d);
    void drawCaption(const DrawItem& d, const Box& b);
    void drawBar(const DrawItem& d, const Box& b);
    void drawLabel(const DrawItem& d, const Box& b);
    // Scenes give most shapes a fixed colour and caption, so a new picture (toast ready, plate topped)
    // would not show; a small tag under the shape names what changed since it was first drawn.
    void drawStateTag(const DrawItem& d, const Box& b);
    void forgetUnseen();
    void fillRounded(const Box& b, float radius, const Color& c);
    void outlineRounded(const Box& b, float radius, float thickness, const Color& c);
    // Centred on (cx, cy), or starting at cx; shrunk to fit maxWidth when given.
    void drawLine(const std::string& text, float pixels, const Color& c, float cx, float cy, float maxWidth,
                  bool fromLeft = false);

    SDL_Renderer* renderer_;
    TextCache& text_;
    ArtCache& art_;
    Letterbox box_;
    struct Resting {
        std::string sprite;  // the picture the object was first drawn with
        uint64_t lastSeen = 0;
    };
    std::unordered_map<uint64_t, Resting> resting_;  // by object serial and layer
    uint64_t frame_ = 0;
};

}  // namespace fc
