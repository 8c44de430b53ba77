#pragma once

#include "platform/engine/Fields.h"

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

    // The pause and result prompts' buttons, named alike in every play scene.
    template <class Loader>
    static void describePromptButtons(fc::Fields& f, Loader* l) {
        f.method("pause_btn", [l] { l->pause_btn(); });
        f.method("resume_btn", [l] { l->resume_btn(); });
        f.method("reloadBtn", [l] { l->reloadBtn(); });
        f.method("nextBtn", [l] { l->nextBtn(); });
        f.method("homeBtn", [l] { l->homeBtn(); });
        f.method("home_btn_prompt", [l] { l->home_btn_prompt(); });
        f.method("store_btn", [l] { l->store_btn(); });
        f.method("chkLevel", [l] { l->chkLevel(); });
    }

    // The level number the result prompt shows, or `fallback` when it shows none.
    static int levelOnResult(fc::GameObject* windowCompleted, int fallback);
};
