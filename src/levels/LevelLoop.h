#pragma once

namespace fc {
class GameObject;
}

// What every restaurant's level loader does alike: the one-second clock, the pause prompt and reading the
// level number back from the result prompt.
class LevelLoop {
public:
    enum class Tick { Again, Stopped, TimeOut };
    // One tick of the clock: the seconds hold while play is frozen, a tick at 00 takes a minute off even
    // then, and the labels show "0"-padded figures. Again: start the next tick; TimeOut: both show "00".
    static Tick clockTick(int& mint, int& sec, bool frozen, fc::GameObject* mintLabel, fc::GameObject* secLabel);

    // The pause prompt, shown once its sound and backdrop are up; play stops 0.4 s later.
    static void showPausePrompt(fc::GameObject* windowPaused, fc::GameObject* pauseButton, fc::GameObject* blk_bg,
                                int levelNo, int target);
    // Sound and time back on, whichever button leaves the pause.
    static void resumePlay();

    // The completed prompt's replay, home and next buttons: dead until the stars are saved, so that leaving
    // at once cannot lose them.
    static void setResultButtonsLive(fc::GameObject* windowCompleted, bool live);

    // The level number the result prompt shows, or `fallback` when it shows none.
    static int levelOnResult(fc::GameObject* windowCompleted, int fallback);
};
