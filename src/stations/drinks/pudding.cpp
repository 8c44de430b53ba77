/*
 * Lets the player drag a dessert from its bowl to a customer or the dustbin. Pressing shows the
 * item's own sprite, contacts record the target in DragServe, and the release asks settle() what
 * the drop means. An entry or the dustbin uses up the dessert, while anything else sends it back,
 * and its sprite is hidden on arrival. Stock and the served count live in preferences, so they
 * outlast the single dessert object.
 */
#include "pudding.h"

#include "customers/OrderServing.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Registry.h"
#include "platform/prefs/Prefs.h"
#include "services/AchievementIds.h"
#include "services/LeaderboardScript_New.h"
#include "stations/StationObjects.h"

FC_REGISTER_COMPONENT(pudding)

namespace {
struct Dessert {
    const char* name;
    const char* tag;
    const char* stockKey;
};
// Item names and entry tags do not share their words: an entry tagged "order+cookie" is served by
// the item "cake" and draws on "cake_quantity". Serving looks a row up by tag, binning by name.
const Dessert kDesserts[] = {
    {"gujia", "order+pudding", "gujia_quantity"},     {"cupcake", "order+cake", "cupcake_quantity"},
    {"cake", "order+cookie", "cake_quantity"},        {"corn", "order+fish1", "corn_quantity"},
    {"sandwich", "order+fish2", "sandwich_quantity"},
};
const fc::Vec3 kPressedScale{2, 2, 1.22f};
constexpr float kLift = 1.0f;
constexpr float kGlideRate = 30;
constexpr const char* kServeCount = "PuddingsServe_customerCount";

// An empty key means the dessert is not in the table, and then no stock changes.
void takePortion(const std::string& key) {
    if (!key.empty()) fc::Prefs::setInt(key, fc::Prefs::getInt(key) - 1);
}
}  // namespace

std::string pudding::stockKeyOfEntry(const std::string& entryTag) {
    for (auto& d : kDesserts)
        if (entryTag == d.tag) return d.stockKey;
    return {};
}

std::string pudding::stockKeyOfItem(const std::string& itemName) {
    for (auto& d : kDesserts)
        if (itemName == d.name) return d.stockKey;
    return {};
}

void pudding::describe(fc::Fields& f) {
    f.field("openDustbin", openDustbin);
    f.field("closeDustbin", closeDustbin);
}

void pudding::awake() {
    registerRoutine("scale_inOut", [this] { return scale_inOut(); });
}

void pudding::start() {
    serve.begin(*gameObject());
    isMouseUp = false;
    LSN = LeaderboardScript_New::onEngine();
}

void pudding::update() {
    // At rest the bowl's picture shows the dessert.
    if (serve.returnStep(*gameObject(), kGlideRate)) setSpriteShown(gameObject(), false);
}

void pudding::onPointerDown() {
    setSpriteShown(gameObject(), true);
    gameObject()->setLocalScale(kPressedScale);
    startRoutine("scale_inOut");
}

// Sets the pressed size again every half second for as long as the dessert is held; only the
// release stops the loop.
fc::Routine pudding::scale_inOut() {
    while (true) {
        co_await fc::Wait::seconds(0.5);
        gameObject()->setLocalScale(kPressedScale);
    }
}

void pudding::onPointerDrag() {
    serve.isReturnBack = false;
    setSortingOrder(gameObject(), 7);
    DragServe::followPointer(*gameObject(), kLift);
}

void pudding::onContactEnter(fc::Collider2D& other) {
    // Counts only after a release, so brushing a "Finish" object during a drag does not hide the
    // dessert. Clearing the flag makes it act once per release.
    if (isMouseUp && other.gameObject()->compareTag("Finish")) {
        isMouseUp = false;
        setSpriteShown(gameObject(), false);
    }
    touching(other);
}

void pudding::touching(fc::Collider2D& other) {
    // A dessert never gives the wrong-drop feedback that dishes give.
    if (serve.touch(*other.gameObject(), gameObject()->tag(), true, openDustbin) == DragServe::Touch::Customer)
        serve.isCustomerCollide = false;
}

void pudding::onContactExit(fc::Collider2D& other) { serve.leave(*other.gameObject(), closeDustbin); }

void pudding::onPointerUp() {
    isMouseUp = true;
    stopRoutine("scale_inOut");
    fc::GameObject* self = gameObject();
    setSortingOrder(self, 0);
    // Over nothing, or over an entry that is served already or whose customer is leaving: back to the bowl.
    const DragServe::Drop drop = serve.settle(*self, self->tag(), true);
    if (drop == DragServe::Drop::Nothing) return;
    if (drop == DragServe::Drop::Entry) {
        fc::GameObject* entry = serve.baked.get();
        // The key is taken before the entry is handed over, so it does not depend on what serving
        // does to the entry's tag.
        std::string stock = stockKeyOfEntry(entry->tag());
        // The bonus goes to the customer whose entry this is, whoever else the dessert brushed past.
        if (serveOrderEntry(entry)) {
            takePortion(stock);
            fc::Prefs::setInt(kServeCount, fc::Prefs::getInt(kServeCount) + 1);
        }
    } else if (drop == DragServe::Drop::Dustbin) {
        // A binned dessert has no entry to go by, so its own name finds the stock.
        takePortion(stockKeyOfItem(self->name()));
        setSprite(serve.dustbin(), closeDustbin);
        chargeDustbin(5);
    }
    // The fiftieth dessert served brings the count from 49 to 50, which gives one achievement step
    // and starts again from 0.
    if (fc::Prefs::getInt(kServeCount) >= 50) {
        fc::Prefs::setInt(kServeCount, 0);
        if (auto* lsn = LSN.get()) lsn->incrementAchievement(AchievementIds::dessertsServed, 1);
    }
    // The stock has been lowered by now. The bowl lays out a new item once this one is gone, and
    // with the last portion used it finds 0 and stays empty.
    fc::GameObject::destroy(self, 0.1f);
}
