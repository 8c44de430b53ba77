/*
 * Plays cupcake levels with taps and drags, then checks the game's static state, active panels and
 * stored progress. One test follows the level 1 tutorial panel by panel and hands the rest of the
 * level to the test player. The other plays one level for each target kind after buying
 * everything. The store-open flag doubles as the tutorial's hold on play, so its rises and falls
 * mark the tutorial's steps.
 */
#include "CupcakeLevelFixture.h"

#include "core/manager.h"
#include "menus/levelstardata_cupcake.h"

namespace {

TEST_F(CupcakeLevel, FirstPlayRunsTheTutorialToItsEndAndWinsLevelOne) {
    PrefCodec::storeBool("isTutorial_cupcake", true);
    play(1);
    CupcakePlayer player(*h);
    pastTargetCard();
    // The welcome holds play until it is dismissed.
    ASSERT_TRUE(h->active("panel_tut/tut_welcome"));
    EXPECT_TRUE(loadLevelsCupcake::isStoreOpenInGamePlay);
    h->tap("panel_tut/tut_welcome/ok");
    EXPECT_FALSE(loadLevelsCupcake::isStoreOpenInGamePlay);

    // The first customer sits and the base lights up.
    for (int i = 0; i < 1200 && !h->active("panel_tut/tut_baseTap"); ++i) h->step();
    // The loop also ends after 1200 steps, 20 seconds of play, so this assert tells a shown panel
    // from a wait that ran out.
    ASSERT_TRUE(h->active("panel_tut/tut_baseTap"));
    EXPECT_TRUE(loadLevelsCupcake::isStoreOpenInGamePlay);
    auto wants = player.waitingRequests();
    ASSERT_EQ(wants.size(), 1u);

    ASSERT_TRUE(player.build(wants[0].layers));  // the base
    EXPECT_TRUE(h->active("panel_tut/tut_baseFillTap"));
    EXPECT_FALSE(h->active("panel_tut/tut_baseTap"));
    ASSERT_TRUE(player.build(wants[0].layers));  // the fill
    EXPECT_TRUE(h->active("panel_tut/tut_serveCustomer"));
    EXPECT_TRUE(loadLevelsCupcake::isStoreOpenInGamePlay);

    player.dragOnto(player.cupcakeInProgress(), wants[0].customer.get());
    EXPECT_TRUE(h->active("panel_tut/tut_collectCoins"));
    EXPECT_FALSE(loadLevelsCupcake::isStoreOpenInGamePlay);
    // Serving releases play but does not finish the tutorial; the pref stays set until the cash
    // note is tapped below.
    EXPECT_TRUE(PrefCodec::loadBool("isTutorial_cupcake"));

    for (int i = 0; i < 120 && !fc::GameObject::findWithTag("cash"); ++i) h->step();
    fc::GameObject* note = fc::GameObject::findWithTag("cash");
    ASSERT_NE(note, nullptr);
    player.tap(note);
    EXPECT_FALSE(PrefCodec::loadBool("isTutorial_cupcake"));
    EXPECT_FALSE(h->active("panel_tut/tut_collectCoins"));
    EXPECT_TRUE(h->active("InGamePanels/pause_btn"));
    EXPECT_EQ(onCashClickCupcake::currentCashAmount, 15);  // a plain cake at upgrade level 0

    EXPECT_EQ(player.playLevel(120), CupcakePlayer::Result::Won);
    EXPECT_GE(onCashClickCupcake::currentCashAmount, 45);
    EXPECT_EQ(levelstardata_cupcake::Level_no_arrayCupcake[1], 1);
}

}  // namespace

namespace {

// The first level of each target kind, played to its end by the test player with everything bought.
class CupcakeKindWon : public CupcakeLevel, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(CupcakeKindWon, ThePlayerWinsIt) {
    const auto [levelNo, kind] = GetParam();
    buyEverything();
    play(levelNo);
    // Stops here if the level's data no longer has the expected kind, since a win would then prove
    // nothing about that kind.
    ASSERT_EQ(dataEntry_cupcake::targetType, kind);
    CupcakePlayer player(*h);
    const auto result = player.playLevel(480);
    EXPECT_EQ(result, CupcakePlayer::Result::Won)
        << "level " << levelNo << ": cash " << onCashClickCupcake::currentCashAmount << " of " << manager::levelTarget
        << ", lost " << customersCupcake::customerLost << ", served " << player.serves() << ", binned "
        << player.binned();
    // Kind 6 is not measured against levelTarget in cash; it must earn all three stars instead.
    if (kind != 6) {
        EXPECT_GE(onCashClickCupcake::currentCashAmount, manager::levelTarget);
    }
    h->advance(1.5);
    EXPECT_GE(loader().currentLevelStar, 1);
    if (kind == 6) {
        EXPECT_EQ(loader().currentLevelStar, 3);
    }
}

INSTANTIATE_TEST_SUITE_P(EachKind, CupcakeKindWon,
                         ::testing::Values(std::pair{2, 1}, std::pair{4, 2}, std::pair{9, 3}, std::pair{32, 4},
                                           std::pair{31, 5}, std::pair{6, 6}),
                         [](const auto& info) {
                             // Gives names such as Level32Kind4 for the pair {32, 4}, so a failure
                             // shows both numbers.
                             return "Level" + std::to_string(info.param.first) + "Kind" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
