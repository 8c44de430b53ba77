#pragma once

#include "NamedOrderComposer.h"

class DataEntry_forth;

// The sea-food restaurant's order composer, on a customer's "order" bubble; a list run dry orders "food2".
class customerOrder_forth : public NamedOrderComposer {
    FC_COMPONENT(customerOrder_forth)
public:
    fc::Ref<DataEntry_forth> lO_nI;

protected:
    std::vector<int>* custOrderNO() override;
    std::vector<int>* itemsArray() override;
    std::string entryTemplate(int /*code*/) override { return {}; }
    // A copy of the level table's own entry template of that code.
    fc::GameObject* makeEntry(int code) override;
    int fallbackCode() const override { return 1; }
    void findTable() override;
};
