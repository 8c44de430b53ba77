/*
 * Connects the shared order composer to the salad-bar level table, which supplies the two lists
 * and the template names.
 */
#include "customerOrder_saladBar.h"

#include "levels/DataEntry_saladBar.h"
#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(customerOrder_saladBar)

void customerOrder_saladBar::findTable() {
    if (auto* loader = fc::GameObject::find("levelLoader")) lO_nI = loader->getComponentRef<DataEntry_saladBar>();
}

std::vector<int>* customerOrder_saladBar::custOrderNO() {
    auto* t = lO_nI.get();
    return t ? &t->custOrderNO : nullptr;
}

std::vector<int>* customerOrder_saladBar::itemsArray() {
    auto* t = lO_nI.get();
    return t ? &t->itemsArray : nullptr;
}

std::string customerOrder_saladBar::entryTemplate(int code) {
    auto* t = lO_nI.get();
    const std::string name = t ? t->templateName(code) : std::string();
    // An unnamed code gives an empty path, not the bare folder; a name such as "roti" becomes
    // "saladBar_order/roti".
    return name.empty() ? std::string() : "saladBar_order/" + name;
}
