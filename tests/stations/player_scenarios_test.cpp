/*
 * Lets the test player run the counter by itself and checks the outcome in prefs, cash and its log
 * of actions. One call to act() performs at most one deed and returns whether it found any; when
 * it did not, the tests step the game on by the player's pace. The Played fixture wraps that loop
 * and turns the log into text for failure messages.
 */
#include "BreakfastBarFixture.h"
#include "customers/CustomerCore.h"
#include "customers/onCashClick.h"
#include "platform/engine/Time.h"

namespace {

// Scenarios played by the test player: what a person sees happen at the counter.
class Played : public BreakfastBar {
protected:
    std::string log() const {
        std::string s;
        for (auto& a : player->actions()) s += a + "\n";
        return s;
    }
    // Plays for a while, a look at the counter every few frames.
    void play(double seconds) {
        // The number of looks is the steps in that time divided by the pace. A look that leads to
        // an action takes no idle step of its own.
        for (int i = 0, n = fc::Session::stepsFor(seconds) / player->pace; i < n; ++i)
            if (!player->act()) game->step(player->pace);
    }
};

TEST_F(Played, ABurntToastIsThrownAwayForItsCharge) {
    open(3);
    onCashClick::currentCashAmount = 30;
    tap("bread_Generator");  // a slice nobody will take off in time
    ASSERT_TRUE(waitUntil([&] { return picture(obj("toaster1")) == "toaster_burnt"; }, 20));
    int before = game->prefInt("dustbin_charges");
    // Ends when something has been binned or when the player finds nothing to do; the assertion
    // after it tells the two apart.
    while (player->binned() == 0 && player->act()) {
    }
    ASSERT_EQ(player->binned(), 1) << log();
    wait(1);
    EXPECT_EQ(game->prefInt("dustbin_charges") - before, 5);
    EXPECT_EQ(obj("toaster1")->tag(), "empty");
}

TEST_F(Played, ATeaThatSpoilsIsThrownAway) {
    open(3);
    onCashClick::currentCashAmount = 30;
    fc::Prefs::setInt("tea_timer", 1);
    fc::Prefs::setInt("tea_destroyTimer", 2);
    tap("tea_place1");
    fc::GameObject* tea = obj("tea_place1/tea");
    ASSERT_TRUE(waitUntil([&] { return tea->tag() == "waste"; }, 10));
    // A single turn must be enough: the spoilt tea has to be what the player deals with first.
    player->act();
    ASSERT_EQ(player->binned(), 1) << log();
    wait(0.7);
    EXPECT_EQ(game->prefInt("dustbin_charges"), 5);
    EXPECT_EQ(onCashClick::currentCashAmount, 25);
    tap("tea_place1");  // the machine is free again
    EXPECT_NE(obj("tea_place1")->child("tea"), nullptr);
}

TEST_F(Played, DessertsAreServedFromStockAndTheStockFalls) {
    // Puts four portions of each of the five desserts in stock, the 5 * 4 that the final sum
    // starts from.
    buyEverythingInBreakfastBar(0, 4);
    open(12);  // its customers order cupcakes, gujias and cakes
    const char* stocks[] = {"gujia_quantity", "cupcake_quantity", "cake_quantity", "corn_quantity",
                            "sandwich_quantity"};
    int servedDesserts = 0;
    const char* dessertTags[] = {"order+pudding", "order+cake", "order+cookie", "order+fish1", "order+fish2"};
    for (int i = 0; i < 2000 && servedDesserts < 3; ++i) {
        if (!player->act()) game->step(player->pace);
        // Counted from zero each turn, because actions() holds the whole log and adding to the old
        // count would count earlier serves again. The space after the tag makes the prefix match
        // the full tag only.
        servedDesserts = 0;
        for (auto& a : player->actions())
            for (const char* t : dessertTags)
                if (a.rfind(std::string("serve ") + t + " ", 0) == 0) ++servedDesserts;
    }
    ASSERT_GE(servedDesserts, 3) << log();
    int left = 0;
    for (const char* s : stocks) left += game->prefInt(s);
    // Portions gone from stock must equal the serves in the log, so a serve that takes none or two
    // fails.
    EXPECT_EQ(5 * 4 - left, servedDesserts);
}

TEST_F(Played, TheInPlayDessertShopBuysWhilePlayStandsStillAndPlayGoesOnAfterwards) {
    buyEverythingInBreakfastBar(0, 0);
    fc::Prefs::setInt("Total_Cash", 400);
    open(12);
    // Gets the level going, so the clock and the patience compared below are values from the
    // middle of play.
    play(12);
    fc::GameObject* customer = seatedCustomer();
    ASSERT_NE(customer, nullptr);
    float patienceBefore = customer->getComponent<CustomerCore>()->currentTym;
    std::string sec = game->label("sec");
    tap("InGamePanel/PuddingBtn");
    ASSERT_EQ(fc::Time::timeScale(), 0);
    wait(3);
    tap("prompt2/Page_2/buy cupcake");
    tap("prompt2/Page_2/buy gugiya");
    tap("prompt2/Page_2/buy cake");
    EXPECT_EQ(game->label("sec"), sec);
    EXPECT_FLOAT_EQ(customer->getComponent<CustomerCore>()->currentTym, patienceBefore);
    // Three purchases at 89 leave 133 of the 400 coins.
    EXPECT_EQ(game->prefInt("Total_Cash"), 400 - 3 * 89);
    EXPECT_EQ(game->label("buy cupcake/Badge/BadgeLabel"), "9");
    tap("PuddingBuy_inGame/close");
    EXPECT_EQ(fc::Time::timeScale(), 1);
    game->step();
    // The bowls lay the bought desserts out at once, and the player serves from them.
    EXPECT_NE(fc::GameObject::find("cupcake"), nullptr);
    EXPECT_EQ(player->playLevel(300), TestPlayer::Result::Won) << log();
    // The shop added 3 * 9 = 27 portions to an empty stock, so a smaller sum proves that at least
    // one was served.
    EXPECT_LT(game->prefInt("cupcake_quantity") + game->prefInt("gujia_quantity") + game->prefInt("cake_quantity"), 27);
}

}  // namespace
