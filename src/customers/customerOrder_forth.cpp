/*
 * Connects the shared order composer to the sea-food level table on "levelLoader", handing out the
 * table's own lists by pointer so that no copy is made.
 */
#include "customerOrder_forth.h"

#include "levels/DataEntry_forth.h"
#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(customerOrder_forth)

void customerOrder_forth::findTable() {
    if (auto* loader = fc::GameObject::find("levelLoader")) lO_nI = loader->getComponentRef<DataEntry_forth>();
}

std::vector<int>* customerOrder_forth::custOrderNO() {
    auto* t = lO_nI.get();
    // Null tells the caller that findTable found no table.
    return t ? &t->custOrderNO : nullptr;
}

std::vector<int>* customerOrder_forth::itemsArray() {
    auto* t = lO_nI.get();
    return t ? &t->itemsArray : nullptr;
}

fc::GameObject* customerOrder_forth::makeEntry(int code) {
    auto* t = lO_nI.get();
    return t ? t->cloneEntry(code, nullptr) : nullptr;
}
