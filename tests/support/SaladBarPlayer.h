#pragma once

#include <set>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "TestPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

// Plays a salad-bar level the way a person does, through taps and drags only: bakes rotis and lays plates for
// the rotis that are ordered, fills them, fries, pours tea and hot tea, drags each dish, cup and candy onto the
// customer waiting for it, throws burnt rotis away and collects the cash notes. It reads only what the screen
// shows (names, tags, pictures, shown objects and whether something answers taps); it never calls into the game.
class SaladBarPlayer {
public:
    using Result = TestPlayer::Result;

    explicit SaladBarPlayer(GameHarness& game) : game_(game), hands_(game) {}

    struct Want {
        fc::Ref<fc::GameObject> customer;
        std::string dish;  // the waiting entry's name, "roti+salad"
    };
    // The waiting entries of every seated customer whose order is shown, lowest patience first.
    std::vector<Want> waitingEntries() const;

    // One look at the counter and at most one action. False when there was nothing to do.
    bool act();
    // Acts until the level is decided and its result prompt shows, or `seconds` of game time have passed.
    Result playLevel(double seconds);
    Result result() const { return hands_.result(); }

    // Touches at an object's place; drags an item so that it rests on `target` when let go.
    void tap(fc::GameObject* o) { hands_.tap(o); }
    void dragOnto(fc::GameObject* item, fc::GameObject* target);

    int serves() const { return serves_; }
    int notesCollected() const { return hands_.notesCollected(); }
    int rotisThrownAway() const { return burnt_; }
    const std::vector<std::string>& actions() const { return actions_; }
    const std::set<std::string>& dishesOrdered() const { return ordered_; }
    const std::set<std::string>& dishesServed() const { return served_; }
    int pace = 3;

private:
    bool lookAndAct();  // act() while the level is known to run
    bool serveReady(const std::vector<Want>& wants, screen::Look& look);
    bool throwBurnt(screen::Look& look);
    bool makeRotis(const std::vector<Want>& wants, screen::Look& look);
    bool makeFries(const std::vector<Want>& wants, screen::Look& look);
    bool makeDrinks(const std::vector<Want>& wants, screen::Look& look);
    void note(const std::string& what) { actions_.push_back(what); }

    GameHarness& game_;
    TestPlayer hands_;
    int serves_ = 0, burnt_ = 0;
    std::vector<std::string> actions_;
    std::set<std::string> ordered_, served_;
};
