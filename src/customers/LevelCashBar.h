#pragma once

#include "platform/engine/Ref.h"

namespace fc {
class GameObject;
}

// The level cash bar "BarFill": a filled image with the sections "yellow_bar" and "green_bar" and three
// groups of star marks, the group and its thresholds chosen by the level number.
class LevelCashBar {
public:
    struct Marks {
        const char* paths[3];  // under "BarFill"
        float thresholds[3];
    };
    static Marks marksForLevel(int level);

    // A HUD object by name. The HUD may be hidden behind the level's intro, so hidden ones count too.
    static fc::GameObject* hudObject(const char* name);
    static fc::Ref<fc::GameObject> hudRef(const char* name);

    static float fill(fc::GameObject* image);
    // Fill amounts stay within 0 to 1 however far the level cash passes the bar's maximum.
    static void setFill(fc::GameObject* image, float value);
    static float share(int levelCash);  // level cash / manager.levelMaximumMoney

    // After a note's climb: shows the marks the bar has reached (never hides one) and sets the sections.
    static void showReachedMarks(fc::GameObject* bar, int level, float goal);
    // At once, to `value`: marks the bar no longer reaches are hidden again.
    static void redraw(fc::GameObject* bar, int level, float value);
};
