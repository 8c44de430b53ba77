#include "SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "../ads/StandInAds.h"
#include "../engine/GameObject.h"
#include "../engine/Sprite.h"
#include "../gameservices/StandInGameServices.h"
#include "ArtCache.h"
#include "LabelFit.h"
#include "TextCache.h"

namespace fc {
namespace {

// Five segments give six points per corner, so each outline has 24 points.
constexpr int kCornerSegments = 5;
constexpr float kPi = 3.14159265f;

SDL_Color toSdl(const Color& c) {
    // Clamped before scaling, since a value outside 0..1 would wrap round in a Uint8; 0.5 becomes
    // 128.
    auto ch = [](float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

Color darker(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Perceived brightness, 0..1 for colours in that range. Callers put dark ink on fills above 0.55:
// yellow (1, 1, 0) gives 0.886 and gets dark ink, blue (0, 0, 1) gives 0.114 and gets white.
float luminance(const Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

// Points around a rounded rectangle, clockwise from the top-left corner's start.
std::vector<SDL_FPoint> roundedOutline(float x, float y, float w, float h, float r) {
    // Limited to half the shorter side so that opposite corners cannot overlap. A radius of 0
    // still yields the full number of points, which outlineRounded() relies on to pair two
    // outlines.
    r = std::max(0.0f, std::min({r, w / 2, h / 2}));
    const SDL_FPoint centres[4] = {{x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
    std::vector<SDL_FPoint> pts;
    pts.reserve(4 * (kCornerSegments + 1));
    for (int c = 0; c < 4; ++c) {
        float start = -kPi / 2 + float(c) * kPi / 2;  // top-right corner starts pointing up
        for (int i = 0; i <= kCornerSegments; ++i) {
            float a = start + (kPi / 2) * float(i) / kCornerSegments;
            pts.push_back({centres[c].x + r * std::cos(a), centres[c].y + r * std::sin(a)});
        }
    }
    return pts;
}

// Ten reference pixels, or less on small boxes: at scale 1 a 200x100 box gets 10, a 100x30 box
// gets 6.6.
float cornerRadius(float w, float h, float scale) { return std::min(10.0f * scale, 0.22f * std::min(w, h)); }

// Counted in calls of draw(), so about 30 seconds when drawing at 60 frames per second.
constexpr uint64_t kForgetAfterFrames = 1800;

// Lower-case words between separators, empty ones dropped: "Customer3_body.face-sad" gives
// customer3, body, face, sad.
std::vector<std::string> spriteWords(std::string_view name) {
    std::vector<std::string> words;
    std::string w;
    for (char c : name) {
        if (c == '_' || c == '-' || c == ' ' || c == '.') {
            if (!w.empty()) words.push_back(std::move(w));
            // After the move the string's content is unspecified, so it is cleared before being
            // reused.
            w.clear();
        } else {
            // The cast matters because tolower() is undefined for the negative values a plain char
            // may hold.
            w.push_back(char(std::tolower(static_cast<unsigned char>(c))));
        }
    }
    if (!w.empty()) words.push_back(std::move(w));
    return words;
}

// "toster_bread_ready" after "toaster_empty" -> "bread ready": the words the new picture adds, the last two.
std::string changedWords(const std::string& now, const std::string& before) {
    std::vector<std::string> old = spriteWords(before), added;
    for (auto& w : spriteWords(now))
        if (std::find(old.begin(), old.end(), w) == old.end()) added.push_back(w);
    // In the example above, "toster", "bread" and "ready" are all new; dropping from the front
    // leaves "bread ready". Nothing new gives an empty string, and then no tag is drawn.
    if (added.size() > 2) added.erase(added.begin(), added.end() - 2);
    std::string out;
    for (auto& w : added) out += (out.empty() ? "" : " ") + w;
    return out;
}

}  // namespace

void SceneRenderer::draw(const std::vector<DrawItem>& items, const Letterbox& box) {
    box_ = box;
    ++frame_;
    for (const auto& d : items) {
        // The item's rect is centred on its x and y in world units, whereas Box holds the top-left
        // corner in output pixels.
        Vec3 c = box.worldToOutput({d.rect.x, d.rect.y});
        float w = box.worldToPixels(d.rect.w), h = box.worldToPixels(d.rect.h);
        Box b{c.x - w / 2, c.y - h / 2, w, h};
        switch (d.kind) {
            case DrawKind::Shape:
                if (!drawPicture(d, b)) {
                    drawShape(d, b);
                    drawStateTag(d, b);
                }
                break;
            case DrawKind::Bar:
                drawBar(d, b);
                break;
            case DrawKind::Text:
                drawLabel(d, b);
                break;
        }
    }
    // Pruning now and then is enough to bound the map: an entry goes between 1801 and 2400 draws
    // after it was last seen.
    if (frame_ % 600 == 0) forgetUnseen();
}

void SceneRenderer::drawNotice(const std::string& text, const Letterbox& box) {
    box_ = box;
    float px = 15.0f * box.scale, h = 26.0f * box.scale, w = 560.0f * box.scale;
    // Above a shown banner, so that both can be read.
    const auto& band = StandInAds::kBannerBand;
    // The notice is 26 high, so a centre 19 above the band leaves a gap of 6 reference pixels.
    const float centreY = StandInAds::get().bannerVisible() ? band.y - 19.0f : Camera::kScreenHeight - 20.0f;
    Vec3 bottom = box.toOutput(Camera::kScreenWidth / 2, centreY);
    fillRounded({bottom.x - w / 2, bottom.y - h / 2, w, h}, h / 2, {0.08f, 0.08f, 0.1f, 0.85f});
    drawLine(text, px, {1.0f, 0.86f, 0.45f, 1}, bottom.x, bottom.y, w - px);
}

// Labels a placeholder whose sprite has changed, since a plain shape cannot show the new state.
// The first sprite seen for an object counts as its resting one; going back to it removes the tag.
void SceneRenderer::drawStateTag(const DrawItem& d, const Box& b) {
    if (!d.object || d.sprite.empty() || d.filled) return;
    // The low bit keeps the UI layer apart from the others, so one object drawn in both has a
    // resting sprite for each.
    uint64_t key = (d.object->serial() << 1) | (d.layer == DrawLayer::Ui ? 1u : 0u);
    // try_emplace leaves an existing entry alone, which is what preserves the first sprite.
    auto [it, fresh] = resting_.try_emplace(key, Resting{d.sprite, frame_});
    // Refreshed before the early returns, so an object that is drawn fully transparent or at rest
    // is not forgotten.
    it->second.lastSeen = frame_;
    if (fresh || it->second.sprite == d.sprite || d.color.a <= 0 || b.w <= 0) return;
    std::string tag = changedWords(d.sprite, it->second.sprite);
    if (tag.empty()) return;
    float px = std::clamp(b.h * 0.26f, 11.0f * box_.scale, 16.0f * box_.scale);
    const TextCache::Text* t = text_.get(tag, int(std::lround(px)));
    if (!t) return;
    // Text plus padding, capped at 1.4 times the object's width, though the cap never falls below
    // 40 reference pixels. drawLine() shrinks text that the cap leaves too wide.
    float w = std::min(float(t->w) + px, std::max(b.w * 1.4f, 40.0f * box_.scale)), h = float(t->h) + 2 * box_.scale;
    // Straddles the bottom edge, clear of the caption in the middle.
    Box pill{b.x + b.w / 2 - w / 2, b.y + b.h - h * 0.55f, w, h};
    Color fill = colorForName(d.sprite);
    fill.a = d.color.a;
    fillRounded(pill, h / 2, fill);
    outlineRounded(pill, h / 2, std::max(1.0f, box_.scale), {0.1f, 0.08f, 0.05f, d.color.a});
    Color ink = luminance(fill) > 0.55f ? Color{0.12f, 0.08f, 0.04f, d.color.a} : Color{1, 1, 1, d.color.a};
    drawLine(tag, float(std::lround(px)), ink, pill.x + w / 2, pill.y + h / 2, w - px / 2);
}

void SceneRenderer::forgetUnseen() {
    for (auto it = resting_.begin(); it != resting_.end();) {
        // Once erased, an object that comes back takes whatever sprite it then has as its resting
        // one.
        if (frame_ - it->second.lastSeen > kForgetAfterFrames)
            it = resting_.erase(it);
        else
            ++it;
    }
}

void SceneRenderer::drawShape(const DrawItem& d, const Box& b) {
    if (b.w <= 0 || b.h <= 0 || d.color.a <= 0) return;
    Box shown = b;
    if (d.filled) shown.w = b.w * d.fill;  // fills grow from the left
    if (shown.w < 0.5f) return;
    // Taken from the whole box, so the corners keep their size as a fill grows; roundedOutline()
    // reduces the radius while the fill is still narrow.
    float r = cornerRadius(b.w, b.h, box_.scale);
    fillRounded(shown, r, d.color);
    outlineRounded(shown, r, std::max(1.0f, 1.5f * box_.scale), darker(d.color, 0.6f));
    drawCaption(d, b);
}

std::string SceneRenderer::pictureName(const DrawItem& d) {
    // A picture drawn for the sprite it sits on comes first: "customer3_body.face_sad" is that customer's own sad
    // face, where "face_sad" alone is any customer's.
    const GameObject* parent = d.object ? d.object->parent() : nullptr;
    const SpriteRenderer* under = parent ? parent->getComponent<SpriteRenderer>() : nullptr;
    if (under && !under->sprite.empty()) {
        std::string own = under->sprite + "." + d.sprite;
        if (art_.has(own)) return own;
    }
    return d.sprite;
}

// Returns true when the sprite has art, even if nothing is drawn this time, and draw() then leaves
// out the placeholder and its tag. The plain sprite name decides this, also where pictureName()
// goes on to choose the parent's own version.
bool SceneRenderer::drawPicture(const DrawItem& d, const Box& b) {
    if (!art_.has(d.sprite)) return false;
    if (b.w <= 0 || b.h <= 0 || d.color.a <= 0) return true;
    const ArtCache::Picture* pic = art_.get(pictureName(d), int(std::lround(b.w)), int(std::lround(b.h)));
    if (!pic) return true;  // appears within a few frames
    Box box = b;
    // Grows or shrinks about the centre: with a scale of 1.5, a box 100 wide at x = 0 becomes 150
    // wide at x = -25.
    if (pic->scale != 1) {
        float k = pic->scale;
        box = {b.x + b.w * (1 - k) / 2, b.y + b.h * (1 - k) / 2, b.w * k, b.h * k};
    }
    SDL_FRect dst{box.x, box.y, box.w, box.h};
    // Keeps the picture's proportions and centres it: 200x100 in a 100x100 box is drawn 100x50,
    // starting 25 down.
    if (!pic->stretch) {
        float k = std::min(box.w / float(pic->w), box.h / float(pic->h));
        dst.w = float(pic->w) * k;
        dst.h = float(pic->h) * k;
        dst.x = box.x + (box.w - dst.w) / 2;
        dst.y = box.y + (box.h - dst.h) / 2;
    }
    SDL_Rect src{0, 0, pic->w, pic->h};
    if (d.filled) {  // fills grow from the left
        float f = std::clamp(d.fill, 0.0f, 1.0f);
        // Source and destination are cut by the same fraction, so the picture is uncovered rather
        // than squeezed: at 0.25, a 200-pixel picture shows its left 50 pixels.
        src.w = int(std::lround(float(pic->w) * f));
        dst.w *= f;
        if (src.w <= 0 || dst.w < 0.5f) return true;
    }
    // The texture keeps its last alpha, so it is set for each draw. Only the item's alpha applies
    // here; its colour does not tint the picture.
    SDL_SetTextureAlphaMod(pic->texture, toSdl(d.color).a);
    if (d.angle != 0)  // SDL turns clockwise on a screen whose y runs down
        SDL_RenderCopyExF(renderer_, pic->texture, &src, &dst, -double(d.angle), nullptr, SDL_FLIP_NONE);
    else
        SDL_RenderCopyF(renderer_, pic->texture, &src, &dst);
    if (pic->caption) drawCaption(d, b);
    return true;
}

void SceneRenderer::drawCaption(const DrawItem& d, const Box& b) {
    if (d.caption.empty() || d.filled) return;
    Color ink = luminance(d.color) > 0.55f ? Color{0.15f, 0.1f, 0.05f, d.color.a} : Color{1, 1, 1, d.color.a};
    // 42% of the box's height, held between 9 and 26 reference pixels: a box 50 high at scale 1
    // gets 21.
    float px = std::clamp(b.h * 0.42f, 9.0f * box_.scale, 26.0f * box_.scale);
    drawLine(d.caption, px, ink, b.x + b.w / 2, b.y + b.h / 2, b.w * 0.9f);
}

void SceneRenderer::drawBar(const DrawItem& d, const Box& b) {
    if (b.w <= 0 || b.h <= 0) return;
    float r = cornerRadius(b.w, b.h, box_.scale);
    // Track first, then fill, then outline, so that the outline covers the edge of the fill. An
    // upright bar 100 high at 0.25 has its fill start 75 down and run 25 to the bottom.
    fillRounded(b, r, {0.12f, 0.12f, 0.12f, 0.85f});
    // Upright bars fill from the bottom, the others from the left.
    if (d.fill > 0 && b.h > b.w)
        fillRounded({b.x, b.y + b.h * (1 - d.fill), b.w, b.h * d.fill}, r, d.color);
    else if (d.fill > 0)
        fillRounded({b.x, b.y, b.w * d.fill, b.h}, r, d.color);
    outlineRounded(b, r, std::max(1.0f, 1.5f * box_.scale), {0.05f, 0.05f, 0.05f, 1});
}

void SceneRenderer::drawLabel(const DrawItem& d, const Box& b) {
    if (d.text.empty() || d.color.a <= 0) return;
    const float px = box_.worldToPixels(d.fontSize);
    // Measured, not drawn: only the lines chosen are ever drawn.
    LabelFit fit = LabelFit::fit(d.text, px, b.w, b.h,
                                 [&](const std::string& t, int pixels) { return float(text_.width(t, pixels)); });
    if (fit.pixels <= 0) return;  // too small to read
    const float lineHeight = fit.pixels * LabelFit::kLineSpacing;
    // Uses the requested size px, not the fitted one, because LabelFit::fit() worked out its inner
    // width from the same margin.
    const float maxWidth = b.w - 2 * LabelFit::sideMargin(px, b.w);
    float top = b.y + b.h / 2 - lineHeight * float(fit.lines.size()) / 2 + lineHeight / 2;
    for (size_t i = 0; i < fit.lines.size(); ++i) {
        float cx = b.x + b.w / 2;
        if (d.align != 0) {  // against the margin on that side
            const float w = std::min(float(text_.width(fit.lines[i], int(std::lround(fit.pixels)))), maxWidth);
            cx += float(d.align) * (maxWidth - w) / 2;
        }
        drawLine(fit.lines[i], fit.pixels, d.color, cx, top + lineHeight * float(i), maxWidth);
    }
}

void SceneRenderer::fillRounded(const Box& b, float radius, const Color& c) {
    auto pts = roundedOutline(b.x, b.y, b.w, b.h, radius);
    SDL_Color col = toSdl(c);
    std::vector<SDL_Vertex> v;
    v.reserve(pts.size() + 1);
    // Vertex 0 is the centre of a triangle fan. That covers the shape without gaps because a
    // rounded rectangle is convex; the modulo below joins the last point to the first.
    v.push_back({{b.x + b.w / 2, b.y + b.h / 2}, col, {0, 0}});
    for (auto& p : pts) v.push_back({p, col, {0, 0}});
    std::vector<int> idx;
    idx.reserve(pts.size() * 3);
    const int n = int(pts.size());
    for (int i = 0; i < n; ++i) {
        idx.push_back(0);
        idx.push_back(1 + i);
        idx.push_back(1 + (i + 1) % n);
    }
    SDL_RenderGeometry(renderer_, nullptr, v.data(), int(v.size()), idx.data(), int(idx.size()));
}

void SceneRenderer::outlineRounded(const Box& b, float radius, float t, const Color& c) {
    // With sides this short the inner outline would have no area, so the box gets no border.
    if (b.w <= 2 * t || b.h <= 2 * t) return;
    auto outer = roundedOutline(b.x, b.y, b.w, b.h, radius);
    // Reducing the radius by the thickness keeps both arcs on the same centres, so the border is
    // as thick at the corners as on the sides.
    auto inner = roundedOutline(b.x + t, b.y + t, b.w - 2 * t, b.h - 2 * t, std::max(0.0f, radius - t));
    SDL_Color col = toSdl(c);
    std::vector<SDL_Vertex> v;
    v.reserve(outer.size() * 2);
    for (size_t i = 0; i < outer.size(); ++i) {
        v.push_back({outer[i], col, {0, 0}});
        v.push_back({inner[i], col, {0, 0}});
    }
    std::vector<int> idx;
    const int n = int(outer.size());
    for (int i = 0; i < n; ++i) {
        // Outer points sit at even indices and inner ones at odd. Each step makes a quad of two
        // triangles: i = 0 gives 0, 2, 1 and 1, 2, 3, and the last step wraps back to points 0 and
        // 1.
        int o0 = 2 * i, i0 = 2 * i + 1, o1 = 2 * ((i + 1) % n), i1 = o1 + 1;
        idx.insert(idx.end(), {o0, o1, i0, i0, o1, i1});
    }
    SDL_RenderGeometry(renderer_, nullptr, v.data(), int(v.size()), idx.data(), int(idx.size()));
}

// cy is the vertical middle of the line; cx is its horizontal middle, or its left edge with
// fromLeft. A maxWidth of 0 or less means no limit.
void SceneRenderer::drawLine(const std::string& text, float pixels, const Color& c, float cx, float cy, float maxWidth,
                             bool fromLeft) {
    const TextCache::Text* t = text_.get(text, int(std::lround(pixels)));
    if (!t) return;
    if (maxWidth > 0 && float(t->w) > maxWidth) {
        // Render smaller rather than stretch, so the caption stays sharp.
        float fitted = pixels * maxWidth / float(t->w);
        if (fitted < 6) return;  // too small to read: leave the shape plain
        // Rounded down so that the result is likelier to fit: 20 px text 300 wide with 200 allowed
        // gives 13.3, so 13. If no smaller text comes back, the first one stays in use.
        if (const TextCache::Text* small = text_.get(text, int(std::floor(fitted)))) t = small;
    }
    float w = float(t->w), h = float(t->h);
    // Font widths do not shrink exactly with size, so whatever still spills over is scaled as an
    // image, height included, to keep its proportions.
    if (maxWidth > 0 && w > maxWidth) {
        h *= maxWidth / w;
        w = maxWidth;
    }
    SDL_Color col = toSdl(c);
    // The cache is asked for text and size, not colour, so colour and alpha are applied to the
    // shared texture at each draw.
    SDL_SetTextureColorMod(t->texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(t->texture, col.a);
    // Whole-pixel positions keep the glyphs from being blurred by filtering.
    SDL_FRect dst{std::round(fromLeft ? cx : cx - w / 2), std::round(cy - h / 2), w, h};
    SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
}

// Draws the visible banners and then, if there is one, the full-screen ad over them. Its opaque
// background also hides whatever was drawn earlier in the frame.
void SceneRenderer::drawAds(const Letterbox& box) {
    box_ = box;
    auto toBox = [&](float x, float y, float w, float h) {
        Vec3 tl = box.toOutput(x, y);
        return Box{tl.x, tl.y, w * box.scale, h * box.scale};
    };
    const float px = 22 * box.scale;
    const Color ink{1, 1, 1, 1};
    auto& ads = StandInAds::get();
    for (const auto& banner : ads.visibleBanners()) {
        const auto& band = StandInAds::kBannerBand;
        Box b = toBox(band.x, band.y, band.w, band.h);
        fillRounded(b, 6 * box.scale, {0.1f, 0.25f + 0.08f * float(banner.network), 0.45f, 0.95f});
        drawLine("Ad network " + std::to_string(banner.network) + " banner", 20 * box.scale, ink, b.x + b.w / 2,
                 b.y + b.h / 2, b.w * 0.9f);
    }
    const auto& screen = ads.fullScreen();
    if (!screen) return;
    fillRounded(toBox(0, 0, Camera::kScreenWidth, Camera::kScreenHeight), 0, {0.05f, 0.05f, 0.1f, 1});
    const std::string what = screen->rewarded ? " rewarded video" : " interstitial";
    Box title = toBox(0, 260, Camera::kScreenWidth, 80);
    drawLine("Ad network " + std::to_string(screen->network) + what, 40 * box.scale, ink, title.x + title.w / 2,
             title.y + title.h / 2, title.w * 0.9f);
    // An interstitial takes the last case, having no reward. Seconds are rounded up, so 2.1 left
    // reads as 3 and the countdown does not show 0 while time remains.
    std::string line;
    if (screen->rewarded && !screen->finished)
        line = "Reward in " + std::to_string(int(std::ceil(screen->remaining))) + " s (closing now gives nothing)";
    else if (screen->rewarded)
        line = "Reward earned: close to collect";
    else
        line = "Close to go back to the game";
    Box sub = toBox(0, 360, Camera::kScreenWidth, 60);
    drawLine(line, px, {0.85f, 0.85f, 0.9f, 1}, sub.x + sub.w / 2, sub.y + sub.h / 2, sub.w * 0.9f);
    Box close = toBox(kCloseX, kCloseY, kCloseW, kCloseH);
    fillRounded(close, 10 * box.scale, {0.8f, 0.25f, 0.2f, 1});
    drawLine("Close", px, ink, close.x + close.w / 2, close.y + close.h / 2, close.w * 0.9f);
}

void SceneRenderer::drawServices(const Letterbox& box) {
    ServicesPanel& panel = StandInGameServices::standIn().panel();
    if (!panel.isOpen()) return;
    box_ = box;
    using P = ServicesPanel;
    // The panel's layout is in reference pixels; text positions are converted one by one with
    // toOutput(), while font sizes and widths are multiplied by the scale.
    auto toBox = [&](const P::Rect& r) {
        Vec3 tl = box.toOutput(r.x, r.y);
        return Box{tl.x, tl.y, r.w * box.scale, r.h * box.scale};
    };
    auto button = [&](const P::Rect& r, const std::string& caption, const Color& fill) {
        Box b = toBox(r);
        fillRounded(b, 10 * box.scale, fill);
        drawLine(caption, 22 * box.scale, {1, 1, 1, 1}, b.x + b.w / 2, b.y + b.h / 2, b.w * 0.9f);
    };
    const float s = box.scale;
    // The game stays in sight, dimmed, as under a system screen.
    fillRounded(toBox({0, 0, Camera::kScreenWidth, Camera::kScreenHeight}), 0, {0, 0, 0, 0.55f});
    const P::Rect f = panel.frame();
    Box frame = toBox(f);
    fillRounded(frame, 18 * s, {0.11f, 0.14f, 0.22f, 0.98f});
    outlineRounded(frame, 18 * s, 2 * s, {0.45f, 0.6f, 0.9f, 1});
    const float left = f.x + 40;
    Vec3 title = box.toOutput(left, f.y + 42);
    drawLine(panel.title(), 34 * s, {1, 1, 1, 1}, title.x, title.y, (f.w - 200) * s, true);
    float lineY = f.y + 86;
    // One drawn line for each line of the note. A blank line in the middle still takes its 30
    // units of height, a newline at the very end adds no further line, and an empty note skips the
    // loop.
    for (size_t from = 0; from < panel.note().size();) {
        size_t end = panel.note().find('\n', from);
        if (end == std::string::npos) end = panel.note().size();
        Vec3 at = box.toOutput(left, lineY);
        drawLine(panel.note().substr(from, end - from), 20 * s, {0.8f, 0.85f, 0.95f, 1}, at.x, at.y, (f.w - 80) * s,
                 true);
        from = end + 1;
        lineY += 30;
    }
    button(panel.closeButton(), "Close", {0.8f, 0.25f, 0.2f, 1});

    const std::vector<P::Row> rows = panel.pageRows();
    const float columnWidth = (P::kFrame.w - 80) / P::kColumns, rowHeight = 56, top = P::kFrame.y + 114;
    for (size_t i = 0; i < rows.size(); ++i) {
        const P::Row& row = rows[i];
        // Rows run down a column before moving to the next: with 5 rows per column, index 7 would
        // land in the second column, third row.
        const float x = left + columnWidth * float(i / P::kRowsPerColumn);
        const float y = top + rowHeight * float(i % P::kRowsPerColumn);
        Box mark = toBox({x, y + 6, 16, 16});
        fillRounded(mark, 8 * s, row.done ? Color{0.95f, 0.78f, 0.2f, 1} : Color{0.35f, 0.4f, 0.5f, 1});
        Vec3 name = box.toOutput(x + 26, y + 14);
        // The name starts 26 in, clear of the 16-wide mark, and its width limit stops it 14 short
        // of the next column.
        drawLine(row.name, 21 * s, {1, 1, 1, 1}, name.x, name.y, (columnWidth - 40) * s, true);
        Vec3 progress = box.toOutput(x + 26, y + 38);
        drawLine(row.progress, 16 * s, row.done ? Color{0.95f, 0.85f, 0.45f, 1} : Color{0.75f, 0.78f, 0.85f, 1},
                 progress.x, progress.y, (columnWidth - 40) * s, true);
    }
    // A single page gets no pager. Otherwise both buttons stay in place, greyed where there is no
    // page to go to; page() counts from 0, hence the 1 added for display.
    if (panel.pages() > 1) {
        const Color on{0.25f, 0.45f, 0.8f, 1}, off{0.25f, 0.28f, 0.35f, 1};
        button(P::kPrevious, "<", panel.page() > 0 ? on : off);
        button(P::kNext, ">", panel.page() + 1 < panel.pages() ? on : off);
        Vec3 page = box.toOutput(Camera::kScreenWidth / 2, P::kPrevious.y + P::kPrevious.h / 2);
        drawLine("Page " + std::to_string(panel.page() + 1) + " of " + std::to_string(panel.pages()), 20 * s,
                 {0.8f, 0.85f, 0.95f, 1}, page.x, page.y, 140 * s);
    }
}

}  // namespace fc
