#pragma once

#include <array>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "TestPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

// Plays a cupcake-shop level the way a person does, through taps and drags only: presses the target card's
// OK and the tutorial's buttons, reads each seated customer's request bubbles by the pictures they show,
// builds the cupcake layer by layer at the station, serves it (or a ready dessert from its bowl), parks a
// cupcake nobody wants any more in a saving pot or bins it, and collects the cash notes.
class CupcakePlayer {
public:
    using Result = TestPlayer::Result;

    explicit CupcakePlayer(GameHarness& game) : game_(game), hands_(game) {}

    // One request as the bubble shows it: the picture on each of the six layers ("" where none), or a dessert.
    struct Want {
        fc::Ref<fc::GameObject> customer;
        std::array<std::string, 6> layers;
        std::string dessert;
    };
    std::vector<Want> waitingRequests() const;

    // The pictures on a cupcake's six layers.
    static std::array<std::string, 6> layersOf(const fc::GameObject* cake);

    // The parts of play a test can also call on its own.
    void tapButton(const std::string& path);
    // Taps the ingredient buttons the cupcake in progress still lacks to become `layers`; false when it
    // cannot become that cake.
    bool build(const std::array<std::string, 6>& layers);
    fc::GameObject* cupcakeInProgress() const;
    void dragOnto(fc::GameObject* item, fc::GameObject* target, float lift = 0.7f);
    void tap(fc::GameObject* o) { hands_.tap(o); }
    TestPlayer& hands() { return hands_; }

    bool act();
    Result playLevel(double seconds);
    Result result() const { return hands_.result(); }

    int serves() const { return serves_; }
    int binned() const { return binned_; }
    int parked() const { return parked_; }
    int notesCollected() const { return notes_; }
    int pace = 3;

private:
    bool lookAndAct();  // act() while the level is known to run
    bool pressPrompts();
    bool collectCash();
    // Drags the cake to the first customer whose request it matches.
    bool serveIfWanted(fc::GameObject* cake, const std::vector<Want>& wants);
    bool serveParked(const std::vector<Want>& wants);
    bool serveDessert(const std::vector<Want>& wants, screen::Look& look);
    bool workStation(const std::vector<Want>& wants);

    GameHarness& game_;
    TestPlayer hands_;
    int serves_ = 0, binned_ = 0, parked_ = 0, notes_ = 0;
};
