/*
 * Runs a seated customer from the moment its order shows until it pays or leaves. Each frame
 * update() applies the time-out rule, draws the patience bar, counts the order's entries once and
 * then watches how many still wait, while customerTymCounter lowers currentTym at its own pace. A
 * step may settle the customer, so update() tests finished_ between them. Both endings, pay() and
 * leaveUnpaid(), set that flag and tag the seat marker, which is how the generator learns that the
 * customer should walk out.
 */
#include "CustomerCore.h"

#include "CustomerAchievements.h"
#include "OrderServing.h"
#include "PrefInts.h"
#include "TextValue.h"
#include "core/NewSoundController.h"
#include "core/manager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Resources.h"
#include "services/LeaderboardScript_New.h"

int CustomerCore::moodBand(float patience) {
    if (patience >= 80) return 0;
    if (patience >= 50) return 1;
    return 2;
}

// These limits are separate from moodBand's and exclusive: patience 70 gives face 0 but price band
// 1, and exactly 60 already gives face 1.
int CustomerCore::moodFace(float patience) {
    if (patience > 60) return 0;
    if (patience > 20) return 1;
    return 2;
}

int CustomerCore::seatNumberOf(const fc::GameObject& customer) {
    const std::string& n = customer.name();
    // The prefix is nine characters long, so the digit is at index 9; the length test makes a name
    // such as "customer_12" give 0.
    if (n.size() == 10 && n.rfind("customer_", 0) == 0 && n[9] >= '1' && n[9] <= '4') return n[9] - '0';
    return 0;
}

int CustomerCore::seatNumber() const { return seatNumberOf(*gameObject()); }

fc::GameObject* CustomerCore::orderObject() const { return order_.in(gameObject()); }

bool CustomerCore::orderShown() const {
    fc::GameObject* o = orderObject();
    return o && o->activeInHierarchy();
}

void CustomerCore::awake() {
    registerRoutine("customerTymCounter", [this] { return customerTymCounter(); });
    LSN = LeaderboardScript_New::onEngine();
    maxTym = 100;
    currentTym = 100;
    oneTym = 0;
    oneTym2 = 1;
    oneTym4 = 0;
    itemServed = totalAmount = tipAmount = 0;
    totalItem = 0;
    currentItem = 2;

    BarLayout layout = barLayout();
    barAlongX_ = layout.fillAlongX;
    fc::GameObject* order = orderObject();
    if (!order || layout.resource.empty() || !fc::Resources::exists(layout.resource)) return;
    fc::GameObject* bar = fc::Resources::instantiate(layout.resource, order);
    if (layout.scale) bar->setLocalScale(*layout.scale);
    fc::Vec3 p = layout.localPosition;
    p.z = gameObject()->position().z;
    bar->setLocalPosition(p);
    // The bar starts hidden and runPatienceBar shows it with the order. update() looks for a
    // visible bar before that step, so the countdown starts on a later frame than the one that
    // reveals the bar.
    bar->setActive(false);
    tymBar = bar->ref();
}

void CustomerCore::update() {
    if (finished_) return;
    timeOutRule();
    if (finished_) return;
    if (orderShown() && oneTym3 == 0 && tymBar && tymBar->activeSelf()) {
        oneTym3 = 1;
        startRoutine("customerTymCounter");
    }
    runPatienceBar();
    if (finished_) return;
    countEntries();
    if (finished_) return;
    watchEntries();
}

void CustomerCore::timeOutRule() {
    if (!manager::isTimeOut || oneTym4 != 0 || currentTym <= 0) return;
    oneTym4 = 1;
    chkAmount();
    fc::GameObject* seat = seatMarker(seatNumber());
    // The time-out test is made once per customer. A bill of 9 or more is paid at once; with less,
    // the customer stays until its patience ends or its order is complete.
    if (totalAmount >= 9 && seat && seat->tag() == "filled") pay(false);
}

void CustomerCore::runPatienceBar() {
    if (!orderShown()) return;
    fc::GameObject* bar = tymBar.get();
    fc::setActive(bar, true);
    if (currentTym > 0) {
        redx = currentTym / maxTym;
        if (bar && bar->childCount() > 0)
            bar->childAt(0)->setLocalScale(barAlongX_ ? fc::Vec3{redx, 1, 1} : fc::Vec3{1, redx, 1});
    } else if (oneTym == 1) {
        // oneTym is 0 while the entries are uncounted, 1 once they are counted and 2 from here on,
        // so running out is handled once and only after the count.
        oneTym = 2;
        chkAmount();
        bool paid = totalAmount != 0;
        countRanOut(paid);
        if (paid) {
            pay(true);
        } else {
            leaveUnpaid("out of patience");
        }
    }
}

void CustomerCore::countEntries() {
    if (!orderShown() || oneTym != 0) return;
    for (fc::GameObject* c : orderObject()->children()) {
        // The loop goes on after oneTym is set, so all tagged children are counted in the same
        // frame: three of them leave totalItem at 3.
        if (c->tag() == "Untagged") continue;
        totalItem += 1;
        currentItem = totalItem;
        oneTym = 1;
    }
    // An order that drew nothing gives the customer nothing to wait for: free the seat at once.
    if (oneTym == 0 && orderComposed()) leaveUnpaid("with an empty order");
}

void CustomerCore::watchEntries() {
    if (currentItem != 0) {
        chkRemainingItems();
        return;
    }
    if (!orderShown() || totalItem == 0 || oneTym2 != 1) return;
    stopRoutine("customerTymCounter");
    oneTym2 = 2;
    countAllServed();
    chkAmount();
    if (totalAmount != 0)
        pay(false);
    else
        leaveUnpaid("with nothing billed");
}

void CustomerCore::chkRemainingItems() {
    // Counts downwards: two waiting entries give -2, one gives -1, and 0 means that nothing waits.
    // watchEntries only compares with 0, and settles the bill on the update after 0 was reached.
    currentItem = 0;
    if (fc::GameObject* order = orderObject())
        for (fc::GameObject* c : order->children())
            if (isWaitingEntryTag(c->tag())) currentItem -= 1;
}

void CustomerCore::chkAmount() {
    itemServed = 0;
    totalAmount = 0;
    fc::GameObject* order = orderObject();
    if (!order) return;
    const int band = moodBand(currentTym);
    for (fc::GameObject* c : order->children()) {
        if (c->isDestroyed()) continue;
        if (auto price = priceOf(*c, band)) {
            itemServed += 1;
            totalAmount += *price;
        }
    }
}

void CustomerCore::countAllServed() {
    // The tenth fully served customer brings the count to 10, which reports the achievement and
    // starts again from 0.
    if (addToIntPref("customer_serveCount", 1) > 9) {
        fc::Prefs::setInt("customer_serveCount", 0);
        CustomerAchievements::report(LSN, AchievementIds::tenServedCustomers);
    }
}

void CustomerCore::countRanOut(bool paid) {
    int lost = addToIntPref("loss_customerCount", 1);
    if (paid) return;
    // Customers who ran out but paid also raise this count without reaching the reset, so it can
    // stand above 10 when the next unpaid one arrives here; hence a limit and not an equality.
    if (lost > 9) {
        fc::Prefs::setInt("loss_customerCount", 0);
        CustomerAchievements::increment(LSN, AchievementIds::lostCustomers, 1);
    }
    addToIntPref("customer_leftCount", 1);
}

void CustomerCore::pay(bool withSound) {
    if (finished_) return;
    finished_ = true;
    if (withSound) NewSoundController::Static->Play_clientPay();
    stopRoutine("customerTymCounter");
    const int k = seatNumber();
    // "customerDone" lets the customer walk out but keeps the seat taken while the note lies
    // there; collecting the note sets "empty".
    if (fc::GameObject* seat = seatMarker(k)) seat->setTag("customerDone");
    if (auto* box = gameObject()->getComponent<fc::BoxCollider2D>()) box->setEnabled(false);
    fc::setActive(orderObject(), false);
    if (fc::GameObject* note = gameObject()->child("customerPayment")) {
        note->setParent(nullptr, true);  // it stays on the counter when the customer walks off
        // The bare digit is how the note knows which seat to free: "customer_3" leaves a note
        // named "3".
        if (k > 0) note->setName(std::to_string(k));
        if (auto* tv = note->getComponent<TextValue>()) tv->text = std::to_string(totalAmount);
        if (fc::GameObject* tip = note->child("tip"))
            if (auto* tv = tip->getComponent<TextValue>()) tv->text = std::to_string(tipAmount);
        note->setActive(true);
    }
    fc::Engine::get().trace("customer paid seat " + std::to_string(k) + " amount " + std::to_string(totalAmount));
}

void CustomerCore::leaveUnpaid(const char* why) {
    if (finished_) return;
    finished_ = true;
    stopRoutine("customerTymCounter");
    const int k = seatNumber();
    if (fc::GameObject* seat = seatMarker(k)) seat->setTag("empty");
    if (auto* box = gameObject()->getComponent<fc::BoxCollider2D>()) box->setEnabled(false);
    fc::setActive(orderObject(), false);
    fc::Engine::get().trace("customer left seat " + std::to_string(k) + " unpaid " + why);
}

fc::Routine CustomerCore::customerTymCounter() {
    co_await fc::Wait::seconds(0.1);
    if (currentTym > 0) {
        if (!playFrozen() && patienceRunsHere()) {
            // One tick takes about 0.1 s, so full patience lasts roughly ten times
            // customerWaitingTime in seconds: at 3 each tick costs a third of a point, and 100
            // points take 300 ticks, about 30 s. While play is frozen the routine keeps restarting
            // but takes nothing off.
            currentTym -= 1.0f / customerWaitingTime;
            onPatienceTick();
        }
        startRoutine("customerTymCounter");
    }
}
