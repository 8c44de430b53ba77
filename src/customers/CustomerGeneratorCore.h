#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/KeptLookup.h"
#include "platform/engine/Math.h"

// The counter seats and the stream of customers through them, shared by every restaurant's generator
// (`customer_generator`, `customer_generator_saladBar`, ...): the opening routine opens the seats one after
// another, each seat routine spawns one customer a fixed wait after the seat frees, and the per-frame step
// walks customers in and out and removes them. The restaurant classes supply their seat statics, waits,
// customer looks and end-of-quota rule.
class CustomerGeneratorCore : public fc::Component {
public:
    // Named by the restaurant classes; this is only the shared part.
    static constexpr const char* kClassName = "CustomerGeneratorCore";

    static constexpr float kWalkInSpeed = 9;
    static constexpr float kWalkOutSpeed = 13;
    static constexpr int kSeats = 4;

    fc::Ref<fc::GameObject> customer_1, customer_2, customer_3, customer_4;
    std::vector<int> initial_x{-14, 14};
    fc::Vec3 customerPos1, customerPos2, customerPos3, customerPos4;
    int currentNoOfCustomers = 0;
    std::vector<int> customerRandomeImg = std::vector<int>(10, 0);
    fc::Ref<fc::GameObject> customerLeft_lbl;

    void awake() override;
    void update() override;
    void describe(fc::Fields& f) override;

    // Seat k (1 to 4): its current customer and the point it leaves by.
    fc::Ref<fc::GameObject>& customerAt(int k);
    fc::Vec3& exitPointOf(int k);
    virtual fc::GameObject* seatMarker(int k) const = 0;
    // Seat k's place among a restaurant's four seat statics; nothing for any other number.
    static fc::Ref<fc::GameObject>* seatStatic(int k, fc::Ref<fc::GameObject>& s1, fc::Ref<fc::GameObject>& s2,
                                               fc::Ref<fc::GameObject>& s3, fc::Ref<fc::GameObject>& s4);

protected:
    // Seat markers of this level, seats 1 to 4, kept in the restaurant's class statics.
    virtual std::vector<std::string> seatMarkerNames() const = 0;
    virtual void setSeatMarker(int k, fc::GameObject* marker) = 0;
    // Waits before opening seat 1, 2, ...; the list ends where the level opens no more seats.
    virtual std::vector<float> openingWaits() const = 0;
    // The look of the next customer, a class static of the restaurant.
    virtual int& lookNumber() = 0;
    virtual int lookCount() const { return 10; }
    virtual fc::GameObject* makeCustomer(int look) = 0;
    virtual float spawnHeight() const { return 2; }
    virtual bool customersUnderGenerator() const { return true; }
    virtual bool levelComplete() const = 0;
    virtual bool playFrozen() const = 0;
    // What the generator does once the quota has come; neither flag is set when this is called.
    virtual void quotaCheck() = 0;
    // The customers-left label after a spawn.
    virtual void showCustomersLeft();
    virtual void onSpawned(int /*k*/, fc::GameObject* /*customer*/) {}
    // Runs every frame a customer stands at its seat, before its order is shown.
    virtual void onSeated(int /*k*/, fc::GameObject* /*customer*/) {}
    virtual void showOrder(int k, fc::GameObject* customer);
    virtual void onWalkingOut(int /*k*/, fc::GameObject* /*customer*/, bool /*arrived*/) {}

    bool anyCustomerPresent();
    // A customer of a look from a template list (look 1 is its first entry); nothing outside the list.
    static fc::GameObject* customerFromTemplates(const std::vector<std::string>& templates, int look);
    // Once the whole quota has come and no seat has a customer, raises the flag and starts the count again.
    void raiseWhenAllDone(bool& allCustomersDone);
    void spawn(int k);
    fc::Routine generate_customer();
    fc::Routine seatRoutine(int k);

    static constexpr float kSeatWaits[kSeats] = {1, 2, 7, 5};

private:
    void endOfPlay();
    void moveSeat(int k);
    // Each seat's marker and customer places and the customer's order, looked at every step.
    fc::KeptPosition seatPlaces_[kSeats], customerPlaces_[kSeats];
    fc::KeptChild orders_[kSeats] = {fc::KeptChild("order"), fc::KeptChild("order"), fc::KeptChild("order"),
                                     fc::KeptChild("order")};
    fc::Ref<fc::GameObject> removalScheduled_[kSeats];
};
