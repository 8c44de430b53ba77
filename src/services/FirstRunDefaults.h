#pragma once

// The starting values of a fresh install, written once per launch and only where a key is missing, so
// progress is never overwritten: the coin total, the unlock and star arrays of the breakfast bar, the
// cupcake shop and the salad bar, and their upgrade levels, stocks, bought flags, timings and tutorials.
// The sea-food arrays are left to its level screen.
class FirstRunDefaults {
public:
    static void seed();
};
