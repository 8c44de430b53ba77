#pragma once

#include "CustomerGeneratorCore.h"
#include "core/PrefCodec.h"

// The breakfast bar's customer generator: seats by level, looks "customer1".."customer10" from the
// resources, the tutorial's arrival hooks at seat 1, and `allCustomersDone` once the quota has come and gone.
class customer_generator : public CustomerGeneratorCore {
    FC_COMPONENT(customer_generator)
public:
    static fc::Ref<fc::GameObject> customer1;
    static fc::Ref<fc::GameObject> customer2;
    static fc::Ref<fc::GameObject> customer3;
    static fc::Ref<fc::GameObject> customer4;
    static int characterImgNo;
    static bool allCustomersDone;

    fc::GameObject* seatMarker(int k) const override { return seat(k); }
    // The marker of seat k (1 to 4) in the class statics; nothing for any other number.
    static fc::GameObject* seat(int k);
    // Seat markers of a breakfast-bar level, seats 1 to 4.
    static std::vector<std::string> markersForLevel(int level);

protected:
    std::vector<std::string> seatMarkerNames() const override;
    void setSeatMarker(int k, fc::GameObject* marker) override;
    std::vector<float> openingWaits() const override;
    int& lookNumber() override { return characterImgNo; }
    fc::GameObject* makeCustomer(int look) override;
    bool levelComplete() const override;
    bool playFrozen() const override;
    void quotaCheck() override;
    void onSeated(int k, fc::GameObject* customer) override;

private:
    // Looked at every step a customer sits at seat 1.
    KeptPrefBool isTutorial_{"isTutorial"}, isCoffeeTutorial_{"isCoffeeTutorial"};
};
