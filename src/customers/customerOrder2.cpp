/*
 * Draws one customer's order from the level's shared lists and budgets, then places an entry
 * object for the items drawn. The first enable runs the whole sequence once: take the item count,
 * load the catalogue whose child order gives names to the item codes, then draw codes until the
 * count is used up or nothing more can be drawn. Counts and codes are erased from the front of the
 * level's own lists and the budgets are statics, so a customer that composes earlier leaves less
 * for the later ones.
 */
#include "customerOrder2.h"

#include "core/PrefCodec.h"
#include "levels/loadLevels.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Sprite.h"
#include "platform/headless/StaticRegistry.h"

FC_REGISTER_COMPONENT(customerOrder2)

int customerOrder2::toast_yellow = 0;
int customerOrder2::toast_red = 0;
int customerOrder2::toast_salad = 0;
int customerOrder2::cupcake_count = 0;
int customerOrder2::lemonTea_count = 0;
int customerOrder2::cake_count = 0;
int customerOrder2::gujia_count = 0;
int customerOrder2::honeyTea_count = 0;
int customerOrder2::toast = 0;
int customerOrder2::corn_count = 0;
int customerOrder2::sandwich_count = 0;
int customerOrder2::coldrink_count = 0;
int customerOrder2::customerWithOrder1 = 0;
int customerOrder2::customerWithOrder2 = 0;
int customerOrder2::customerWithOrder3 = 0;
int customerOrder2::totalLevelItems = 0;

FC_REGISTER_STATIC(customerOrder2, toast_yellow)
FC_REGISTER_STATIC(customerOrder2, toast_red)
FC_REGISTER_STATIC(customerOrder2, toast_salad)
FC_REGISTER_STATIC(customerOrder2, cupcake_count)
FC_REGISTER_STATIC(customerOrder2, lemonTea_count)
FC_REGISTER_STATIC(customerOrder2, cake_count)
FC_REGISTER_STATIC(customerOrder2, gujia_count)
FC_REGISTER_STATIC(customerOrder2, honeyTea_count)
FC_REGISTER_STATIC(customerOrder2, toast)
FC_REGISTER_STATIC(customerOrder2, corn_count)
FC_REGISTER_STATIC(customerOrder2, sandwich_count)
FC_REGISTER_STATIC(customerOrder2, coldrink_count)
FC_REGISTER_STATIC(customerOrder2, customerWithOrder1)
FC_REGISTER_STATIC(customerOrder2, customerWithOrder2)
FC_REGISTER_STATIC(customerOrder2, customerWithOrder3)
FC_REGISTER_STATIC(customerOrder2, totalLevelItems)

namespace {

// The codes ordered in the tutorials are positions in the tables below: 8 is `toast`, 7 is
// `honeyTea_count`.
constexpr int kPlainToast = 8;
constexpr int kTea = 7;

}  // namespace

int* customerOrder2::budgetOf(int code) {
    // The position is the item code and must agree with `kTags` and with the child order of
    // "OrderMode1". Moving one entry alone would charge the wrong budget.
    static int* const kBudgets[kItemCodes] = {&toast_yellow,   &toast_red,  &toast_salad,    &cupcake_count,
                                              &lemonTea_count, &cake_count, &gujia_count,    &honeyTea_count,
                                              &toast,          &corn_count, &sandwich_count, &coldrink_count};
    return (code >= 0 && code < kItemCodes) ? kBudgets[code] : nullptr;
}

const char* customerOrder2::entryTagOf(int code) {
    static const char* const kTags[kItemCodes] = {
        "order+toast+butter", "order+toast+jam", "order+toast+salad", "order+cake",  "order+coffee", "order+cookie",
        "order+pudding",      "order+drink",     "order+toast",       "order+fish1", "order+fish2",  "order+beer"};
    return (code >= 0 && code < kItemCodes) ? kTags[code] : "";
}

void customerOrder2::onEnable() {
    // Hiding and showing the bubble again keeps the first order instead of drawing another from
    // the shared lists.
    if (!composed_) startUp();
}

void customerOrder2::startUp() {
    // Set before the work, so an enable that arrives during it cannot start a second draw.
    composed_ = true;
    if (auto* loader = fc::GameObject::find("levelLoader")) lO_nI = loader->getComponentRef<loadLevels>();
    findOrderItemsNo();
    // Codes without a catalogue child keep an empty name, which item_order_no refuses; children
    // past the thirtieth are not read.
    all_Item.assign(30, {});
    itemNames_.assign(30, {});
    if (fc::Resources::exists("OrderMode1")) {
        fc::GameObject* catalogue = fc::Resources::instantiate("OrderMode1");
        // The catalogue serves only for its child names, so it stays hidden until it is destroyed
        // below.
        catalogue->setActive(false);
        order_1 = catalogue->ref();
        totalItems = catalogue->childCount();
        find_AllItems();
    }
    generateOrder_mode1();
    fc::GameObject::destroy(order_1, 0.5f);
}

void customerOrder2::findOrderItemsNo() {
    loadLevels* lists = lO_nI.get();
    // Without a count to take, the field keeps its value, 0 by default, which still asks for one
    // item.
    if (!lists || lists->custOrderNO.empty()) return;
    customerOrderItemCount = lists->custOrderNO.front();
    lists->custOrderNO.erase(lists->custOrderNO.begin());
}

void customerOrder2::find_AllItems() {
    fc::GameObject* catalogue = order_1.get();
    if (!catalogue) return;
    for (int i = 0; i < catalogue->childCount() && i < int(all_Item.size()); ++i) {
        all_Item[size_t(i)] = catalogue->childAt(i)->ref();
        itemNames_[size_t(i)] = catalogue->childAt(i)->name();
    }
}

void customerOrder2::generateOrder_mode1() {
    loadLevels* lists = lO_nI.get();
    // The count is one less than the items wanted, as the loop runs down to -1: a count of 2 draws
    // at 2, 1 and 0, which fills the three slots.
    while (customerOrderItemCount >= 0) {
        const bool tutorial = PrefCodec::loadBool("isTutorial");
        const bool teaTutorial = PrefCodec::loadBool("isCoffeeTutorial");
        int code = 0;
        bool tookFromList = false;
        // Tutorial customers leave the item list untouched. When the list is empty, the code stays
        // 0, so further items come from the `toast_yellow` budget while it lasts.
        if (!tutorial && !teaTutorial && lists && !lists->itemsArray.empty()) {
            code = lists->itemsArray.front();
            lists->itemsArray.erase(lists->itemsArray.begin());
            tookFromList = true;
        }
        // Every customer of a tutorial orders the tutorial's item.
        if (tutorial)
            code = kPlainToast;
        else if (teaTutorial)
            code = kTea;
        int* budget = budgetOf(code);
        // A listed code with no budget left is dropped and the next one is tried without lowering
        // the count. With count 1, codes 3, 3, 5, one cupcake and one cake left, the second 3 is
        // skipped and 5 becomes the second item.
        if (budget && *budget >= 1) {
            *budget -= 1;
            customerOrderItemCount -= 1;
            item_order_no(code);
        } else if (!tookFromList) {
            break;  // nothing left to draw: the order keeps what it has
        }
    }
}

void customerOrder2::item_order_no(int i) {
    fc::Ref<fc::GameObject>* slots[3] = {&orderItem1, &orderItem2, &orderItem3};
    int slot = 0;
    while (slot < 3 && *slots[slot]) ++slot;
    // The first free slot takes the item; a full order or a code without a name adds nothing.
    if (slot == 3 || i < 0 || size_t(i) >= itemNames_.size() || itemNames_[size_t(i)].empty()) return;
    const std::string resource = "mode1_order/" + itemNames_[size_t(i)];
    if (!fc::Resources::exists(resource)) return;
    fc::GameObject* entry = fc::Resources::instantiate(resource);
    // Slots count from 0 but markers from 1, so the first item goes to "order1".
    if (fc::GameObject* marker = gameObject()->child("order" + std::to_string(slot + 1)))
        entry->setPosition(marker->position());
    entry->setParent(gameObject(), true);
    if (auto* sprite = entry->getComponent<fc::SpriteRenderer>()) sprite->sortingOrder = 2;
    *slots[slot] = entry->ref();
}
