#include "RenderList.h"

#include <algorithm>
#include <cmath>

#include "../ui/Button.h"
#include "../ui/Image.h"
#include "../ui/Label.h"
#include "Engine.h"
#include "GameObject.h"
#include "Sprite.h"

namespace fc {
namespace {

// FNV-1a: the same name gets the same colour on every run and every machine.
uint32_t nameHash(std::string_view s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

Color hsv(float h, float s, float v) {
    h = std::fmod(h, 1.0f) * 6.0f;
    int i = int(h);
    float f = h - float(i);
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0:
            return {v, t, p, 1};
        case 1:
            return {q, v, p, 1};
        case 2:
            return {p, v, t, 1};
        case 3:
            return {p, q, v, 1};
        case 4:
            return {t, p, v, 1};
        default:
            return {v, p, q, 1};
    }
}

bool isWhite(const Color& c) { return c.r >= 0.999f && c.g >= 0.999f && c.b >= 0.999f; }

Color shapeColor(const Color& own, const std::string& sprite) {
    if (!isWhite(own)) return own;
    Color c = colorForName(sprite);
    c.a = own.a;
    return c;
}

// A scene's own caption is shown whole (the window fits it to the shape); a sprite's name standing in for
// one is cut short.
std::string captionOf(const std::string& caption, const std::string& sprite) {
    if (caption.empty()) return shortCaption(sprite);
    return shortCaption(caption, caption.size());
}

Rect worldRect(const GameObject& o, const Vec3& size) {
    Vec3 p, s;
    o.worldTransform(p, s);
    return {p.x, p.y, std::fabs(size.x * s.x), std::fabs(size.y * s.y)};
}

bool drawable(const Component& c) { return !c.isDestroyed() && c.enabled(); }

constexpr int kNoPrompt = -1;
constexpr int kOverlay = -2;

// One walk of the scene for drawing: what to draw, and per item the prompt it belongs to.
struct Walk {
    std::vector<DrawItem>* out = nullptr;
    std::vector<int>* owners = nullptr;  // per item: its prompt's index, kNoPrompt or kOverlay
    std::vector<const GameObject*> prompts;
};

// The sorting order of a component that draws, or false for one that does not.
bool drawOrder(const Component& comp, int& order) {
    if (auto* sr = dynamic_cast<const SpriteRenderer*>(&comp))
        order = sr->sortingOrder;
    else if (auto* im = dynamic_cast<const Image*>(&comp))
        order = im->sortingOrder;
    else if (auto* pb = dynamic_cast<const ProgressBar*>(&comp))
        order = pb->sortingOrder;
    else if (auto* lb = dynamic_cast<const Label*>(&comp))
        order = lb->sortingOrder;
    else
        return false;
    return true;
}

DrawItem itemFor(const GameObject& o, const Component& comp) {
    DrawItem d;
    d.object = &o;
    if (auto* sr = dynamic_cast<const SpriteRenderer*>(&comp)) {
        d.layer = DrawLayer::World;
        d.sortingOrder = sr->sortingOrder;
        d.rect = worldRect(o, sr->size);
        d.sprite = sr->sprite;
        d.color = shapeColor(sr->color, sr->sprite);
        d.caption = captionOf(sr->caption, sr->sprite);
        d.angle = o.angle();
    } else if (auto* im = dynamic_cast<const Image*>(&comp)) {
        d.layer = DrawLayer::Ui;
        d.sortingOrder = im->sortingOrder;
        d.rect = worldRect(o, im->size);
        d.sprite = im->sprite;
        d.color = shapeColor(im->color, im->sprite);
        d.caption = captionOf(im->caption, im->sprite);
        d.filled = im->filled;
        d.fill = im->filled ? std::clamp(im->fillAmount, 0.0f, 1.0f) : 1.0f;
        d.angle = o.angle();
    } else if (auto* pb = dynamic_cast<const ProgressBar*>(&comp)) {
        d.kind = DrawKind::Bar;
        d.layer = DrawLayer::Ui;
        d.sortingOrder = pb->sortingOrder;
        d.rect = worldRect(o, pb->size);
        d.color = {0.35f, 0.75f, 0.35f, 1};
        d.filled = true;
        d.fill = std::clamp(pb->value, 0.0f, 1.0f);
    } else if (auto* lb = dynamic_cast<const Label*>(&comp)) {
        d.kind = DrawKind::Text;
        d.layer = DrawLayer::Ui;
        d.sortingOrder = lb->sortingOrder;
        d.rect = worldRect(o, lb->size);
        d.color = lb->color;
        d.text = lb->text;
        d.fontSize = lb->fontSize * std::fabs(o.lossyScale().y);
        d.align = lb->align == "left" ? -1 : lb->align == "right" ? 1 : 0;
    }
    return d;
}

void collect(const GameObject& o, Walk& w, int owner) {
    if (o.isDestroyed() || !o.activeInHierarchy()) return;
    if (o.overlay()) {
        owner = kOverlay;
    } else if (o.modal() && owner != kOverlay) {
        owner = int(w.prompts.size());
        w.prompts.push_back(&o);
    }
    for (auto& comp : o.components()) {
        int order = 0;
        if (!drawable(*comp) || !drawOrder(*comp, order)) continue;
        w.out->push_back(itemFor(o, *comp));
        w.owners->push_back(owner);
    }
    for (auto* ch : o.children()) collect(*ch, w, owner);
}

// Whether a prompt draws anything of its own (not of a prompt or overlay inside it), and its lowest sorting order.
void promptDraws(const GameObject& o, bool& draws, int& lowest) {
    if (o.isDestroyed() || !o.activeInHierarchy()) return;
    for (auto& comp : o.components()) {
        int order = 0;
        if (!drawable(*comp) || !drawOrder(*comp, order)) continue;
        lowest = draws ? std::min(lowest, order) : order;
        draws = true;
    }
    for (auto* ch : o.children())
        if (!ch->modal() && !ch->overlay()) promptDraws(*ch, draws, lowest);
}

// Scene order is the depth-first walk; ties in (layer, sortingOrder) keep it.
bool drawsBefore(const DrawItem& a, const DrawItem& b) {
    if (a.stack != b.stack) return a.stack < b.stack;
    if (a.layer != b.layer) return a.layer < b.layer;
    return a.sortingOrder < b.sortingOrder;
}

struct UiTarget {
    GameObject* object = nullptr;
    int sortingOrder = 0;
};

// Whether a shown object takes a touch at the point: by its (first) Image when it has one, else by its Button.
void targetAt(GameObject& o, float wx, float wy, std::vector<UiTarget>& out) {
    if (o.isDestroyed() || !o.activeInHierarchy()) return;
    Rect hit;
    bool candidate = false;
    int order = 0;
    if (auto* im = o.getComponent<Image>()) {
        if (im->enabled() && im->raycastTarget) {
            hit = worldRect(o, im->size);
            order = im->sortingOrder;
            candidate = true;
        }
    } else if (auto* b = o.getComponent<Button>(); b && b->enabled()) {
        hit = worldRect(o, b->size);
        candidate = true;
    }
    if (candidate && hit.contains(wx, wy)) out.push_back({&o, order});
}

}  // namespace

Color colorForName(std::string_view name) {
    uint32_t h = nameHash(name);
    float hue = float(h & 0xffff) / 65536.0f;
    float sat = 0.40f + float((h >> 16) & 0xff) / 255.0f * 0.20f;
    float val = 0.78f + float((h >> 24) & 0xff) / 255.0f * 0.14f;
    return hsv(hue, sat, val);
}

std::string shortCaption(std::string_view text, size_t longest) {
    // Blank captions (" ") mean "draw no text".
    auto b = text.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    auto e = text.find_last_not_of(" \t\r\n");
    text = text.substr(b, e - b + 1);
    if (text.size() <= longest) return std::string(text);
    size_t cut = longest - 1;
    // Do not split a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + ".";
}

std::vector<DrawItem> collectDrawItems() {
    std::vector<DrawItem> out;
    std::vector<int> owners;
    Walk w;
    w.out = &out;
    w.owners = &owners;
    if (Engine::exists())
        for (auto* r : Engine::get().roots()) collect(*r, w, kNoPrompt);
    // Stacked as presses see them.
    const std::vector<GameObject*> open = openPrompts();
    std::vector<int> rank(w.prompts.size(), 0);
    for (size_t i = 0; i < w.prompts.size(); ++i) {
        auto at = std::find(open.begin(), open.end(), w.prompts[i]);
        if (at != open.end()) rank[i] = int(at - open.begin()) + 1;
    }
    for (size_t i = 0; i < out.size(); ++i) {
        const int owner = owners[i];
        out[i].stack = owner == kOverlay ? int(open.size()) + 1 : owner >= 0 ? rank[size_t(owner)] : 0;
    }
    std::stable_sort(out.begin(), out.end(), drawsBefore);
    return out;
}

std::vector<GameObject*> openPrompts() {
    std::vector<GameObject*> out;
    if (!Engine::exists()) return out;
    struct Open {
        GameObject* root;
        int lowest;
    };
    std::vector<GameObject*> shown;
    for (GameObject* p : Engine::get().shownPrompts()) {
        bool inOverlay = false;  // part of the overlay, not a prompt
        for (const GameObject* a = p->parent(); a && !inOverlay; a = a->parent()) inOverlay = a->overlay();
        if (!inOverlay) shown.push_back(p);
    }
    GameObject::sortInSceneOrder(shown);
    std::vector<Open> open;
    for (GameObject* p : shown) {
        bool draws = false;
        int lowest = 0;
        promptDraws(*p, draws, lowest);
        if (draws) open.push_back({p, lowest});
    }
    std::stable_sort(open.begin(), open.end(), [](const Open& a, const Open& b) {
        if (a.root->shownAtStep() != b.root->shownAtStep()) return a.root->shownAtStep() < b.root->shownAtStep();
        return a.lowest < b.lowest;
    });
    for (const Open& o : open) out.push_back(o.root);
    return out;
}

GameObject* topPrompt() {
    auto open = openPrompts();
    return open.empty() ? nullptr : open.back();
}

namespace {
// Every target in a subtree (a prompt or an overlay), in scene order.
void targetsIn(GameObject& o, float wx, float wy, std::vector<UiTarget>& out) {
    if (o.isDestroyed() || !o.activeInHierarchy()) return;
    targetAt(o, wx, wy, out);
    for (auto* ch : o.children()) targetsIn(*ch, wx, wy, out);
}

// The topmost of the targets, passed on to its Button's object, never out of the subtree it was found in.
GameObject* topTarget(std::vector<UiTarget>& hits, const std::vector<GameObject*>& scopes) {
    if (hits.empty()) return nullptr;
    // Ties in sorting order go by scene order, as they draw; the last of the highest sorting order is on top.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const UiTarget& a, const UiTarget& b) { return GameObject::inSceneOrder(a.object, b.object); });
    std::stable_sort(hits.begin(), hits.end(),
                     [](const UiTarget& a, const UiTarget& b) { return a.sortingOrder < b.sortingOrder; });
    GameObject* top = hits.back().object;
    if (top->getComponent<Button>()) return top;
    for (GameObject* p = top->parent(); p; p = p->parent()) {
        if (p->getComponent<Button>()) return p;
        if (std::find(scopes.begin(), scopes.end(), p) != scopes.end()) break;  // not out of its prompt
    }
    return top;
}

GameObject* pickAmong(const std::vector<GameObject*>& scopes, float wx, float wy) {
    std::vector<UiTarget> hits;
    for (auto* r : scopes) targetsIn(*r, wx, wy, hits);
    return topTarget(hits, scopes);
}
}  // namespace

GameObject* pickUi(float wx, float wy) {
    return Engine::exists() ? pickUi(wx, wy, Engine::get().pressScope()) : nullptr;
}

GameObject* pickUi(float wx, float wy, const PressScope& scope) {
    if (!Engine::exists()) return nullptr;
    if (GameObject* hit = pickAmong(scope.overlays, wx, wy)) return hit;
    // An open prompt takes the press: what lies under it gets nothing.
    if (scope.prompt) return pickAmong({scope.prompt}, wx, wy);
    // Only objects with an Image or a Button take touches: the engine lists them (by the same rule as drawing,
    // subclasses included) without a walk of the whole scene.
    std::vector<UiTarget> hits;
    for (Component* c : Engine::get().uiTargets()) {
        GameObject* o = c->gameObject();
        if (!o || std::any_of(hits.begin(), hits.end(), [o](const UiTarget& t) { return t.object == o; })) continue;
        targetAt(*o, wx, wy, hits);
    }
    return topTarget(hits, {});
}

}  // namespace fc
