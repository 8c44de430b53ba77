#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "GameHarness.h"
#include "core/manager.h"

// What one level played to its end came to, with the level's own figures for the failure message.
struct LevelOutcome {
    std::string restaurant;
    int level = 0;
    bool won = false;
    int stars = 0;
    int cash = 0;
    // The level's figures as its table set them when the scene opened.
    int target = 0, seconds = 0, customers = 0, mostCash = 0;  // mostCash: 0 where the table sets no ceiling

    // Takes the level's figures; call right after the play scene opened.
    void readFigures() {
        target = manager::levelTarget;
        seconds = manager::levelTimeMint * 60 + manager::levelTimeSec;
        customers = manager::totalCustomers;
        mostCash = manager::levelMaximumMoney;
    }

    // The stars the result kept, as the game reported them ("level 7 stars 2"); 0 when none were given.
    void readStars(const GameHarness& game) {
        const std::string prefix = "level " + std::to_string(level) + " stars ";
        for (const std::string& t : game.traces())
            if (t.rfind(prefix, 0) == 0) stars = std::stoi(t.substr(prefix.size()));
    }

    std::string figures() const {
        return restaurant + " level " + std::to_string(level) + ": cash " + std::to_string(cash) + " of target " +
               std::to_string(target) + " in " + std::to_string(seconds) + " s, " + std::to_string(customers) +
               " customers" + (mostCash > 0 ? ", at most " + std::to_string(mostCash) + " to earn" : "");
    }

    // One line per level in the test's output and a property in its XML report.
    void record() const {
        std::printf("%s -> %s, %d stars\n", figures().c_str(), won ? "won" : "NOT won", stars);
        ::testing::Test::RecordProperty("stars", stars);
    }
};

// Levels that cannot be won with everything bought, with the reason; they are still played, and one that
// turns out won fails so that it leaves this list.
using KnownUnwinnable = std::map<int, std::string>;

inline void expectWonUnlessKnown(const LevelOutcome& o, const KnownUnwinnable& known, const std::string& story) {
    o.record();
    if (auto it = known.find(o.level); it != known.end()) {
        EXPECT_FALSE(o.won) << o.figures() << " is now won: take it off the unwinnable list";
        if (!o.won) GTEST_SKIP() << "cannot be won with everything bought: " << it->second;
        return;
    }
    EXPECT_TRUE(o.won) << o.figures() << "\n" << story;
    EXPECT_GE(o.stars, 1) << o.figures();
}
