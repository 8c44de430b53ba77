#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/KeptLookup.h"
#include "platform/engine/Math.h"

class LeaderboardScript_New;

// What every restaurant's customer does once seated: patience, counting and watching its order entries,
// the bill by mood band, paying with a cash note or leaving unpaid. The restaurant classes (`customers`,
// `customers_saladBar`, ...) supply their seats, freeze flag, prices and patience bar.
class CustomerCore : public fc::Component {
public:
    // Named by the restaurant classes; this is only the shared part.
    static constexpr const char* kClassName = "CustomerCore";

    int totalItem = 0;
    int currentItem = 2;
    uint8_t oneTym = 0;
    uint8_t oneTym2 = 1;
    uint8_t oneTym3 = 0;
    uint8_t oneTym4 = 0;
    float maxTym = 100;
    float currentTym = 100;
    fc::Ref<fc::GameObject> tymBar;
    float redx = 1;
    int itemServed = 0;
    int totalAmount = 0;
    int tipAmount = 0;
    float customerWaitingTime = 3;
    fc::Ref<LeaderboardScript_New> LSN;

    void awake() override;
    void update() override;

    // The bill of the entries served so far, at the current mood band. It is worked out afresh each time,
    // so a look at the bill (the time-out rule) never adds to what the customer later pays.
    virtual void chkAmount();
    void chkRemainingItems();

    // 0 when patience is at least 80, 1 from 50, 2 below: picks one of an item's three prices.
    static int moodBand(float patience);
    // Faces and voice: 0 happy (> 60), 1 normal (> 20), 2 sad.
    static int moodFace(float patience);

    // Seat 1 to 4 from the object's name "customer_1".."customer_4"; 0 for any other name.
    int seatNumber() const;
    static int seatNumberOf(const fc::GameObject& customer);
    virtual fc::GameObject* seatMarker(int seat) const = 0;
    fc::GameObject* orderObject() const;
    bool orderShown() const;
    // Paid or left: its bill is settled and nothing more happens to it.
    bool finished() const { return finished_; }

protected:
    struct BarLayout {
        std::string resource;
        std::optional<fc::Vec3> scale;
        fc::Vec3 localPosition;
        bool fillAlongX = false;
    };
    virtual bool playFrozen() const = 0;
    // The breakfast bar's customers lose patience only in its own play scene.
    virtual bool patienceRunsHere() const { return true; }
    // The price of one order entry for the band, or nothing when the entry is not a served, priced item.
    virtual std::optional<int> priceOf(const fc::GameObject& entry, int band) = 0;
    virtual BarLayout barLayout() const = 0;
    // After each tick of patience that was not frozen.
    virtual void onPatienceTick() {}
    // True once the order has been drawn, so an order with no entry is known to be empty.
    virtual bool orderComposed() const { return false; }
    // Counters and achievements of the two ways a customer finishes.
    virtual void countAllServed();
    virtual void countRanOut(bool paid);

    void pay(bool withSound);
    void leaveUnpaid(const char* why);
    fc::Routine customerTymCounter();

private:
    void timeOutRule();
    void runPatienceBar();
    void countEntries();
    void watchEntries();
    bool finished_ = false;
    // Each restaurant's bar fills one fixed way, so the layout's direction is taken once, when the bar is made.
    bool barAlongX_ = false;
    mutable fc::KeptChild order_{"order"};
};
