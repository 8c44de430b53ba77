/*
 * Checks the small menu effects frame by frame: the two button pulses, the health bar and the
 * ship's smoke. Each case builds bare objects, adds the component and takes one step so that it
 * starts, then triggers it and compares scale, position or colour after a known time. The smoke
 * cases go through ship2_smokeGenerate, which creates the puffs as children of the ship and keeps
 * them in smoke2 and smoke3.
 */
#include <gtest/gtest.h>

#include "menus/HealthScript.h"
#include "menus/btn_anim.h"
#include "menus/scale_in.h"
#include "menus/ship2_smoke.h"
#include "menus/ship2_smokeGenerate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "support/GameHarness.h"

namespace {

class UiEffects : public ::testing::Test {
protected:
    fc::GameObject* object(const char* name) { return fc::GameObject::create(name); }
    float scaleX(fc::GameObject* o) { return o->localScale().x; }
    GameHarness h;
};

TEST_F(UiEffects, ThePressPulseShrinksAndComesBackToTheScaleItStartedWith) {
    fc::GameObject* b = object("button");
    // A start scale other than 1 tells "back to the start" from "back to 1".
    b->setLocalScale({2, 2, 1});
    auto* pulse = b->addComponent<btn_anim>();
    h.step();
    pulse->onPointerDown();
    EXPECT_EQ(scaleX(b), 2);  // from the next frame
    h.step();
    // The pulse sets absolute scales: 0.9, not 0.9 times the start scale of 2. It passes 0.95
    // after 0.05 s and jumps back to 2 after 0.1 s.
    EXPECT_FLOAT_EQ(scaleX(b), 0.9f);
    h.advance(0.05);
    EXPECT_FLOAT_EQ(scaleX(b), 0.95f);
    h.advance(0.05);
    EXPECT_EQ(b->localScale(), (fc::Vec3{2, 2, 1}));

    // Down and up of one tap: two pulses, and still the start scale at the end.
    pulse->onPointerDown();
    // Two frames in, the first pulse is still running. If the second took the scale of that moment
    // as its start, the button would end up shrunken instead of at 2.
    h.step(2);
    pulse->onPointerUp();
    h.advance(0.2);
    EXPECT_EQ(b->localScale(), (fc::Vec3{2, 2, 1}));
}

TEST_F(UiEffects, TheClickPulseEndsOnThePlainScale) {
    fc::GameObject* b = object("button");
    // Unlike btn_anim, this pulse doesn't return to where it began: from 1.5 it ends on 1.
    b->setLocalScale({1.5f, 1.5f, 1});
    auto* pulse = b->addComponent<scale_in>();
    h.step();
    pulse->OnBtnClick();
    h.step();
    EXPECT_EQ(b->localScale(), (fc::Vec3{1.03f, 1.04f, 1}));
    h.advance(0.1);
    EXPECT_EQ(b->localScale(), (fc::Vec3{1, 1, 1}));
}

TEST_F(UiEffects, TheHealthBarStandsAsTallAsTheHealthLeft) {
    fc::GameObject* bar = object("bar");
    fc::GameObject* fill = fc::GameObject::create("fill", bar);
    auto* health = bar->addComponent<HealthScript>();
    h.step();
    EXPECT_EQ(fill->localScale().y, 1);
    // Full health gave a height of 1, and 50 gives 50 / 100 = 0.5.
    health->health = 50;
    h.step();
    EXPECT_FLOAT_EQ(fill->localScale().y, 0.5f);
    health->health = 0;  // the last height stays
    h.step();
    EXPECT_FLOAT_EQ(fill->localScale().y, 0.5f);
}

TEST_F(UiEffects, TwoSmokeTrailsOfEightPuffsEachAndNoMore) {
    fc::GameObject* ship = object("ship");
    auto* smoke = ship->addComponent<ship2_smokeGenerate>();
    smoke->ship2_smoke = "decor/smoke_puff";
    smoke->ship2_smoke1 = "decor/smoke_puff2";
    h.step();
    // One puff per trail appears at the start. Seven more each within 1.75 s make 2 * 8 = 16, and
    // two further seconds must add none.
    EXPECT_EQ(ship->childCount(), 2);
    h.advance(1.75);
    EXPECT_EQ(ship->childCount(), 16);
    for (const auto& puff : smoke->smoke2) EXPECT_EQ(puff->name(), "smoke_puff");
    for (const auto& puff : smoke->smoke3) EXPECT_EQ(puff->name(), "smoke_puff2");
    h.advance(2);
    EXPECT_EQ(ship->childCount(), 16);
}

TEST_F(UiEffects, APuffBlinksOnceThreeSecondsAfterItAppears) {
    fc::GameObject* ship = object("ship");
    auto* smoke = ship->addComponent<ship2_smokeGenerate>();
    smoke->ship2_smoke = "decor/smoke_puff";
    smoke->ship2_smoke1 = "decor/smoke_puff2";
    h.step();
    fc::GameObject* first = smoke->smoke2[0].get();
    auto* puff = first->getComponent<ship2_smoke>();
    // The wait for the blink begins as soon as the puff appears, so one routine is already
    // running.
    EXPECT_EQ(puff->runningRoutines("generate_smoke"), 1);
    h.advance(3.1);
    EXPECT_TRUE(first->activeSelf());
    // The blink stopped the wait that showing the puff again had started.
    EXPECT_EQ(puff->runningRoutines("generate_smoke"), 0);
}

TEST_F(UiEffects, APuffRisesSwellsAndFadesOverEachCycleAndTheBlinkStartsItOver) {
    fc::GameObject* ship = object("ship");
    auto* smoke = ship->addComponent<ship2_smokeGenerate>();
    smoke->ship2_smoke = "decor/smoke_puff";
    smoke->ship2_smoke1 = "decor/smoke_puff2";
    h.step();
    fc::GameObject* puff = smoke->smoke2[0].get();
    auto* look = puff->getComponent<fc::Image>();
    ASSERT_NE(look, nullptr);  // drawn with the menu, not behind it
    EXPECT_FALSE(look->raycastTarget);
    h.step();
    // Taken as the base for all later offsets, as is the opacity, so the checks don't depend on
    // where the puff is placed or how opaque its template is.
    const fc::Vec3 home = puff->localPosition();
    const float opaque = look->color.a;

    h.advance(ship2_smoke::kCycle / 2);
    // Half a cycle gives half the rise, half the swell and half the opacity; the 0.03 leaves room
    // for the frames by which the clock is off. The sideways drift is checked for direction only.
    EXPECT_NEAR(puff->localPosition().y - home.y, ship2_smoke::kRise / 2, 0.03);
    EXPECT_GT(puff->localPosition().x, home.x);
    EXPECT_NEAR(puff->localScale().x, 1 + ship2_smoke::kSwell / 2, 0.03);
    EXPECT_NEAR(look->color.a, opaque / 2, 0.03);

    // Round again: near where it began, small and opaque; and the blink at 3 s starts it from the bottom.
    h.advance(ship2_smoke::kCycle / 2 + 0.05);
    EXPECT_LT(puff->localPosition().y - home.y, 0.05);
    EXPECT_GT(look->color.a, opaque * 0.9f);
    h.advance(1.1);  // just past 3 s: without the restart it would be half way up again
    EXPECT_LT(puff->localPosition().y - home.y, ship2_smoke::kRise * 0.2f);
}

TEST_F(UiEffects, AMissingSmokeTemplateCostsTheSmokeOnly) {
    fc::GameObject* ship = object("ship");
    auto* smoke = ship->addComponent<ship2_smokeGenerate>();
    // Only the first trail's template is missing. The second must still reach its eight puffs, for
    // which 2 s is enough, and the failure must show in the log.
    smoke->ship2_smoke = "decor/no_such_puff";
    smoke->ship2_smoke1 = "decor/smoke_puff2";
    h.step();
    h.advance(2);
    EXPECT_EQ(ship->childCount(), 8);
    EXPECT_TRUE(h.logged("smoke:"));
}

}  // namespace
