#pragma once

#include <string>
#include <vector>

#include "CustomerGeneratorCore.h"

class GaamePlayController;

// The cupcake shop's customer generator: seats by level, looks from its template list (1 to 9), the order
// drawn when a customer first sits, the tutorial's first customer, and endless waves in the timed kinds
// 1, 5 and 6.
class customer_generatorCupcake : public CustomerGeneratorCore {
    FC_COMPONENT(customer_generatorCupcake)
public:
    static fc::Ref<fc::GameObject> customer1;
    static fc::Ref<fc::GameObject> customer2;
    static fc::Ref<fc::GameObject> customer3;
    static fc::Ref<fc::GameObject> customer4;
    static int characterImgNo;
    static bool regenerateCustomers;

    fc::Ref<GaamePlayController> GPC;
    bool getOrder1 = false, getOrder2 = false, getOrder3 = false, getOrder4 = false;
    // Customer templates by look number - 1.
    std::vector<std::string> customerTemplates;

    void awake() override;
    void describe(fc::Fields& f) override;
    fc::GameObject* seatMarker(int k) const override { return seat(k); }
    static fc::GameObject* seat(int k);
    static std::vector<std::string> markersForLevel(int level);

protected:
    std::vector<std::string> seatMarkerNames() const override;
    void setSeatMarker(int k, fc::GameObject* marker) override;
    std::vector<float> openingWaits() const override;
    int& lookNumber() override { return characterImgNo; }
    int lookCount() const override { return 9; }
    fc::GameObject* makeCustomer(int look) override;
    bool customersUnderGenerator() const override { return false; }
    bool levelComplete() const override;
    bool playFrozen() const override;
    void quotaCheck() override;
    void showCustomersLeft() override;
    void onSpawned(int k, fc::GameObject* customer) override;
    void showOrder(int k, fc::GameObject* customer) override;
    void onWalkingOut(int k, fc::GameObject* customer, bool arrived) override;

private:
    bool& gotOrder(int k);
    // Kinds 2 to 4 count the customers come so far on their panel.
    static bool countsCustomers();
};
