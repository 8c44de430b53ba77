#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/engine/Clock.h"

using namespace fc;

// Each test runs in a process of its own, so the figure is this young process's age: positive, well under the
// test time limit, and it grows with the wall clock. A wrong field read instead gives the machine's uptime, zero
// or an address-sized number.
TEST(ProcessClock, CountsFromThisProcessStartAndMovesWithTheWallClock) {
#ifndef __linux__
    GTEST_SKIP() << "only Linux says when a process started";
#endif
    auto wallStart = std::chrono::steady_clock::now();
    double before = Clock::millisecondsSinceProcessStart();
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    double after = Clock::millisecondsSinceProcessStart();
    double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();

    EXPECT_GT(before, 0);
    EXPECT_LT(before, 120'000);
    // At least the sleep, at most the wall time around both readings, however busy the machine is.
    EXPECT_GE(after - before, 59.9);
    EXPECT_LE(after - before, wall + 0.1);
}
