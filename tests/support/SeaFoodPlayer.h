#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "TestPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

// Plays a sea-food restaurant level the way a person does, through taps and drags only: boils sea food and
// moves it onto plates, drags toppings onto them, bakes and tops pizzas, pours juices, carries candies, throws
// burnt food away and collects the cash notes. It reads only what the screen shows (names, tags, pictures and
// whether an object answers taps); it never calls into the game.
class SeaFoodPlayer {
public:
    enum class Result { Running, Won, Failed };

    explicit SeaFoodPlayer(GameHarness& game) : game_(game), hands_(game) {}

    struct Want {
        fc::Ref<fc::GameObject> customer;
        std::string dish;  // the waiting entry's name, "food2+topping3"
    };
    // The waiting entries of every seated customer whose order is shown, lowest patience first.
    std::vector<Want> waitingEntries() const;

    // One look at the counter and at most one action. False when there was nothing to do.
    bool act();
    Result playLevel(double seconds);
    Result result() const;

    void tap(fc::GameObject* o) { hands_.tap(o); }
    // Drags an item so that it rests on the target when let go.
    void dragOnto(fc::GameObject* item, fc::GameObject* target);
    // The dish a plate carries, as its press would name it.
    static std::string plateDish(const fc::GameObject* plate);

    int serves() const { return serves_; }
    int binned() const { return binned_; }
    const std::vector<std::string>& actions() const { return actions_; }
    const std::set<std::string>& dishesOrdered() const { return ordered_; }
    const std::set<std::string>& dishesServed() const { return served_; }
    int pace = 3;

private:
    bool lookAndAct();  // act() while the level is known to run
    bool collectCash();
    bool serveReady(const std::vector<Want>& wants, screen::Look& look);
    bool throwAway(const std::vector<Want>& wants, screen::Look& look);
    bool cookSeaFood(const std::vector<Want>& wants, screen::Look& look);
    bool bakePizza(const std::vector<Want>& wants, screen::Look& look);
    bool pourJuice(const std::vector<Want>& wants, screen::Look& look);
    void note(const std::string& what) { actions_.push_back(what); }

    GameHarness& game_;
    TestPlayer hands_;
    int serves_ = 0, binned_ = 0;
    std::vector<std::string> actions_;
    std::set<std::string> ordered_, served_;
};
