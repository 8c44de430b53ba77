/*
 * Fills a customer's order bubble with entries, once in its life. onEnable has the restaurant
 * class find its table, then takes the item count, and only then draws the codes, since the later
 * steps depend on the earlier ones. Each code becomes an entry in the first free of three slots.
 */
#include "NamedOrderComposer.h"

#include "platform/engine/Resources.h"
#include "platform/engine/Sprite.h"

void NamedOrderComposer::onEnable() {
    if (composed_) return;
    // Without this, showing the bubble again would take counts and codes meant for later
    // customers.
    composed_ = true;
    findTable();
    findOrderItemsNo();
    generateOrder_mode1();
}

void NamedOrderComposer::findOrderItemsNo() {
    std::vector<int>* counts = custOrderNO();
    if (!counts || counts->empty()) return;
    customerOrderItemCount = counts->front();
    counts->erase(counts->begin());
}

void NamedOrderComposer::generateOrder_mode1() {
    std::vector<int>* items = itemsArray();
    // The count runs down through 0, so 0 places one item and 2 places three; it ends at -1.
    while (customerOrderItemCount >= 0) {
        int code = fallbackCode();
        if (items && !items->empty()) {
            code = items->front();
            items->erase(items->begin());
        }
        customerOrderItemCount -= 1;
        item_order_no(code);
    }
}

void NamedOrderComposer::item_order_no(int i) {
    fc::Ref<fc::GameObject>* slots[3] = {&orderItem1, &orderItem2, &orderItem3};
    int slot = 0;
    while (slot < 3 && *slots[slot]) ++slot;
    // With all three slots taken the item is dropped, although its code has already left the list.
    if (slot == 3) return;
    fc::GameObject* entry = makeEntry(i);
    // The slot stays free, so the next item takes it.
    if (!entry) return;
    if (fc::GameObject* marker = gameObject()->child("order" + std::to_string(slot + 1)))
        entry->setPosition(marker->position());
    entry->setParent(gameObject(), true);
    if (auto* sprite = entry->getComponent<fc::SpriteRenderer>()) sprite->sortingOrder = 2;
    *slots[slot] = entry->ref();
}

fc::GameObject* NamedOrderComposer::makeEntry(int code) {
    const std::string resource = entryTemplate(code);
    if (resource.empty() || !fc::Resources::exists(resource)) return nullptr;
    return fc::Resources::instantiate(resource);
}
