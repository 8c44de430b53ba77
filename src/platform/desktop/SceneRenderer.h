#pragma once

#include <string>
#include <vector>

#include "../engine/Math.h"
#include "../engine/RenderList.h"
#include "Letterbox.h"

struct SDL_Renderer;

namespace fc {

class TextCache;

// Draws the render list: shapes as rounded rectangles with an outline and a caption, bars, and text.
class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, TextCache& text) : renderer_(renderer), text_(text) {}

    void draw(const std::vector<DrawItem>& items, const Letterbox& box);

private:
    struct Box {
        float x, y, w, h;  // output pixels, top-left
    };
    void drawShape(const DrawItem& d, const Box& b);
    void drawBar(const DrawItem& d, const Box& b);
    void drawLabel(const DrawItem& d, const Box& b);
    void fillRounded(const Box& b, float radius, const Color& c);
    void outlineRounded(const Box& b, float radius, float thickness, const Color& c);
    // Centred on (cx, cy); shrunk to fit maxWidth when given.
    void drawLine(const std::string& text, float pixels, const Color& c, float cx, float cy, float maxWidth);

    SDL_Renderer* renderer_;
    TextCache& text_;
    Letterbox box_;
};

}  // namespace fc
