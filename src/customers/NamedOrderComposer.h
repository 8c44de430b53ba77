#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// The order composer of the restaurants whose entries are known by name (`customerOrder_saladBar`,
// `customerOrder_forth`), on a customer's "order" bubble. When the bubble first shows it takes the customer's
// item count and one item code per item off the level table's lists and places one entry per item; a list
// that has run dry gives the restaurant's fallback instead, so every customer gets its full order.
class NamedOrderComposer : public fc::Component {
public:
    // Named by the restaurant classes; this is only the shared part.
    static constexpr const char* kClassName = "NamedOrderComposer";

    fc::Ref<fc::GameObject> orderItem1, orderItem2, orderItem3;
    int customerOrderItemCount = 0;

    void onEnable() override;

    void findOrderItemsNo();
    void generateOrder_mode1();
    void item_order_no(int i);
    bool composed() const { return composed_; }

protected:
    // The level table's two lists; either may be missing when the scene has no table.
    virtual std::vector<int>* custOrderNO() = 0;
    virtual std::vector<int>* itemsArray() = 0;
    // The entry template of an item code; empty when the code has none.
    virtual std::string entryTemplate(int code) = 0;
    // A new entry of an item code, made from its template; nothing when the code has none.
    virtual fc::GameObject* makeEntry(int code);
    virtual int fallbackCode() const = 0;
    virtual void findTable() = 0;

private:
    bool composed_ = false;
};
