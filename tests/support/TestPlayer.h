#pragma once

#include "BreakfastPurchases.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace screen {
class Look;
}

// Plays a breakfast-bar level the way a person does, through taps and drags only: looks at each seated
// customer's waiting order entries, makes each item at its station, drags it onto the customer, throws
// burnt toast and spoilt drinks away and collects the cash notes. It reads only what the screen shows
// (tags, pictures, shown hints and whether a station answers taps); it never calls into the game.
class TestPlayer {
public:
    enum class Result { Running, Won, Failed };

    explicit TestPlayer(GameHarness& game) : game_(game) {}

    // Touches at an object's place on the screen.
    void tap(fc::GameObject* o);
    // Presses on `item`, drags it so that it ends (lifted as the game lifts dragged items) over the world
    // point, and lets go there.
    void dragTo(fc::GameObject* item, const fc::Vec3& world) { dragAlong(item, {world}); }
    // The same through each of the points in turn; the item ends over the last one.
    void dragAlong(fc::GameObject* item, const std::vector<fc::Vec3>& world);
    // Where the finger must be for `item` to come to rest on `target` (dragged items ride above the finger).
    static fc::Vec3 fingerFor(fc::GameObject* item, fc::GameObject* target);
    // Drags an item so that it rests on the customer (or the dustbin) when let go.
    void dragOnto(fc::GameObject* item, fc::GameObject* target);

    struct Want {
        fc::Ref<fc::GameObject> customer;
        std::string tag;  // the waiting entry's tag, "order+toast+jam"
    };
    // The waiting entries of every seated customer whose order is shown, lowest patience first.
    std::vector<Want> waitingEntries() const;

    // Taps the first cash note that answers a touch. False when none lies on the counter.
    bool collectCash();

    // One look at the counter and at most one action. False when there was nothing to do.
    bool act();
    // Acts until the level is decided and its result prompt shows, or `seconds` of game time have passed.
    Result playLevel(double seconds);
    // The same with another player's look at the counter, `frames` steps apart while it finds nothing to do.
    // The look is taken only while the level runs (just checked), so it need not check that again.
    Result playUntilDecided(double seconds, int frames, const std::function<bool()>& look);
    Result result() const;

    // What the player did, for the tests' messages.
    int serves() const { return serves_; }
    int binned() const { return binned_; }
    int notesCollected() const { return notes_; }
    const std::vector<std::string>& actions() const { return actions_; }
    // Every dish seen ordered, and every dish carried to a customer.
    const std::set<std::string>& dishesOrdered() const { return ordered_; }
    const std::set<std::string>& dishesServed() const { return servedDishes_; }
    // Frames between two looks at the counter.
    int pace = 3;

private:
    bool lookAndAct();  // act() while the level is known to run
    bool serveReady(const std::vector<Want>& wants, screen::Look& look);
    bool throwAway(screen::Look& look);
    bool makeToast(const std::vector<Want>& wants, screen::Look& look);
    bool makeDrinks(const std::vector<Want>& wants, screen::Look& look);
    bool followHints(screen::Look& look);
    void note(const std::string& what) { actions_.push_back(what); }

    GameHarness& game_;
    int serves_ = 0, binned_ = 0, notes_ = 0;
    std::vector<std::string> actions_;
    std::set<std::string> ordered_, servedDishes_;
    // A ready toaster that did not answer its last tap (the burn lesson holds ready toast).
    fc::Ref<fc::GameObject> heldToaster_;
};
