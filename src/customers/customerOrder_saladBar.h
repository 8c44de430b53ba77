#pragma once

#include "NamedOrderComposer.h"

class DataEntry_saladBar;

// The salad bar's order composer: lists from `DataEntry_saladBar` on "levelLoader"; a dry item list gives "roti".
class customerOrder_saladBar : public NamedOrderComposer {
    FC_COMPONENT(customerOrder_saladBar)
public:
    fc::Ref<DataEntry_saladBar> lO_nI;

protected:
    std::vector<int>* custOrderNO() override;
    std::vector<int>* itemsArray() override;
    std::string entryTemplate(int code) override;
    int fallbackCode() const override { return 0; }
    void findTable() override;
};
