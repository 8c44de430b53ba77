/*
 * Counts down stored days and shows them in a prompt whose parts appear one after another. start()
 * brings the count up to date; mode4_btn() opens the prompt and comingAnim() reads the count only
 * when it shows the label. comingExitBtn() plays the exit and comingexit() then hides everything.
 */
#include "comingSoonDayLeft.h"

#include "core/PrefCodec.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Registry.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Label.h"

FC_REGISTER_COMPONENT(comingSoonDayLeft)

using fc::setActive;

namespace {
constexpr const char* kDaysLeft = "DayRemainig1";
constexpr const char* kUpdated = "UpdateDate2";
}  // namespace

void comingSoonDayLeft::describe(fc::Fields& f) {
    f.field("comingSoonPrompt", comingSoonPrompt);
    f.method("mode4_btn", [this] { mode4_btn(); });
    f.method("comingExitBtn", [this] { comingExitBtn(); });
}

// Looked up afresh on each use, so an empty prompt handle gives null instead of a stale pointer.
fc::GameObject* comingSoonDayLeft::part(const char* path) const {
    fc::GameObject* prompt = comingSoonPrompt.get();
    return prompt ? prompt->child(path) : nullptr;
}

void comingSoonDayLeft::start() {
    setActive(comingSoonPrompt, false);
    if (!fc::Prefs::hasKey(kDaysLeft)) fc::Prefs::setInt(kDaysLeft, 20);
    if (fc::Prefs::hasKey(kUpdated)) {
        updateDate = PrefCodec::loadDate(kUpdated);
        currentDate = PrefCodec::now();
        const int days = PrefCodec::daysBetween(updateDate, currentDate);
        // On the same day, or with the clock set back, neither the count nor the stored date
        // changes.
        if (days <= 0) return;
        // A count of 20 last updated three days ago becomes 17. The date then moves to now, so the
        // same days are not taken off twice; on a first run only the date is stored.
        fc::Prefs::setInt(kDaysLeft, fc::Prefs::getInt(kDaysLeft, 20) - days);
    }
    updateDate = PrefCodec::now();
    PrefCodec::storeDate(kUpdated, updateDate);
}

void comingSoonDayLeft::mode4_btn() {
    // Hidden and shown again, so its opening plays from the start.
    setActive(comingSoonPrompt, false);
    setActive(comingSoonPrompt, true);
    startRoutine("comingAnim", comingAnim());
}

fc::Routine comingSoonDayLeft::comingAnim() {
    co_await fc::Wait::seconds(0.4);
    setActive(part("comingsoon/salad"), true);
    co_await fc::Wait::seconds(0.3);
    setActive(part("comingsoon/bar"), true);
    co_await fc::Wait::seconds(0.3);
    fc::GameObject* days = part("comingsoon/dayLeft");
    setActive(days, true);
    if (days)
        if (auto* l = days->getComponent<fc::Label>())
            l->text = std::to_string(fc::Prefs::getInt(kDaysLeft, 20)) + " DAYS LEFT";
}

void comingSoonDayLeft::comingExitBtn() {
    if (auto* o = part("comingsoon"))
        if (auto* a = o->getComponent<fc::Animator>()) a->setBool("exit", true);
    // The exit animation gets 0.3 seconds before the prompt is hidden.
    startRoutine("comingexit", comingexit());
}

fc::Routine comingSoonDayLeft::comingexit() {
    co_await fc::Wait::seconds(0.3);
    // The parts are hidden one by one as well as the prompt, so the next opening can reveal them
    // in steps again.
    setActive(part("comingsoon/salad"), false);
    setActive(part("comingsoon/bar"), false);
    setActive(part("comingsoon/dayLeft"), false);
    setActive(comingSoonPrompt, false);
}
