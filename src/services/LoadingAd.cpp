/*
 * Restarts a timed fill on each enable: one routine adds up frame time, writes the share to bar
 * and label, then deactivates the object.
 */
#include "LoadingAd.h"

#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

FC_REGISTER_COMPONENT(LoadingAd)

void LoadingAd::describe(fc::Fields& f) {
    f.field("loading", loading);
    f.field("PERCENTAGE", PERCENTAGE);
}

void LoadingAd::onEnable() {
    startTime = 15;
    Start1();
}

void LoadingAd::Start1() {
    // Stopping first keeps a second call from leaving two routines writing the same bar.
    stopRoutine("loadAd");
    startRoutine("loadAd", loadAd());
}

void LoadingAd::onDisable() { stopRoutine("loadAd"); }
void LoadingAd::onDestroy() { stopRoutine("loadAd"); }

fc::Routine LoadingAd::loadAd() {
    float elapsed = 0;
    while (true) {
        if (elapsed >= startTime) {
            gameObject()->setActive(false);
            co_return;
        }
        elapsed += fc::Time::deltaTime();
        // With 7.5 of 15 seconds elapsed this gives 50, so the bar is at 0.5 and the label reads
        // "50%".
        const float percent = elapsed * 100 / startTime;
        if (auto* bar = loading.get()) bar->fillAmount = percent / 100;
        if (auto* label = PERCENTAGE.get()) label->text = std::to_string(int(percent)) + "%";
        co_await fc::Wait::frame();
    }
}
