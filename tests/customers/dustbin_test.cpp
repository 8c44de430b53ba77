/*
 * Plays breakfast levels, bins items through bin() and checks what the charge does to the level
 * cash, the stored coins, the cash bar and the binned-item count. bin() only leaves a charge and a
 * raised flag behind; the charge is taken while the harness runs frames, so a test must step or
 * advance before it looks at results.
 */
#include "BreakfastCustomersFixture.h"
#include "customers/DustbinChargeCore.h"
#include "platform/host/DesktopHost.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/AchievementIds.h"

namespace {

class Dustbin : public BreakfastCustomers {
protected:
    // What a binning station does: the charge into the label, then the flag.
    void bin(int charge) {
        fc::GameObject* label = DustbinChargeCore::chargeLabel();
        ASSERT_NE(label, nullptr);
        // Switching the label off first makes the next call a real activation even when it still
        // shows an earlier charge.
        label->setActive(false);
        label->setActive(true);
        label->getComponent<fc::Label>()->text = std::to_string(charge);
        manager::isDustbinAnim = true;
    }
};

TEST_F(Dustbin, ChargesComeOffTheLevelCashOnlyWhileItCoversThemAndNeverBelowZero) {
    struct Case {
        int cash;
        std::vector<int> charges;  // binned 0.3 s apart, within one charge's wait
        int cashAfter;
    };
    // A charge is taken whole or not at all. With 20 in cash and charges 8, 5, 8: 20 - 8 = 12, 12
    // - 5 = 7, and the last 8 is not covered, so 7 stays. A charge equal to the cash is still
    // taken, as 16 with 8 and 8 shows.
    const Case cases[] = {
        {10, {8}, 2}, {5, {8}, 5}, {10, {8, 8}, 2}, {16, {8, 8}, 0}, {20, {8, 5, 8}, 7},
    };
    for (const Case& c : cases) {
        restart();
        play(16);
        h->step();
        onCashClick::currentCashAmount = c.cash;
        const int coinsBefore = h->prefInt("Total_Cash");
        int charged = 0;
        for (int charge : c.charges) {
            bin(charge);
            charged += charge;
            h->advance(0.3);
            EXPECT_GE(onCashClick::currentCashAmount, 0);
        }
        h->advance(1.5);
        EXPECT_EQ(onCashClick::currentCashAmount, c.cashAfter) << "cash " << c.cash;
        EXPECT_EQ(h->prefInt("Total_Cash"), coinsBefore - (c.cash - c.cashAfter)) << "cash " << c.cash;
        EXPECT_EQ(manager::totalCash, h->prefInt("Total_Cash"));
        // Refused charges are counted too: with 5 in cash the charge of 8 takes nothing, yet 8 is
        // recorded and one item is counted.
        EXPECT_EQ(h->prefInt("dustbin_charges"), charged);
        EXPECT_EQ(h->prefInt("burnDishesCount"), int(c.charges.size()));
        if (c.cashAfter != c.cash) {
            EXPECT_EQ(h->label("current_cash"), std::to_string(c.cashAfter));
        }
        EXPECT_FLOAT_EQ(h->component<fc::Image>("BarFill").fillAmount,
                        float(c.cashAfter) / float(manager::levelMaximumMoney));
    }
}

TEST_F(Dustbin, TheRedrawHidesAStarMarkTheLevelCashNoLongerReaches) {
    play(20);
    h->step();
    // With a maximum of 100 the fill equals cash / 100, so the charge of 7 moves it from 0.75 to
    // 0.68. That drops below the second star mark but not the first.
    manager::levelMaximumMoney = 100;
    onCashClick::currentCashAmount = 75;
    auto& bar = h->component<fc::Image>("BarFill");
    bar.fillAmount = 0.75f;
    h->object("BarFill/star2/str1/str1").setActive(true);
    h->object("BarFill/star2/str2/str2").setActive(true);
    bin(7);
    h->advance(1);
    EXPECT_EQ(onCashClick::currentCashAmount, 68);
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.68f);
    EXPECT_TRUE(h->object("BarFill/star2/str1/str1").activeSelf());
    EXPECT_FALSE(h->object("BarFill/star2/str2/str2").activeSelf());
    EXPECT_FLOAT_EQ(h->component<fc::Image>("BarFill/green_bar").fillAmount, 0.68f);
    EXPECT_FLOAT_EQ(h->component<fc::Image>("BarFill/yellow_bar").fillAmount, 0.6f);
}

TEST_F(Dustbin, TheFiftiethBinnedItemStartsTheCountAgainWithOneAchievementStep) {
    PrefCodec::storeBool("isTestingId", true);
    fc::DesktopHost::standIn().clear();
    // Two short of fifty, so the second bin below completes the count and the third shows it
    // running again from 1.
    fc::Prefs::setInt("burnDishesCount", 48);
    play(16);
    h->step();
    auto steps = [] {
        return fc::DesktopHost::standIn().count("CallUnlockIncrementalAchievements",
                                                {AchievementIds::binnedItems, "1"});
    };
    bin(5);
    h->step(2);
    EXPECT_EQ(h->prefInt("burnDishesCount"), 49);
    EXPECT_EQ(steps(), 0);
    bin(5);
    h->step(2);
    EXPECT_EQ(h->prefInt("burnDishesCount"), 0);
    EXPECT_EQ(steps(), 1);
    bin(5);
    h->step(2);
    EXPECT_EQ(h->prefInt("burnDishesCount"), 1);
    EXPECT_EQ(steps(), 1);
}

TEST_F(Dustbin, TwoItemsBinnedInOneFrameCostOneChargeTheOneWrittenLast) {
    play(16);
    h->step();
    onCashClick::currentCashAmount = 20;
    // No frame runs between the two calls, so the second overwrites the label text while the flag
    // is already up: 20 - 5 = 15, and one item is counted.
    bin(8);
    bin(5);
    h->advance(1);
    EXPECT_EQ(onCashClick::currentCashAmount, 15);
    EXPECT_EQ(h->prefInt("dustbin_charges"), 5);
    EXPECT_EQ(h->prefInt("burnDishesCount"), 1);
}

}  // namespace
