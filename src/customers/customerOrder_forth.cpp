#include "customerOrder_forth.h"

#include "levels/DataEntry_forth.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Sprite.h"

FC_REGISTER_COMPONENT(customerOrder_forth)

namespace {
constexpr int kDryListCode = 1;  // "food2"
}

void customerOrder_forth::onEnable() {
    if (composed_) return;
    composed_ = true;
    if (auto* loader = fc::GameObject::find("levelLoader")) lO_nI = loader->getComponentRef<DataEntry_forth>();
    findOrderItemsNo();
    DataEntry_forth* lists = lO_nI.get();
    while (customerOrderItemCount >= 0) {
        int code = kDryListCode;
        if (lists && !lists->itemsArray.empty()) {
            code = lists->itemsArray.front();
            lists->itemsArray.erase(lists->itemsArray.begin());
        }
        customerOrderItemCount -= 1;
        item_order_no(code);
    }
}

void customerOrder_forth::findOrderItemsNo() {
    DataEntry_forth* lists = lO_nI.get();
    if (!lists || lists->custOrderNO.empty()) return;
    customerOrderItemCount = lists->custOrderNO.front();
    lists->custOrderNO.erase(lists->custOrderNO.begin());
}

void customerOrder_forth::item_order_no(int code) {
    fc::Ref<fc::GameObject>* slots[3] = {&orderItem1, &orderItem2, &orderItem3};
    int slot = 0;
    while (slot < 3 && *slots[slot]) ++slot;
    DataEntry_forth* lists = lO_nI.get();
    if (slot == 3 || !lists) return;
    fc::GameObject* entry = lists->cloneEntry(code, gameObject());
    if (!entry) return;
    if (fc::GameObject* marker = gameObject()->child("order" + std::to_string(slot + 1)))
        entry->setPosition(marker->position());
    if (auto* sprite = entry->getComponent<fc::SpriteRenderer>()) sprite->sortingOrder = 2;
    *slots[slot] = entry->ref();
}
