/*
 * Runs coroutines on a component and checks on which step each wait ends and what ends the routine
 * itself. One component supplies the routines; tests start them by registered name or by passing a
 * ready Routine, then advance the engine by counted steps. With an unscaled clock a step is a
 * sixtieth of a second, so the component's wait of 0.1 s takes six. Tests set waits and flags
 * before starting the routine, as its body reads them while it runs.
 */
#include <gtest/gtest.h>

#include "engine/engine_test_support.h"

using namespace fc;

namespace {

class Ticker : public Component {
    FC_COMPONENT(Ticker)
public:
    int ticks = 0;
    std::vector<int64_t> tickFrames;
    float waitSeconds = 0.1f;
    bool selfStop = false;
    int afterStop = 0;
    void awake() override {
        // Registers a maker and not a running routine: each startRoutine("tick") calls tick()
        // again and gets a coroutine with its own wait.
        registerRoutine("tick", [this] { return tick(); });
    }
    // The loop has no exit, so the routine ends by being stopped, or when its object is hidden or
    // destroyed.
    Routine tick() {
        for (;;) {
            co_await Wait::seconds(waitSeconds);
            ++ticks;
            tickFrames.push_back(Time::frameCount());
            if (selfStop) {
                stopRoutine("tick");
                ++afterStop;  // the current step still finishes
            }
        }
    }
    // The routines that write through a pointer do so after a wait, so the test's variable must
    // outlive the steps that resume them.
    Routine once(int* out, int value) {
        *out = value;  // runs at once, up to the first wait
        co_await Wait::frame();
        *out = value * 2;
    }
    Routine realtimeWait(int* out) {
        co_await Wait::realtime(0.5);
        *out = 1;
    }
    Routine zeroWait(int64_t* frame) {
        co_await Wait::seconds(0);
        *frame = Time::frameCount();
    }
};
FC_REGISTER_COMPONENT(Ticker)

}  // namespace

TEST(Routines, TenthOfASecondIsExactlySixStepsEveryTime) {
    BareEngine e;
    auto* t = GameObject::create("t")->addComponent<Ticker>();
    t->startRoutine("tick");
    e.step(600);
    ASSERT_EQ(t->ticks, 100);
    // The frame numbers must be 6, 12, up to 600. Checking each one and not just the total shows
    // that rounding of 0.1, which has no exact binary form, never makes a wait one step longer or
    // shorter.
    for (size_t i = 0; i < t->tickFrames.size(); ++i) EXPECT_EQ(t->tickFrames[i], int64_t(6 * (i + 1))) << i;
}

TEST(Routines, StartingANameTwiceRunsTwiceAndStopByNameStopsBoth) {
    BareEngine e;
    auto* t = GameObject::create("t")->addComponent<Ticker>();
    t->startRoutine("tick");
    t->startRoutine("tick");
    EXPECT_EQ(t->runningRoutines("tick"), 2);
    e.step(6);
    EXPECT_EQ(t->ticks, 2);
    t->stopRoutine("tick");
    EXPECT_EQ(t->runningRoutines("tick"), 0);
    e.step(60);
    EXPECT_EQ(t->ticks, 2);
}

TEST(Routines, StoppingItselfFinishesTheCurrentStepOnly) {
    BareEngine e;
    auto* t = GameObject::create("t")->addComponent<Ticker>();
    t->selfStop = true;
    t->startRoutine("tick");
    // Thirty steps would be time for five ticks; the stop inside the first leaves one, and the
    // line after the stop still runs.
    e.step(30);
    EXPECT_EQ(t->ticks, 1);
    EXPECT_EQ(t->afterStop, 1);
    EXPECT_EQ(t->runningRoutines("tick"), 0);
}

TEST(Routines, ArgumentsAndImmediateStartAndFrameWait) {
    BareEngine e;
    auto* t = GameObject::create("t")->addComponent<Ticker>();
    int v = 0;
    t->startRoutine("once", t->once(&v, 21));
    EXPECT_EQ(v, 21);
    e.step();
    EXPECT_EQ(v, 42);
}

TEST(Routines, ZeroWaitResumesOnTheNextStep) {
    BareEngine e;
    auto* t = GameObject::create("t")->addComponent<Ticker>();
    e.step(3);
    int64_t frame = -1;
    t->startRoutine("z", t->zeroWait(&frame));
    // Still unset: a wait of zero gives way once and does not continue inside startRoutine. Three
    // steps have passed, so it resumes on frame 4.
    EXPECT_EQ(frame, -1);
    e.step();
    EXPECT_EQ(frame, 4);
}

TEST(Routines, TimeScaleZeroHoldsScaledWaitsButNotRealtime) {
    BareEngine e;
    auto* t = GameObject::create("t")->addComponent<Ticker>();
    t->startRoutine("tick");
    int real = 0;
    t->startRoutine("r", t->realtimeWait(&real));
    Time::setTimeScale(0);
    e.step(120);
    EXPECT_EQ(t->ticks, 0);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    Time::setTimeScale(1);
    // The held wait did not use up any of its time during the 120 steps, so it needs its full six
    // now.
    e.step(6);
    EXPECT_EQ(t->ticks, 1);
}

TEST(Routines, HalfTimeScaleDoublesTheSteps) {
    BareEngine e;
    auto* t = GameObject::create("t")->addComponent<Ticker>();
    Time::setTimeScale(0.5f);
    t->startRoutine("tick");
    e.step(12);
    EXPECT_EQ(t->ticks, 1);
}

TEST(Routines, EndWhenTheObjectIsHiddenOrDestroyed) {
    BareEngine e;
    auto* a = GameObject::create("a");
    auto* t = a->addComponent<Ticker>();
    t->startRoutine("tick");
    // Hiding ends the routine at once, before any step. Twelve steps after showing the object
    // again would give two ticks if it had lived on.
    a->setActive(false);
    EXPECT_EQ(t->runningRoutines("tick"), 0);
    a->setActive(true);
    e.step(12);
    EXPECT_EQ(t->ticks, 0);  // hiding ended it for good

    auto* parent = GameObject::create("p");
    auto* child = GameObject::create("c", parent);
    auto* t2 = child->addComponent<Ticker>();
    t2->startRoutine("tick");
    GameObject::destroy(parent);
    e.step();
    // Zero also means that destroying the parent took the child's waiting routine out of the
    // scheduler, not just the child.
    EXPECT_EQ(e.engine->scheduler().waitingCount(), 0u);
}

TEST(Routines, StartOnAHiddenObjectIsRefused) {
    BareEngine e;
    auto* a = GameObject::create("a");
    auto* t = a->addComponent<Ticker>();
    a->setActive(false);
    t->startRoutine("tick");
    EXPECT_EQ(t->runningRoutines("tick"), 0);
}

TEST(Routines, ASurvivingObjectKeepsItsRoutinesAcrossALoadAndTheSceneLosesItsOwn) {
    BareEngine e("engine_a");
    auto* keeper = GameObject::create("keeper");
    GameObject::dontDestroyOnLoad(keeper);
    auto* kept = keeper->addComponent<Ticker>();
    kept->startRoutine("tick");
    auto* local = GameObject::create("local")->addComponent<Ticker>();
    local->startRoutine("tick");
    e.step(3);
    // The load is carried out by the step that follows, so frames run 3 + 1 + 8 = 12 and the
    // keeper ticks on 6 and 12. One waiting routine after the load is the keeper's.
    SceneManager::loadScene("engine_b");
    e.step();
    ASSERT_EQ(GameObject::findAny("local"), nullptr);
    EXPECT_EQ(e.engine->scheduler().waitingCount(), 1u) << "the unloaded scene's routine frame is gone";
    e.step(8);
    EXPECT_EQ(kept->ticks, 2);
    EXPECT_EQ(kept->tickFrames, (std::vector<int64_t>{6, 12})) << "the load does not shift its waits";
}
