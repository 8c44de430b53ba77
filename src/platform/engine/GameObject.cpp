/*
 * Keeps the scene tree and reports to the Engine whatever affects its indexes, roots, prompts and
 * component lists. Shown state is pushed down: a change runs through refreshActive() and is stored
 * in each object below. Placement is pulled up instead: an object stores only local values, and
 * world values are folded from its parents when asked for. Moves, renames and new parents take
 * stamps from one shared clock, so a cached result can be checked without telling its holder.
 */
#include "GameObject.h"

#include <algorithm>
#include <bit>

#include "Engine.h"
#include "Registry.h"
#include "Scheduler.h"
#include "Time.h"

namespace fc {

namespace {
// A world position as a local one under `parent` (none: the root). A zero scale leaves that axis as it is.
Vec3 localUnder(const GameObject* parent, const Vec3& world) {
    if (!parent) return world;
    // Undoes what position() does: with the parent at x = 10 and scale 2, world 14 becomes local
    // (14 - 10) / 2 = 2, and position() gives 10 + 2 * 2 = 14 again.
    Vec3 ps = parent->lossyScale();
    Vec3 pp = parent->position();
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    return {div(world.x - pp.x, ps.x), div(world.y - pp.y, ps.y), div(world.z - pp.z, ps.z)};
}
// Bit for bit: a value written again unchanged keeps what was worked out from it.
bool sameBits(const Vec3& a, const Vec3& b) {
    // Unlike ==, this tells 0.0 from -0.0 and finds a NaN equal to itself, so writing the same NaN
    // twice moves no stamp.
    return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
           std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
           std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z);
}
}  // namespace

GameObject::~GameObject() = default;

GameObject* GameObject::create(const std::string& name, GameObject* parent) {
    return Engine::get().newObject(name, parent);
}

void GameObject::setName(const std::string& n) {
    if (n == name_) return;
    std::string old = std::move(name_);
    name_ = n;
    // The parent's children stamp covers names too, since child() looks children up by name. A
    // root has no parent to stamp.
    markChildrenChanged(parent_);
    Engine::get().indexName(this, old);
}

void GameObject::setTag(const std::string& t) {
    if (t == tag_) return;
    std::string old = std::move(tag_);
    tag_ = t;
    Engine::get().indexTag(this, old);
}

void GameObject::changeActive(bool a) {
    activeSelf_ = a;
    // A root counts as having an active parent, so its own flag alone decides.
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::refreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    if (now != activeInHierarchy_) {
        // Stored before the engine is called, so code run from those calls already reads the new
        // state.
        activeInHierarchy_ = now;
        if (modal_) Engine::get().markChanged(this);  // a prompt opens or closes
        if (now) {
            shownAtStep_ = Engine::get().stepCount();
            Engine::get().objectActivated(this);
        } else
            Engine::get().objectDeactivated(this);
    }
    // Indexed, with the size read afresh each round: if an activation adds children, the vector
    // may reallocate, which would break an iterator.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActive(activeInHierarchy_);
}

void GameObject::setParent(GameObject* p, bool worldPositionStays) {
    if (p == parent_ || p == this) return;
    for (auto* a = p; a; a = a->parent_)
        if (a == this) return;  // no cycles
    // World values must be read before the links change, since both are worked out through
    // parent_.
    Vec3 world = position();
    Vec3 lossy = lossyScale();
    auto& eng = Engine::get();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    } else {
        eng.removeRoot(this);
    }
    markChildrenChanged(parent_);
    markChildrenChanged(p);
    parent_ = p;
    // One stamp on this object is enough for its whole subtree, because placedSince() looks up
    // through the parents.
    markPlaced();
    if (p)
        p->children_.push_back(this);
    else
        eng.addRoot(this);
    // Without this the local values stay as they are, and the object shifts with its new parent.
    // The local angle is kept in both cases.
    if (worldPositionStays) {
        Vec3 ps = p ? p->lossyScale() : Vec3{1, 1, 1};
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        localPosition_ = localUnder(p, world);
        localScale_ = {div(lossy.x, ps.x), div(lossy.y, ps.y), div(lossy.z, ps.z)};
    }
    // Comes last, when links and placement are settled: moving under a hidden parent hides the
    // object, and the reverse may show it.
    refreshActive(p ? p->activeInHierarchy_ : true);
}

GameObject* GameObject::childAt(int i) const {
    return (i >= 0 && i < int(children_.size())) ? children_[size_t(i)] : nullptr;
}

int GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : Engine::get().roots();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : int(it - list.begin());
}

GameObject* GameObject::child(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "/a//b" means "a/b".
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        // Only the first live child of that name is followed. If two are called "a" and just the
        // second holds "b", "a/b" finds nothing.
        for (auto* c : cur->children_)
            if (c->name_ == part && !c->destroyed_) {
                next = c;
                break;
            }
        cur = next;
    }
    // A path with no names in it gives nullptr, not this object.
    return const_cast<GameObject*>(cur == this ? nullptr : cur);
}

bool GameObject::isWithin(const GameObject* root) const {
    for (const GameObject* a = this; a; a = a->parent_)
        if (a == root) return true;
    return false;
}

void GameObject::setModal(bool m) {
    modal_ = m;
    Engine::get().markChanged(this);
}

void GameObject::setOverlay(bool o) {
    overlay_ = o;
    Engine::get().markChanged(this);
}

bool GameObject::inSceneOrder(const GameObject* a, const GameObject* b) {
    // Sorting needs a strict order, in which nothing comes before itself.
    if (a == b) return false;
    auto depthOf = [](const GameObject* o) {
        int d = 0;
        for (; o->parent_; o = o->parent_) ++d;
        return d;
    };
    int da = depthOf(a), db = depthOf(b);
    const GameObject *x = a, *y = b;
    for (; da > db; --da) x = x->parent_;
    for (; db > da; --db) y = y->parent_;
    if (x == y) return x == a;  // one holds the other: the holder comes first
    // Both are at equal depth now, so they climb in step until they are siblings; two roots share
    // the null parent, which ends the climb at the latest.
    while (x->parent_ != y->parent_) {
        x = x->parent_;
        y = y->parent_;
    }
    for (const GameObject* s : x->parent_ ? x->parent_->children_ : Engine::get().roots()) {
        if (s == x) return true;
        if (s == y) return false;
    }
    return false;
}

void GameObject::sortInSceneOrder(std::vector<GameObject*>& objects) {
    // Each comparison climbs the parents, so a list already in order is settled with one linear
    // pass.
    if (std::is_sorted(objects.begin(), objects.end(), inSceneOrder)) return;
    std::stable_sort(objects.begin(), objects.end(), inSceneOrder);
}

std::string GameObject::path() const {
    std::string p = name_;
    for (auto* a = parent_; a; a = a->parent_) p = a->name_ + "/" + p;
    return p;
}

// The same sums and products as position() and lossyScale() made one after the other, in the same order:
// from the root down.
void GameObject::worldTransform(Vec3& position, Vec3& scale) const {
    const GameObject* chain[32];
    int n = 0;
    const GameObject* above = this;
    for (; above && n < 32; above = above->parent_) chain[n++] = above;
    if (above) {  // deeper than the chain holds
        // The first 32 levels stay in the chain, n stays 32, and the ancestors above them are
        // folded by this call first.
        above->worldTransform(position, scale);
    } else {
        --n;
        position = chain[n]->localPosition_;
        scale = chain[n]->localScale_;
    }
    while (n-- > 0) {
        // Position goes before scale, because an offset is scaled by the parents only. Root at 10
        // with scale 2, child at 3 with scale 0.5: position 10 + 3 * 2 = 16, then scale 1.
        position = position + chain[n]->localPosition_.scaled(scale);
        scale = chain[n]->localScale_.scaled(scale);
    }
}

Vec3 GameObject::position() const {
    if (!parent_) return localPosition_;
    Vec3 p, s;
    parent_->worldTransform(p, s);
    return p + localPosition_.scaled(s);
}

void GameObject::setPosition(const Vec3& world) { setLocalPosition(localUnder(parent_, world)); }

void GameObject::setLocalPosition(const Vec3& p) {
    if (sameBits(p, localPosition_)) return;
    localPosition_ = p;
    markPlaced();
}

void GameObject::setLocalScale(const Vec3& s) {
    if (sameBits(s, localScale_)) return;
    localScale_ = s;
    markPlaced();
}

bool GameObject::placedSince(uint64_t stamp) const {
    for (const GameObject* a = this; a; a = a->parent_)
        if (a->placedAt_ > stamp) return true;
    return false;
}

Vec3 GameObject::lossyScale() const { return parent_ ? localScale_.scaled(parent_->lossyScale()) : localScale_; }

float GameObject::angle() const { return parent_ ? localAngle_ + parent_->angle() : localAngle_; }

void GameObject::attach(std::shared_ptr<Component> c, const char* /*className*/, int order) {
    // Owner and order are set before the engine hears of the component, so it can rely on both.
    c->owner_ = this;
    c->executionOrder_ = order;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    Engine::get().componentAdded(raw);
}

Component* GameObject::addComponentByName(const std::string& className) {
    auto* e = ComponentRegistry::lookup(className);
    if (!e) return nullptr;
    auto c = e->factory();
    Component* raw = c.get();
    attach(std::move(c), className.c_str(), e->executionOrder);
    return raw;
}

Component* GameObject::findComponentWithMethod(const std::string& method) const {
    for (auto& c : components_) {
        if (c->isDestroyed()) continue;
        // A fresh list per component, built on every call; the first match in attach order wins.
        Fields f;
        c->describe(f);
        if (f.findMethod(method)) return c.get();
    }
    return nullptr;
}

bool GameObject::matchesPathTail(std::span<const std::string_view> parts) const {
    const GameObject* cur = this;
    // Compares from the last name upwards: an object at "A/B/C" matches "C" and "B/C", but not
    // "A/C". No parts at all match any object.
    for (size_t i = parts.size(); i-- > 0;) {
        if (!cur || cur->name_ != parts[i]) return false;
        cur = cur->parent_;
    }
    return true;
}

GameObject* GameObject::find(std::string_view p) { return Engine::get().find(p, true); }
Ref<GameObject> GameObject::findRef(std::string_view p) {
    auto* o = find(p);
    return o ? o->ref() : Ref<GameObject>{};
}
GameObject* GameObject::findAny(std::string_view p) { return Engine::get().find(p, false); }
GameObject* GameObject::findWithTag(std::string_view t) { return Engine::get().findWithTag(t); }
std::vector<GameObject*> GameObject::findAllWithTag(std::string_view t) { return Engine::get().findAllWithTag(t); }

void GameObject::destroy(GameObject* o, float delaySeconds) {
    if (!o || o->destroyed_) return;
    Engine::get().requestDestroy(o, Time::scaledUnits() + Time::toUnits(delaySeconds));
}

void GameObject::destroyComponent(Component* c) {
    if (!c || c->destroyed_) return;
    // onDisable() runs only for a component that was in effect, and before onDestroy(); one never
    // awoken gets neither.
    if (c->owner_ && c->owner_->activeInHierarchy() && c->enabled_ && c->awoken_) c->onDisable();
    if (c->awoken_) c->onDestroy();
    // Set after the hooks, so getComponent() still finds the component while they run. It stays in
    // components_, where lookups skip it by this flag.
    c->destroyed_ = true;
    Engine::get().scheduler().stopAll(c);
    Engine::get().componentEnabledChanged(c);
}

void GameObject::dontDestroyOnLoad(GameObject* o) {
    if (!o) return;
    while (o->parent_) o = o->parent_;  // survival belongs to the root
    o->persistent_ = true;
}

}  // namespace fc
