#pragma once

#include <string>
#include <vector>

#include "CustomerGeneratorCore.h"

// The sea-food restaurant's customer generator: three seats opened after 1, 3 and 5 s, looks from its
// template list, and `allCustomersDone` once the quota has come and gone.
class customer_generator_forth : public CustomerGeneratorCore {
    FC_COMPONENT(customer_generator_forth)
public:
    static fc::Ref<fc::GameObject> customer1;
    static fc::Ref<fc::GameObject> customer2;
    static fc::Ref<fc::GameObject> customer3;
    static fc::Ref<fc::GameObject> customer4;
    static int characterImgNo;
    static bool allCustomersDone;

    // Customer templates by look number - 1.
    std::vector<std::string> customers;

    void awake() override;
    void describe(fc::Fields& f) override;
    fc::GameObject* seatMarker(int k) const override { return seat(k); }
    static fc::GameObject* seat(int k);

protected:
    std::vector<std::string> seatMarkerNames() const override;
    void setSeatMarker(int k, fc::GameObject* marker) override;
    std::vector<float> openingWaits() const override { return {1, 3, 5}; }
    int& lookNumber() override { return characterImgNo; }
    fc::GameObject* makeCustomer(int look) override;
    float spawnHeight() const override { return 1.89f; }
    bool levelComplete() const override;
    bool playFrozen() const override;
    void quotaCheck() override;
};
