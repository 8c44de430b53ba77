/*
 * Holds the stateless steps of a level's clock, pause prompt and result prompt. The caller owns
 * the minute and second counters and passes them by reference, and clockTick's result tells it
 * whether to schedule another tick. Showing the pause prompt only mutes the sound; the caller sets
 * the time scale to 0 itself, and resumePlay undoes both.
 */
#include "LevelLoop.h"

#include <charconv>
#include <string>

#include "core/ObjectHelpers.h"
#include "platform/engine/Audio.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace {
void setText(fc::GameObject* o, const std::string& text) {
    if (auto* l = o ? o->getComponent<fc::Label>() : nullptr) l->text = text;
}
std::string twoDigits(int n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }
fc::GameObject* childOf(fc::GameObject* o, const char* path) { return o ? o->child(path) : nullptr; }
}  // namespace

// From 1:00 a tick gives 0:59. From 0:00 it leaves mint at -1 and sec at 59 and returns TimeOut,
// so 00:00 stays on show for one tick before time is out.
LevelLoop::Tick LevelLoop::clockTick(int& mint, int& sec, bool frozen, fc::GameObject* mintLabel,
                                     fc::GameObject* secLabel) {
    Tick t = Tick::Stopped;
    if (sec >= 1) {
        if (!frozen) --sec;
        setText(secLabel, twoDigits(sec));
        t = Tick::Again;
    } else if (sec == 0) {
        // A tick at 00 still takes a minute off, even while play is frozen.
        sec = 59;
        // The old value decides: only a minute that was there to borrow keeps the clock running.
        // Otherwise mint is now -1, which the test below turns into TimeOut.
        const int before = mint--;
        if (before > 0) {
            setText(mintLabel, "0" + std::to_string(mint));
            setText(secLabel, "59");
            t = Tick::Again;
        }
    }
    if (mint == -1) {
        setText(mintLabel, "00");
        setText(secLabel, "00");
        return Tick::TimeOut;
    }
    return t;
}

void LevelLoop::showPausePrompt(fc::GameObject* windowPaused, fc::GameObject* pauseButton, fc::GameObject* blk_bg,
                                int levelNo, int target) {
    fc::setActive(pauseButton, false);
    fc::setActive(blk_bg, true);
    setText(childOf(windowPaused, "prompt/level_no"), "Level " + std::to_string(levelNo));
    setText(childOf(windowPaused, "prompt/TargetValue"), std::to_string(target));
    fc::setActive(windowPaused, true);
    fc::Audio::setListenerVolume(0);
}

void LevelLoop::resumePlay() {
    fc::Audio::setListenerVolume(1);
    fc::Time::setTimeScale(1);
}

int LevelLoop::levelOnResult(fc::GameObject* windowCompleted, int fallback) {
    fc::GameObject* o = childOf(windowCompleted, "prompt/level_no");
    auto* l = o ? o->getComponent<fc::Label>() : nullptr;
    const std::string text = l ? l->text : std::string();
    int n = 0;
    // The whole text must be a number: "7" gives 7, while "Level 7", an empty text or a missing
    // label gives the fallback.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size()) return fallback;
    return n;
}

void LevelLoop::setResultButtonsLive(fc::GameObject* windowCompleted, bool live) {
    if (!windowCompleted) return;
    for (const char* path : {"prompt/replay", "prompt/home", "prompt/next"}) {
        fc::GameObject* b = windowCompleted->child(path);
        if (!b) continue;
        // The button and its collider are switched together, so both agree on whether the prompt
        // takes a press.
        if (auto* button = b->getComponent<fc::Button>()) button->interactable = live;
        setColliderOn(b, live);
    }
}
