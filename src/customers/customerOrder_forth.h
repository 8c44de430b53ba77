#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

class DataEntry_forth;

// The sea-food restaurant's order composer, on a customer's "order" bubble. When the bubble first shows it
// takes the customer's item count and that many item codes off the level's lists and places one entry per
// item; a list run dry orders "food2".
class customerOrder_forth : public fc::Component {
    FC_COMPONENT(customerOrder_forth)
public:
    fc::Ref<fc::GameObject> orderItem1, orderItem2, orderItem3;
    int customerOrderItemCount = 0;
    fc::Ref<DataEntry_forth> lO_nI;

    void onEnable() override;

    void findOrderItemsNo();
    void item_order_no(int code);
    bool composed() const { return composed_; }

private:
    bool composed_ = false;
};
