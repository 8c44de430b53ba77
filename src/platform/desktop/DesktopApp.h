#pragma once

#include <string>

namespace fc {

class Engine;

struct DesktopOptions {
    std::string firstScene;  // loaded before the first step; empty keeps the engine's current scene
    std::string title = "Four Counters";
    int width = 1280, height = 720;
    // When set, the window is written to this BMP file after `screenshotAfterSteps` steps and the game quits.
    // Empty takes FC_SCREENSHOT (and FC_SCREENSHOT_STEPS) from the environment.
    std::string screenshotPath;
    int screenshotAfterSteps = 60;
    // Prints "first frame after N ms" (since the process started) on stderr once the first frame is shown.
    // FC_TIME_FIRST_FRAME=1 turns it on.
    bool timeFirstFrame = false;
    // When above 0, prints on stderr the longest of the first `timeFrames` frames of each scene shown.
    // FC_TIME_FRAMES=N sets it.
    int timeFrames = 0;
};

// Runs the game in a window on the global engine (fc::Engine::get()) until the window closes or the game
// quits. Returns 0, or 3 when no window can be opened (one line on stderr says so).
int runDesktop(const DesktopOptions& options);
// Empty when a display looks usable, else why not: lets a caller give up before any start-up work.
std::string displayProblem();
// Prints the one line that says no window can be opened; returns the exit status for it (3).
int reportNoWindow(const std::string& why);
// Shows `text` in a message window of its own until the player closes it (an unattended screenshot run only
// prints it): for a game that cannot start, such as one whose data folder another game is using.
void showMessage(const std::string& title, const std::string& text);
inline int runDesktop(Engine& /*engine*/, const DesktopOptions& options = {}) { return runDesktop(options); }

}  // namespace fc
