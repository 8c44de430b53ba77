/*
 * Buys desserts in the shop panel opened during play and checks coins, stock, badges, sounds and
 * the halted clock. The DessertShop helpers reach the buttons and badges by their scene paths,
 * while coins and stock go in and come out through prefs set before open(). Opening the panel sets
 * the time scale to 0 and closing it sets it back to 1, unless the pause prompt is showing.
 */
#include <ostream>

#include "BreakfastBarFixture.h"
#include "customers/CustomerCore.h"
#include "platform/engine/Time.h"

namespace {

class DessertShop : public BreakfastBar {
protected:
    // Buttons are tapped where they show, as a player taps them.
    void click(const std::string& path) { tap(path); }
    // The item is the button's full name, such as "buy corn". The result is the label's text, so
    // tests compare it with "11" and not with 11.
    std::string badge(const char* item) {
        return game->label(std::string("prompt2/Page_2/") + item + "/Badge/BadgeLabel");
    }
    // Set to show (the panel around it may be closed).
    bool noCoins(const char* item) { return obj(std::string("prompt2/Page_2/") + item + "/No_coinAnim")->activeSelf(); }
};

struct Price {
    int coins;
    bool buys;
};
inline void PrintTo(const Price& p, std::ostream* os) { *os << p.coins << "coins"; }

class DessertShopPrice : public DessertShop, public ::testing::WithParamInterface<Price> {};

// At 89 coins the purchase would leave 0 and is refused. At 90 it leaves 1, and the stock goes
// from 2 to 2 + 9 = 11.
TEST_P(DessertShopPrice, NinePortionsCostEightyNineAndOneCoinMustBeLeft) {
    fc::Prefs::setInt("Total_Cash", GetParam().coins);
    fc::Prefs::setInt("corn_quantity", 2);
    open();
    click("InGamePanel/PuddingBtn");
    // Drops the sounds made while opening the panel, so only those of the purchase are counted.
    fc::Audio::clearPlayed();
    click("prompt2/Page_2/buy corn");
    EXPECT_EQ(game->prefInt("Total_Cash"), GetParam().buys ? GetParam().coins - 89 : GetParam().coins);
    EXPECT_EQ(game->prefInt("corn_quantity"), GetParam().buys ? 11 : 2);
    EXPECT_EQ(badge("buy corn"), GetParam().buys ? "11" : "2");
    EXPECT_EQ(noCoins("buy corn"), !GetParam().buys);
    EXPECT_EQ(timesPlayed("itemBuy"), GetParam().buys ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Coins, DessertShopPrice,
                         ::testing::Values(Price{89, false}, Price{90, true}, Price{500, true}));

TEST_F(DessertShop, BuyingWhilePlayStandsStill) {
    fc::Prefs::setInt("Total_Cash", 300);
    fc::Prefs::setInt("isCupcakeBought", 1);
    fc::Prefs::setInt("cupcake_quantity", 4);
    open();
    EXPECT_FALSE(game->active("PuddingBuy_inGame/prompt2"));
    // A bought dessert shows its badge from the start.
    EXPECT_TRUE(game->active("buy cupcake/Badge") || !game->active("buy cupcake/Bar"));
    fc::GameObject* customer = seatedCustomer();
    ASSERT_NE(customer, nullptr);
    float before = customer->getComponent<CustomerCore>()->currentTym;
    std::string sec = game->label("sec");
    click("InGamePanel/PuddingBtn");
    EXPECT_TRUE(game->active("PuddingBuy_inGame/prompt2"));
    EXPECT_TRUE(game->active("puddingShop_bg"));
    EXPECT_EQ(fc::Time::timeScale(), 0);
    EXPECT_EQ(badge("buy cupcake"), "4");
    // Steps five seconds with the time scale at 0; the level clock and the customer's patience
    // must not have moved.
    wait(5);
    click("prompt2/Page_2/buy cupcake");
    click("prompt2/Page_2/buy gugiya");  // not bought: the stock rises behind its hidden badge
    EXPECT_EQ(game->prefInt("cupcake_quantity"), 13);
    EXPECT_EQ(game->prefInt("gujia_quantity"), 9);
    // Two purchases at 89 leave 122 coins. The "buy gugiya" button raises the pref spelled
    // gujia_quantity, from nothing to 9.
    EXPECT_EQ(game->prefInt("Total_Cash"), 300 - 2 * 89);
    EXPECT_EQ(game->label("sec"), sec);
    EXPECT_FLOAT_EQ(customer->getComponent<CustomerCore>()->currentTym, before);
    click("PuddingBuy_inGame/close");
    EXPECT_EQ(fc::Time::timeScale(), 1);
    EXPECT_FALSE(game->active("PuddingBuy_inGame/prompt2"));
    EXPECT_FALSE(game->active("puddingShop_bg"));
}

TEST_F(DessertShop, ClosingWhileThePausePromptShowsLeavesTheGamePaused) {
    open();
    click("InGamePanel/pause_btn");
    game->step(30);
    click("InGamePanel/PuddingBtn");
    click("PuddingBuy_inGame/close");
    EXPECT_EQ(fc::Time::timeScale(), 0);
}

TEST_F(DessertShop, NoCoinMarksStayWhileTheShopIsOpenAndGoSoonAfterItCloses) {
    // Below the 90 coins a purchase needs, so both taps are refused and each puts up its own mark.
    fc::Prefs::setInt("Total_Cash", 10);
    open();
    click("InGamePanel/PuddingBtn");
    click("prompt2/Page_2/buy cake");
    click("prompt2/Page_2/buy sandwitch");
    wait(2);
    EXPECT_TRUE(noCoins("buy cake"));
    EXPECT_TRUE(noCoins("buy sandwitch"));
    click("PuddingBuy_inGame/close");
    // Brackets the moment the marks go: still set 0.3 s after closing, cleared by 0.45 s.
    wait(0.3);
    EXPECT_TRUE(noCoins("buy cake"));
    wait(0.15);
    EXPECT_FALSE(noCoins("buy cake"));
    EXPECT_FALSE(noCoins("buy sandwitch"));
}

}  // namespace
