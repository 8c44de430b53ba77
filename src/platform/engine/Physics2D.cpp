#include "Physics2D.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "Contacts.h"
#include "Engine.h"
#include "GameObject.h"
#include "Registry.h"
#include "Sprite.h"

namespace fc {

FC_REGISTER_COMPONENT(BoxCollider2D)
FC_REGISTER_COMPONENT(PolygonCollider2D)

namespace {
bool pointInPolygon(const std::vector<Vec3>& poly, float x, float y) {
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vec3& a = poly[i];
        const Vec3& b = poly[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}
bool segmentsCross(const Vec3& p1, const Vec3& p2, const Vec3& q1, const Vec3& q2) {
    auto cross = [](const Vec3& o, const Vec3& a, const Vec3& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    float d1 = cross(q1, q2, p1), d2 = cross(q1, q2, p2), d3 = cross(p1, p2, q1), d4 = cross(p1, p2, q2);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}
void bounds(const std::vector<Vec3>& p, float& x0, float& y0, float& x1, float& y1) {
    x0 = y0 = 1e30f;
    x1 = y1 = -1e30f;
    for (auto& v : p) {
        x0 = std::min(x0, v.x);
        y0 = std::min(y0, v.y);
        x1 = std::max(x1, v.x);
        y1 = std::max(y1, v.y);
    }
}
bool liveCollider(const Component* c) { return c && !c->isDestroyed() && c->isActiveAndEnabled(); }
}  // namespace

void ContactOutline::of(const Collider2D& c) {
    c.worldPolygon(poly);
    bounds(poly, x0, y0, x1, y1);
}

namespace {
bool outlinesOverlap(const ContactOutline& a, const ContactOutline& b) {
    if (a.poly.size() < 3 || b.poly.size() < 3) return false;
    if (a.x1 < b.x0 || b.x1 < a.x0 || a.y1 < b.y0 || b.y1 < a.y0) return false;
    const auto& pa = a.poly;
    const auto& pb = b.poly;
    for (size_t i = 0; i < pa.size(); ++i)
        for (size_t j = 0; j < pb.size(); ++j)
            if (segmentsCross(pa[i], pa[(i + 1) % pa.size()], pb[j], pb[(j + 1) % pb.size()])) return true;
    return pointInPolygon(pb, pa[0].x, pa[0].y) || pointInPolygon(pa, pb[0].x, pb[0].y);
}
}  // namespace

bool Collider2D::overlaps(const Collider2D& other) const {
    ContactOutline a, b;
    a.of(*this);
    b.of(other);
    return outlinesOverlap(a, b);
}

const ContactOutline& Collider2D::worldOutline(bool* workedOut) const {
    const bool reshape = reshaped();  // asked every time, so the numbers it remembers stay the latest
    // The outline stays good up to now when nothing was placed since it was last found good: its stamp moves on,
    // and while no change at all is made anywhere the walk up the parents is not needed.
    const uint64_t now = GameObject::changeClock();
    if (!outlined_ || reshape || (outlinedAt_ != now && gameObject()->placedSince(outlinedAt_))) {
        outline_.of(*this);
        outlined_ = true;
        if (workedOut) *workedOut = true;
    }
    outlinedAt_ = now;
    return outline_;
}

namespace {
// Bit for bit, so an outline is kept only when it would come out the same.
bool sameBits(const float* a, const float* b, size_t n) { return n == 0 || std::memcmp(a, b, n * sizeof(float)) == 0; }
}  // namespace

bool BoxCollider2D::reshaped() const {
    static_assert(sizeof(Vec3) == 3 * sizeof(float));  // bit for bit, as the polygon's points
    if (std::memcmp(&outlinedSize_, &size, sizeof(Vec3)) == 0 &&
        std::memcmp(&outlinedOffset_, &offset, sizeof(Vec3)) == 0)
        return false;
    outlinedSize_ = size;
    outlinedOffset_ = offset;
    return true;
}

bool PolygonCollider2D::reshaped() const {
    if (outlinedPoints_.size() == points.size() && sameBits(outlinedPoints_.data(), points.data(), points.size()))
        return false;
    outlinedPoints_ = points;
    return true;
}

int Collider2D::pickOrder() const {
    auto* sr = gameObject()->getComponent<SpriteRenderer>();
    return sr ? sr->sortingOrder : 0;
}

bool BoxCollider2D::containsPoint(float wx, float wy) const {
    Vec3 p = gameObject()->position();
    Vec3 s = gameObject()->lossyScale();
    Rect r{p.x + offset.x * s.x, p.y + offset.y * s.y, std::fabs(size.x * s.x), std::fabs(size.y * s.y)};
    return r.contains(wx, wy);
}

void BoxCollider2D::worldPolygon(std::vector<Vec3>& out) const {
    Vec3 p, s;
    gameObject()->worldTransform(p, s);
    float cx = p.x + offset.x * s.x, cy = p.y + offset.y * s.y;
    float hw = std::fabs(size.x * s.x) / 2, hh = std::fabs(size.y * s.y) / 2;
    out.resize(4);
    out[0] = {cx - hw, cy - hh};
    out[1] = {cx + hw, cy - hh};
    out[2] = {cx + hw, cy + hh};
    out[3] = {cx - hw, cy + hh};
}

void BoxCollider2D::describe(Fields& f) {
    f.field("size", size);
    f.field("offset", offset);
}

void PolygonCollider2D::worldPolygon(std::vector<Vec3>& out) const {
    out.clear();
    Vec3 p, s;
    gameObject()->worldTransform(p, s);
    for (size_t i = 0; i + 1 < points.size(); i += 2) out.push_back({p.x + points[i] * s.x, p.y + points[i + 1] * s.y});
}

bool PolygonCollider2D::containsPoint(float wx, float wy) const {
    std::vector<Vec3> poly;
    worldPolygon(poly);
    return poly.size() >= 3 && pointInPolygon(poly, wx, wy);
}

void PolygonCollider2D::describe(Fields& f) { f.field("points", points); }

Collider2D* Physics2D::pick(float wx, float wy) { return pick(wx, wy, Engine::get().pressScope()); }

Collider2D* Physics2D::pick(float wx, float wy, const PressScope& scope) {
    Collider2D* best = nullptr;
    auto better = [](Collider2D* a, Collider2D* b) {  // is a above b?
        int oa = a->pickOrder(), ob = b->pickOrder();
        if (oa != ob) return oa > ob;
        float za = a->gameObject()->position().z, zb = b->gameObject()->position().z;
        if (za != zb) return za < zb;
        return a->serial() > b->serial();
    };
    // An open prompt takes the press: colliders under it get nothing. `better` orders every pair (the serial
    // breaks ties), so the engine's list of colliders serves as well as a walk of the scene.
    const GameObject* prompt = scope.prompt;
    for (Component* c : Engine::get().colliders()) {
        auto* col = static_cast<Collider2D*>(c);
        if (!liveCollider(col) || !col->containsPoint(wx, wy) || (best && !better(col, best))) continue;
        if (prompt && !col->gameObject()->isWithin(prompt)) continue;
        best = col;
    }
    return best;
}

// ---- contacts ---------------------------------------------------------------------------------

namespace {
void deliver(const std::shared_ptr<Component>& self, const std::shared_ptr<Component>& other, int kind) {
    GameObject* o = self->gameObject();
    if (self->isDestroyed() || !o || o->isDestroyed() || !o->activeInHierarchy()) return;
    auto& otherCol = static_cast<Collider2D&>(*other);
    // An object's components are only ever appended (and kept while the pair holds the object), so the first n
    // are those it had when the delivery began: one added by a callback waits for the next contact, and one
    // destroyed by a callback is skipped as no longer enabled. Looked up by index, as the list may grow.
    const auto& comps = o->components();
    for (size_t i = 0, n = comps.size(); i < n; ++i) {
        Component* c = comps[i].get();
        if (!c->isActiveAndEnabled()) continue;
        if (kind == 0)
            c->onContactExit(otherCol);
        else if (kind == 1)
            c->onContactEnter(otherCol);
        else
            c->onContactStay(otherCol);
    }
}
bool meetsNothing(const ContactOutline& o) { return std::isnan(o.x0) || std::isnan(o.x1); }
}  // namespace

void ContactTracker::update() {
    Engine& engine = Engine::get();
    // Which colliders are live can change only when the engine's stamp moves; then they are listed again and
    // compared with the last list.
    bool sameCols = swept_ && colsAt_ == engine.collidersStamp();
    if (!sameCols) {
        std::swap(cols_, sweptCols_);
        cols_.clear();
        for (auto* c : engine.colliders())
            if (liveCollider(c)) cols_.push_back(static_cast<Collider2D*>(c));
        colsAt_ = engine.collidersStamp();
        sameCols = swept_ && cols_ == sweptCols_;
    }
    const size_t n = cols_.size();
    outlines_.resize(n);
    // Of the same colliders, those whose outlines were not worked out again touch as they did. (A new collider in
    // a freed one's place has no outline yet, so it is worked out.)
    moved_.clear();
    for (size_t i = 0; i < n; ++i) {
        bool workedOut = false;
        outlines_[i] = &cols_[i]->worldOutline(&workedOut);
        if (workedOut) moved_.push_back(uint32_t(i));
    }
    if (!sameCols)
        sweep();
    else if (!moved_.empty())
        sweepMoved();
    swept_ = true;
    deliverChanges(!sameCols || !moved_.empty());
}

// Sort and sweep along x: only colliders whose boxes share some x are tested. The pairs found are put back in
// the order a test of every pair in creation order gives, so that contacts are delivered in that order.
void ContactTracker::sweep() {
    const std::vector<Collider2D*>& cols = cols_;
    std::vector<uint32_t>& byLeft = byLeft_;
    byLeft.clear();
    for (uint32_t i = 0; i < cols.size(); ++i)
        if (!meetsNothing(*outlines_[i])) byLeft.push_back(i);
    std::sort(byLeft.begin(), byLeft.end(), [this](uint32_t a, uint32_t b) {
        return outlines_[a]->x0 < outlines_[b]->x0 || (outlines_[a]->x0 == outlines_[b]->x0 && a < b);
    });
    std::vector<std::pair<uint32_t, uint32_t>>& found = found_;
    found.clear();
    for (size_t k = 0; k < byLeft.size(); ++k) {
        const ContactOutline& a = *outlines_[byLeft[k]];
        for (size_t m = k + 1; m < byLeft.size() && outlines_[byLeft[m]]->x0 <= a.x1; ++m) {
            uint32_t i = std::min(byLeft[k], byLeft[m]), j = std::max(byLeft[k], byLeft[m]);
            if (cols[i]->gameObject() == cols[j]->gameObject()) continue;
            if (outlinesOverlap(*outlines_[i], *outlines_[j])) found.emplace_back(i, j);
        }
    }
    std::sort(found.begin(), found.end());
}

// Whether two colliders touch depends on their two outlines alone (a pair the sweep leaves out has boxes apart
// in x, which outlinesOverlap turns down too), so with the same colliders only the pairs of a moved one are
// tested again, lower index first as the sweep does.
void ContactTracker::sweepMoved() {
    const size_t n = cols_.size();
    isMoved_.assign(n, 0);
    for (uint32_t m : moved_) isMoved_[m] = 1;
    std::erase_if(found_,
                  [this](const std::pair<uint32_t, uint32_t>& p) { return isMoved_[p.first] || isMoved_[p.second]; });
    for (uint32_t m : moved_) {
        const ContactOutline& a = *outlines_[m];
        if (meetsNothing(a)) continue;
        for (uint32_t k = 0; k < n; ++k) {
            if (k == m || (isMoved_[k] && k < m)) continue;  // two moved ones are tested once
            const ContactOutline& b = *outlines_[k];
            if (a.x1 < b.x0 || b.x1 < a.x0 || a.y1 < b.y0 || b.y1 < a.y0 || meetsNothing(b)) continue;
            const uint32_t i = std::min(m, k), j = std::max(m, k);
            if (cols_[i]->gameObject() == cols_[j]->gameObject()) continue;
            if (outlinesOverlap(*outlines_[i], *outlines_[j])) found_.emplace_back(i, j);
        }
    }
    std::sort(found_.begin(), found_.end());
}

void ContactTracker::deliverChanges(bool foundMade) {
    // The pairs change only when found_ was made again and came out with other colliders in it.
    bool changed = false;
    if (foundMade) {
        foundKeys_.clear();
        for (auto [i, j] : found_) {
            const uint64_t a = cols_[i]->serial(), b = cols_[j]->serial();
            foundKeys_.emplace_back(std::min(a, b), std::max(a, b));
        }
        std::sort(foundKeys_.begin(), foundKeys_.end());  // already in order: colliders are listed by serial
        changed = foundKeys_ != pairKeys_;
    }
    if (!changed) {
        // The step's pairs are last step's: all stay. The handle keeps them whatever a callback does.
        const std::shared_ptr<const Pairs> current = pairs_;
        if (!current) return;
        for (auto& p : *current) {
            deliver(p.a, p.b, 2);
            deliver(p.b, p.a, 2);
        }
        return;
    }
    const std::vector<Collider2D*>& cols = cols_;
    auto now = std::make_shared<Pairs>();
    now->reserve(found_.size());
    for (auto [i, j] : found_)
        now->push_back({cols[i]->shared_from_this(), cols[j]->shared_from_this(),
                        cols[i]->gameObject()->shared_from_this(), cols[j]->gameObject()->shared_from_this()});
    std::swap(pairKeys_, foundKeys_);
    const std::vector<PairKey>& prevKeys = foundKeys_;
    // Callbacks see this step's pairs already stored; the handles keep them alive whatever a callback destroys.
    const std::shared_ptr<const Pairs> prev = std::exchange(pairs_, std::move(now));
    const std::shared_ptr<const Pairs> current = pairs_;
    if (prev)
        for (auto& p : *prev)
            if (!holds(pairKeys_, keyOf(p))) {
                deliver(p.a, p.b, 0);
                deliver(p.b, p.a, 0);
            }
    for (auto& p : *current)
        if (!holds(prevKeys, keyOf(p))) {
            deliver(p.a, p.b, 1);
            deliver(p.b, p.a, 1);
        }
    for (auto& p : *current)
        if (holds(prevKeys, keyOf(p))) {
            deliver(p.a, p.b, 2);
            deliver(p.b, p.a, 2);
        }
}

ContactTracker::PairKey ContactTracker::keyOf(const Pair& p) {
    uint64_t a = p.a->serial(), b = p.b->serial();
    return {std::min(a, b), std::max(a, b)};
}

bool ContactTracker::holds(const std::vector<PairKey>& sorted, const PairKey& k) {
    return std::binary_search(sorted.begin(), sorted.end(), k);
}

}  // namespace fc
