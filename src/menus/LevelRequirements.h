#pragma once

// The item each restaurant's listed levels need before they may be played, as the level screens and the
// play scenes' next-level buttons test it. Levels not listed need nothing. Modes: 1 breakfast bar,
// 2 cupcake shop, 3 salad bar, 4 sea-food restaurant. The cupcake shop's play scene keeps its own table:
// its next button lets level 21 start with one topping bought, the level screen asks for two.
class LevelRequirements {
public:
    // Whether the level has a row at all.
    static bool listed(int mode, int levelNo);
    // True for an unlisted level; a missing preference fails its test (reads false or 0).
    static bool met(int mode, int levelNo);
};
