/*
 * Owns all game objects and drives them one step at a time, from input through contacts, starts,
 * updates and routines to delayed destruction and scene changes. Objects live in objects_; the
 * name, tag, class and update lists hold plain pointers to them or their components, so each
 * removal has to clear those lists before the object is freed. A shared serial counter gives
 * creation order, which the sorted indexes and lookups rely on. Dirty flags and stamps let a pass
 * skip work when nothing has changed. One engine exists at a time, and the constructor resets the
 * global services it uses.
 */
#include "Engine.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "../prefs/Prefs.h"
#include "../ui/Button.h"
#include "../ui/Image.h"
#include "Audio.h"
#include "Contacts.h"
#include "Device.h"
#include "Input.h"
#include "Log.h"
#include "Physics2D.h"
#include "Random.h"
#include "RenderList.h"
#include "SceneLoader.h"
#include "Scheduler.h"
#include "Time.h"

namespace fc {

namespace {
Engine* gEngine = nullptr;
constexpr uint64_t kStepsPerSaveRetry = 60;

// Calls `take` with each non-empty part of a path, in order.
template <class Take>
void splitPath(std::string_view p, Take take) {
    // Empty parts are dropped, so "/a//b/" yields "a" and then "b". The parts are views into the
    // caller's text and last no longer than it does.
    while (!p.empty()) {
        auto s = p.find('/');
        auto part = p.substr(0, s);
        if (!part.empty()) take(part);
        if (s == std::string_view::npos) break;
        p = p.substr(s + 1);
    }
}
}  // namespace

Engine::Engine(EngineOptions opts) : opts_(std::move(opts)) {
    // Checked before anything is touched, so a refused second engine leaves the first one and the
    // global services as they were.
    if (gEngine) throw std::logic_error("only one Engine at a time");
    gEngine = this;
    scheduler_ = std::make_unique<Scheduler>();
    contacts_ = std::make_unique<ContactTracker>();
    Time::reset();
    Time::setTimeScale(1);
    Input::reset();
    Audio::reset();
    Device::reset();
    Random::seed(opts_.seed);
    if (opts_.prefs)
        Prefs::use(opts_.prefs);
    else
        Prefs::use(std::make_shared<MemoryPrefStore>());
}

Engine::~Engine() {
    // Tear down in an order where callbacks still find the engine.
    contacts_->clear();
    scheduler_->clear();
    // The objects are flagged before any is freed, so code that runs while they go can tell that
    // its neighbours are finished too. No onDisable or onDestroy is called from here. gEngine is
    // cleared last, which keeps Engine::get() working until then.
    std::vector<GameObject*> all;
    for (auto& [raw, sp] : objects_) all.push_back(raw);
    for (auto* o : all) o->destroyed_ = true;
    objects_.clear();
    gEngine = nullptr;
}

Engine& Engine::get() {
    if (!gEngine) throw std::logic_error("no Engine");
    return *gEngine;
}
bool Engine::exists() { return gEngine != nullptr; }

// ---- the step ---------------------------------------------------------------------------------

void Engine::step() {
    Time::advance();
    ++stepCount_;
    // The order is part of the contract: a component's start() comes before its first update(),
    // and due objects and the old scene go last, after the passes that walk the plain pointer
    // lists.
    runPosted();
    phaseInput();
    phaseContacts();
    phaseStart();
    phaseUpdate();
    phaseRoutines();
    phaseLateWork();
}

void Engine::runPosted() {
    // The list is taken out first, so a function that posts another does not disturb this loop;
    // the new one runs in the next step.
    auto posted = std::move(posted_);
    posted_.clear();
    for (auto& fn : posted) fn();
}

void Engine::post(std::function<void()> fn) { posted_.push_back(std::move(fn)); }

void Engine::phaseInput() {
    Input::beginStep();
    auto in = Input::takePending();
    if (overlayTakes(in)) return;
    Vec3 world = Camera::screenToWorld({in.x, in.y, 0});
    if (in.press) {
        captured_ = nullptr;
        capturedRef_.reset();
        pressedButton_.reset();
        const PressScope scope = pressScope();
        // An interface object under the pointer takes the press even when it has no usable button,
        // so nothing behind it gets onPointerDown.
        if (GameObject* ui = pickUi(world.x, world.y, scope)) {
            auto* b = ui->getComponent<Button>();
            if (b && b->interactable && b->enabled()) pressedButton_ = ui->ref();
        } else if (Collider2D* c = Physics2D::pick(world.x, world.y, scope)) {
            capturedRef_ = c->gameObject()->ref();
            // Loops over a copy of the list, because a callback may add components to the same
            // object.
            for (auto& comp : std::vector(c->gameObject()->components()))
                if (comp->isActiveAndEnabled()) comp->onPointerDown();
        }
    } else if (Input::pointerHeld()) {
        if (auto* o = capturedRef_.get(); o && o->activeInHierarchy())
            for (auto& comp : std::vector(o->components()))
                if (comp->isActiveAndEnabled()) comp->onPointerDrag();
    }
    // Tested apart from the press, so a press and release within one step give both onPointerDown
    // and onPointerUp.
    if (in.release) {
        if (auto* o = capturedRef_.get(); o && o->activeInHierarchy())
            for (auto& comp : std::vector(o->components()))
                if (comp->isActiveAndEnabled()) comp->onPointerUp();
        capturedRef_.reset();
        // A click needs the release to land on the object that was pressed, and the button to be
        // usable still. The button is looked up again because callbacks since the press may have
        // changed it.
        if (auto* bo = pressedButton_.get()) {
            auto* b = bo->getComponent<Button>();
            if (b && bo->activeInHierarchy() && b->interactable && b->enabled() && pickUi(world.x, world.y) == bo)
                b->click();
        }
        pressedButton_.reset();
    }
}

bool Engine::overlayTakes(const Input::Pending& in) {
    ScreenOverlay* overlay = Input::overlay();
    if (!overlay || !overlay->isOpen()) return false;
    // A press begun on the scene before the overlay opened ends nowhere.
    captured_ = nullptr;
    capturedRef_.reset();
    pressedButton_.reset();
    for (const std::string& k : Input::takeKeys()) overlay->key(k);
    if (in.press) overlay->press(in.x, in.y);
    return true;
}

void Engine::phaseContacts() { contacts_->update(); }

void Engine::phaseStart() {
    // What waited in the last pass still waits unless something since could let it start.
    if (!startsDue_) return;
    // Cleared before the pass, so that a start() which wakes, enables or adds a component sets it
    // again and gets another pass in the next step.
    startsDue_ = false;
    starting_.swap(toStart_);  // components added by a start() join toStart_ and wait for the next pass
    size_t kept = 0;
    for (size_t i = 0; i < starting_.size(); ++i) {
        Component* c = starting_[i];
        if (c->destroyed_ || c->started_) continue;
        if (!c->awoken_ || !c->isActiveAndEnabled()) {
            // Components that cannot start yet are packed to the front in place. kept never
            // exceeds i, so no unread entry is overwritten: with a hidden, b ready and c hidden,
            // the front becomes a, c and kept is 2.
            starting_[kept++] = c;
            continue;
        }
        // Set before the call, so the component already counts as started while its own start()
        // runs.
        c->started_ = true;
        c->start();
    }
    // Those still waiting go ahead of the ones added during the pass, which keeps the older
    // components first.
    toStart_.insert(toStart_.begin(), starting_.begin(), starting_.begin() + ptrdiff_t(kept));
    starting_.clear();
}

// The list stays in update order; what was added since the last pass is in creation order, so only it is
// sorted and then merged in.
void Engine::sortUpdateList() {
    auto gone = [](Component* c) { return c->destroyed_; };
    if (updateListDirty_) {
        std::erase_if(updateList_, gone);
        std::erase_if(updateAdded_, gone);
    }
    auto before = [](Component* a, Component* b) {
        if (a->executionOrder_ != b->executionOrder_) return a->executionOrder_ < b->executionOrder_;
        return a->serial_ < b->serial_;
    };
    // Lower execution order goes first, then lower serial. New components have the highest
    // serials, so with equal orders they simply belong at the end and the merge below is skipped.
    // Adding one of order -5 to a list of order 0 does need the merge.
    std::stable_sort(updateAdded_.begin(), updateAdded_.end(), before);
    const auto mid = ptrdiff_t(updateList_.size());
    updateList_.insert(updateList_.end(), updateAdded_.begin(), updateAdded_.end());
    updateAdded_.clear();
    if (mid > 0 && mid < ptrdiff_t(updateList_.size()) &&
        before(updateList_[size_t(mid)], updateList_[size_t(mid - 1)]))
        std::inplace_merge(updateList_.begin(), updateList_.begin() + mid, updateList_.end(), before);
    updateListDirty_ = false;
}

void Engine::phaseUpdate() {
    if (updateListDirty_ || !updateAdded_.empty()) sortUpdateList();
    // Components added during the pass wait in updateAdded_; they have not started, so they would be skipped.
    for (size_t i = 0; i < updateList_.size(); ++i) {
        Component* c = updateList_[i];
        // These flags are read at each turn, since an earlier update() in the same pass may have
        // disabled, hidden or destroyed this component.
        if (c->started_ && !c->destroyed_ && c->enabled_ && c->owner_->activeInHierarchy_) c->update();
    }
}

void Engine::phaseRoutines() { scheduler_->tick(); }

void Engine::phaseLateWork() {
    // A save turned away (another program's lock, a full disk) is tried again about once a second, not only
    // at the game's next save.
    if (stepCount_ % kStepsPerSaveRetry == 0) Prefs::store().retryUnsaved();
    const int64_t now = Time::scaledUnits();
    // Callbacks of a destroyed object may ask for more objects to be destroyed at once; each round
    // takes those up. The limit of 64 rounds keeps an endless chain from hanging the step, and
    // what remains waits for the next one.
    for (int guard = 0; guard < 64; ++guard) {
        // Handles, not pointers: destroying a parent frees children that may also be due.
        // Most steps nothing is due: then there is nothing to take out.
        auto isDue = [now](const DelayedDestroy& d) { return !d.obj || d.at <= now; };
        if (std::none_of(destroys_.begin(), destroys_.end(), isDue)) break;
        std::vector<Ref<GameObject>> due;
        auto it = std::stable_partition(destroys_.begin(), destroys_.end(),
                                        [now](const DelayedDestroy& d) { return d.obj && d.at > now; });
        for (auto j = it; j != destroys_.end(); ++j)
            if (j->obj) due.push_back(j->obj);
        // Due entries leave the list before any callback runs, because a callback may add new
        // requests to it.
        destroys_.erase(it, destroys_.end());
        if (due.empty()) break;
        for (auto& o : due)
            if (auto* live = o.get()) destroyNow(live);
    }
    if (!pendingScene_.empty()) {
        // The name is taken out before loading, so a scene requested by a callback during the load
        // is kept for the next step. A name without a scene file is logged and the current scene
        // stays.
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        if (!SceneManager::sceneExists(name)) {
            Log::error("Scene '" + name + "' could not be loaded: there is no scene file " + name + ".json");
            return;
        }
        loadSceneNow(name);
    }
}

// ---- objects ----------------------------------------------------------------------------------

GameObject* Engine::newObject(const std::string& name, GameObject* parent) {
    auto sp = std::shared_ptr<GameObject>(new GameObject());
    GameObject* o = sp.get();
    o->name_ = name;
    o->serial_ = nextSerial_++;
    objects_.emplace(o, std::move(sp));
    byName_[name].push_back(o);  // the newest serial: appending keeps the order
    byTag_[o->tag_].push_back(o);
    o->parent_ = parent;
    GameObject::markChildrenChanged(parent);
    if (parent)
        parent->children_.push_back(o);
    else
        roots_.push_back(o);
    // An object made under a hidden parent starts hidden, whatever its own flag says.
    o->activeInHierarchy_ = o->activeSelf_ && (!parent || parent->activeInHierarchy_);
    o->shownAtStep_ = stepCount_;
    return o;
}

void Engine::indexInsert(std::vector<GameObject*>& v, GameObject* o) {
    // Renamed or retagged objects go back in by serial, not at the end. Lookups take the first
    // match as the oldest object, and indexErase searches by serial, so both depend on this order.
    v.insert(
        std::upper_bound(v.begin(), v.end(), o, [](GameObject* a, GameObject* b) { return a->serial_ < b->serial_; }),
        o);
}

void Engine::indexErase(std::vector<GameObject*>& v, GameObject* o) {
    auto it =
        std::lower_bound(v.begin(), v.end(), o, [](GameObject* a, GameObject* b) { return a->serial_ < b->serial_; });
    if (it != v.end() && *it == o) v.erase(it);
}

// Call it after name_ has changed: the old list is found by oldName and the new one by the
// object's current name.
void Engine::indexName(GameObject* o, const std::string& oldName) {
    indexErase(byName_[oldName], o);
    indexInsert(byName_[o->name_], o);
}

void Engine::indexTag(GameObject* o, const std::string& oldTag) {
    indexErase(byTag_[oldTag], o);
    indexInsert(byTag_[o->tag_], o);
}

void Engine::addRoot(GameObject* o) { roots_.push_back(o); }
void Engine::removeRoot(GameObject* o) { roots_.erase(std::remove(roots_.begin(), roots_.end(), o), roots_.end()); }

void Engine::requestDestroy(GameObject* o, int64_t atUnits) { destroys_.push_back({o->ref(), atUnits}); }

void Engine::componentAdded(Component* c) {
    c->serial_ = nextSerial_++;
    // The casts and hook checks run for the first component of each class; later ones copy the
    // stored answers. The entry is keyed by the exact runtime type, so a derived class gets its
    // own.
    auto [at, fresh] = classInfo_.try_emplace(&typeid(*c));
    ClassInfo& info = at->second;
    if (fresh) {
        // This address is kept here and in every component of the class, so entries of byClass_
        // must stay where they are.
        info.list = &byClass_[c->className()];
        info.hooks = c->frameHooks();
        info.collider = dynamic_cast<Collider2D*>(c) != nullptr;
        info.uiTarget = dynamic_cast<Image*>(c) || dynamic_cast<Button*>(c);
    }
    c->hooks_ = info.hooks;
    c->collider_ = info.collider;
    c->uiTarget_ = info.uiTarget;
    c->classList_ = info.list;
    if (info.hooks & Component::kUpdates) updateAdded_.push_back(c);
    if (info.collider) {
        colliders_.push_back(c);
        ++collidersAt_;
    }
    info.list->add(c);  // the newest serial: appending keeps the order
    if (info.uiTarget) uiTargets_.add(c);
    if (info.hooks) {
        toStart_.push_back(c);
        startsDue_ = true;
    }
    // On a hidden object awake() waits until objectActivated(). During a scene build it is not
    // called from here either.
    if (!SceneLoader::building() && c->owner_->activeInHierarchy_) awakeComponent(c);
}

void Engine::componentEnabledChanged(Component* c) {
    startsDue_ = true;
    if (c->collider_) ++collidersAt_;
    // A destroyed component is only marked for removal from the update and collider lists, which
    // are cleaned at their next use; a pass under way can therefore go on by index.
    if (c->destroyed_) {
        updateListDirty_ = true;
        collidersDirty_ = true;
        unindexComponent(c);
    }
}

void Engine::markChanged(GameObject* o) {
    // Adds the object at most once and removes it when it no longer qualifies, so repeated calls
    // are harmless. A prompt that is hidden and shown again moves to the end of its list.
    auto keep = [o](std::vector<GameObject*>& list, bool in) {
        auto at = std::find(list.begin(), list.end(), o);
        if (in && at == list.end()) list.push_back(o);
        if (!in && at != list.end()) list.erase(at);
    };
    keep(shownPrompts_, o->modal_ && o->activeInHierarchy_ && !o->destroyed_);
    keep(overlays_, o->overlay_ && !o->destroyed_);
}

PressScope Engine::pressScope() const {
    PressScope scope;
    // The shown overlays no other overlay holds (an overlay's subtree is searched whole), in scene order.
    for (GameObject* o : overlays_) {
        if (!o->activeInHierarchy_) continue;
        bool held = false;
        // Looks through all ancestors, not just the parent: an overlay two levels below another is
        // still left out.
        for (const GameObject* p = o->parent_; p && !held; p = p->parent_) held = p->overlay_;
        if (!held) scope.overlays.push_back(o);
    }
    GameObject::sortInSceneOrder(scope.overlays);
    scope.prompt = topPrompt();
    return scope;
}

void Engine::unindexComponent(Component* c) {
    // Can be called twice: the class list is then null, and removing a component that is not
    // listed does nothing.
    if (c->classList_) c->classList_->remove(c);
    c->classList_ = nullptr;
    if (c->uiTarget_) uiTargets_.remove(c);
}

ComponentList::Walk Engine::componentsOfClass(std::string_view className) {
    auto it = byClass_.find(className);
    return ComponentList::Walk(it == byClass_.end() ? nullptr : &it->second);
}

// Serials must arrive in rising order, since remove() finds entries by binary search.
void ComponentList::add(Component* c) { entries_.push_back({c->serial(), c}); }

void ComponentList::remove(Component* c) {
    // A hole keeps its serial, so the search still works while holes are present.
    auto at = std::lower_bound(entries_.begin(), entries_.end(), c->serial(),
                               [](const Entry& e, uint64_t serial) { return e.serial < serial; });
    if (at == entries_.end() || at->component != c) return;
    if (walks_ == 0) {
        entries_.erase(at);
    } else {  // a walk holds an index into the list: leave a hole for it to skip
        at->component = nullptr;
        ++holes_;
    }
}

// Shifts the entries down, so it must not run while a walk holds an index into them.
void ComponentList::compact() {
    std::erase_if(entries_, [](const Entry& e) { return !e.component; });
    holes_ = 0;
}

const std::vector<Component*>& Engine::colliders() {
    if (collidersDirty_) {
        colliders_.erase(
            std::remove_if(colliders_.begin(), colliders_.end(), [](Component* c) { return c->destroyed_; }),
            colliders_.end());
        collidersDirty_ = false;
    }
    return colliders_;
}

void Engine::awakeComponent(Component* c) {
    if (c->awoken_ || c->destroyed_) return;
    // Set before awake(), so a callback that leads back here does not wake the component twice.
    // awake() may also disable, hide or destroy it, hence the fresh checks before onEnable().
    c->awoken_ = true;
    startsDue_ = true;
    c->awake();
    if (c->enabled_ && c->owner_->activeInHierarchy_ && !c->destroyed_) c->onEnable();
}

void Engine::collidersMayChange(const GameObject* o) {
    // One collider is enough: the stamp only says that something changed, not how much.
    for (auto& c : o->components_)
        if (c->collider_) {
            ++collidersAt_;
            return;
        }
}

void Engine::objectActivated(GameObject* o) {
    startsDue_ = true;
    collidersMayChange(o);
    if (SceneLoader::building()) return;
    for (size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        if (c->destroyed_) continue;
        if (!c->awoken_)
            awakeComponent(c);
        else if (c->enabled_)
            c->onEnable();
        if (!o->activeInHierarchy_) return;  // a callback hid it again
    }
}

void Engine::objectDeactivated(GameObject* o) {
    collidersMayChange(o);
    for (size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        if (c->destroyed_) continue;
        scheduler_->stopAll(c);  // routines end when their object is hidden
        if (c->awoken_ && c->enabled_ && !SceneLoader::building()) c->onDisable();
    }
}

void Engine::destroyNow(GameObject* o) {
    // Children first, so that every object's callbacks see a live parent.
    for (auto* ch : std::vector(o->children_))
        if (!ch->destroyed_) destroyNow(ch);
    unsigned hooks = 0;  // which lists below may hold one of its components, destroyed earlier or now
    bool collider = false;
    for (auto& c : o->components_) {
        // Collected before the destroyed_ test, because a component destroyed earlier may still
        // sit in the lists cleaned below.
        hooks |= c->hooks_;
        collider = collider || c->collider_;
        if (c->destroyed_) continue;
        // onDisable() goes to components that were in effect enabled, onDestroy() to all that were
        // ever woken. destroyed_ is set after both, so the component still counts as live inside
        // them.
        if (o->activeInHierarchy_ && c->enabled_ && c->awoken_) c->onDisable();
        if (c->awoken_) c->onDestroy();
        c->destroyed_ = true;
        scheduler_->stopAll(c.get());
        unindexComponent(c.get());
    }
    // Set after the callbacks and before the object leaves its parent and the indexes; lookups
    // made from those callbacks can still find it.
    o->destroyed_ = true;
    ++collidersAt_;
    GameObject::markChildrenChanged(o->parent_);
    if (o->parent_) {
        auto& sib = o->parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
    } else {
        removeRoot(o);
    }
    indexErase(byName_[o->name_], o);
    indexErase(byTag_[o->tag_], o);
    if (o->modal_ || o->overlay_) markChanged(o);
    // The lists below hold components only: an object without any has nothing in them.
    if (o->components_.empty()) {
        objects_.erase(o);
        return;
    }
    // Before the object is freed: these lists hold plain pointers.
    auto owned = [o](Component* c) { return c->owner_ == o; };
    if (hooks) std::erase_if(toStart_, owned);
    if (hooks & Component::kUpdates) {
        std::erase_if(updateList_, owned);
        std::erase_if(updateAdded_, owned);
    }
    if (collider) std::erase_if(colliders_, owned);
    objects_.erase(o);  // the last owner: weak handles now read empty
}

// Matches parts[i..] downwards from `from` (which matched parts[i-1]).
void Engine::collectDown(GameObject* from, std::span<const std::string_view> parts, size_t i, bool activeOnly,
                         GameObject*& best) const {
    // Searches every branch, as siblings may share a name, and keeps the match with the lowest
    // serial, so the oldest object wins whatever the order of children.
    for (auto* c : from->children_) {
        if (c->destroyed_ || c->name_ != parts[i]) continue;
        if (i + 1 == parts.size()) {
            if ((!activeOnly || c->activeInHierarchy_) && (!best || c->serial_ < best->serial_)) best = c;
        } else {
            collectDown(c, parts, i + 1, activeOnly, best);
        }
    }
}

GameObject* Engine::find(std::string_view path, bool activeOnly) const {
    auto listOf = [this](std::string_view n) -> const std::vector<GameObject*>* {
        auto it = byName_.find(n);
        return it == byName_.end() ? nullptr : &it->second;
    };
    auto firstOf = [&](std::string_view name) -> GameObject* {
        if (auto* v = listOf(name))
            for (auto* o : *v)
                if (!o->destroyed_ && (!activeOnly || o->activeInHierarchy_)) return o;
        return nullptr;
    };
    if (path.find('/') == std::string_view::npos) return path.empty() ? nullptr : firstOf(path);
    // A path's parts are few: they are kept in place unless there are very many.
    std::array<std::string_view, 16> inPlace;
    // Counts every part, also those that do not fit. With 17 parts, 16 are stored, n is 17 and the
    // path is split again into the vector.
    size_t n = 0;
    splitPath(path, [&](std::string_view part) {
        if (n < inPlace.size()) inPlace[n] = part;
        ++n;
    });
    std::span<const std::string_view> parts(inPlace.data(), std::min(n, inPlace.size()));
    std::vector<std::string_view> many;
    if (n > inPlace.size()) {
        splitPath(path, [&](std::string_view part) { many.push_back(part); });
        parts = many;
    }
    if (parts.empty()) return nullptr;
    if (parts.size() == 1) return firstOf(parts[0]);
    // Start from the rarest name on the path: match upwards to the tail's start, then downwards to its end.
    size_t pick = 0;
    const std::vector<GameObject*>* rare = nullptr;
    // For "A/B/C" with 3, 1 and 40 objects of those names, pick is 1: the single B is checked
    // upwards against "A/B", then its children are searched for C. A name nobody has ends the
    // search at once.
    for (size_t i = 0; i < parts.size(); ++i) {
        auto* v = listOf(parts[i]);
        if (!v || v->empty()) return nullptr;
        if (!rare || v->size() < rare->size()) {
            rare = v;
            pick = i;
        }
    }
    std::span<const std::string_view> head = parts.first(pick + 1);
    GameObject* best = nullptr;
    for (auto* o : *rare) {
        if (o->destroyed_ || !o->matchesPathTail(head)) continue;
        if (pick + 1 == parts.size()) {
            if ((!activeOnly || o->activeInHierarchy_) && (!best || o->serial_ < best->serial_)) best = o;
        } else {
            collectDown(o, parts, pick + 1, activeOnly, best);
        }
    }
    return best;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    auto it = byTag_.find(tag);
    if (it == byTag_.end()) return nullptr;
    // Hidden objects are skipped; the list is in serial order, so the oldest active one is
    // returned.
    for (auto* o : it->second)
        if (o->activeInHierarchy_ && !o->destroyed_) return o;
    return nullptr;
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    auto it = byTag_.find(tag);
    if (it == byTag_.end()) return out;
    for (auto* o : it->second)
        if (o->activeInHierarchy_ && !o->destroyed_) out.push_back(o);
    return out;
}

// ---- scenes -----------------------------------------------------------------------------------

void Engine::requestScene(const std::string& name) { pendingScene_ = name; }
bool Engine::quitRequested() const { return Device::quitRequested(); }

void Engine::unloadScene() {
    // Works on a copy, since destroyNow() takes each root out of roots_. Only the flag of the root
    // is looked at, and a persistent root keeps its whole subtree.
    for (auto* r : std::vector(roots_))
        if (!r->persistent_ && !r->destroyed_) destroyNow(r);
    // Requests for objects that are gone are dropped, while those for persistent objects stay due.
    destroys_.erase(std::remove_if(destroys_.begin(), destroys_.end(), [](const DelayedDestroy& d) { return !d.obj; }),
                    destroys_.end());
    capturedRef_.reset();
    pressedButton_.reset();
}

void Engine::loadSceneNow(const std::string& name) {
    auto doc = SceneLoader::parseScene(name);  // throws before anything is unloaded
    unloadScene();
    // Set before the build, so code that runs during it reads the new scene's name.
    sceneName_ = name;
    SceneLoader::build(doc);
    trace("scene loaded " + name);
    // A copy again, so a listener may change the list while it is being called.
    for (auto& listener : std::vector(sceneLoaded_)) listener(name);
}

void Engine::trace(const std::string& line) {
    if (traceSink_) traceSink_(line);
}

// Only records the name; the switch happens at the end of a step. A later request before then
// replaces this one.
void SceneManager::loadScene(const std::string& name) { Engine::get().requestScene(name); }
void SceneManager::reloadScene() { Engine::get().requestScene(Engine::get().sceneName()); }
const std::string& SceneManager::activeSceneName() { return Engine::get().sceneName(); }
// For "Main" this looks for scenes/Main.json under the assets directory.
bool SceneManager::sceneExists(const std::string& name) {
    return std::filesystem::exists(std::filesystem::path(Engine::get().assetsDir()) / "scenes" / (name + ".json"));
}

}  // namespace fc
