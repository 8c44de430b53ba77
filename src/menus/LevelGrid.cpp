/*
 * Seeds a restaurant's unlock and star arrays from preferences, marks its level buttons from them
 * and turns its pages. awake() fills the arrays the Config points to, and start() then reads them
 * for the buttons, the stored progress and the first page. After that next_btn() and back_btn()
 * check the range and call turn(), which shows both pages, starts their slides and leaves the
 * hiding to a routine. page_ changes when a turn begins, turning_ falls when it ends, and both
 * guard the next press.
 */
#include "LevelGrid.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "MenuObjects.h"
#include "core/PrefCodec.h"
#include "levelstardata.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "services/LeaderboardScript_New.h"

using namespace MenuObjects;

namespace {

using fc::GameObject;
using fc::Ref;

constexpr int kPerPage = 10;
constexpr int kForward = 1, kBack = 2;

void setAnimInt(GameObject* o, const char* name, int value) {
    if (auto* a = o ? o->getComponent<fc::Animator>() : nullptr) a->setInteger(name, value);
}

// A page with a tween slides across the screen during the turn.
void slide(GameObject* page, float fromX, float toX, double seconds) {
    auto* t = page ? page->getComponent<fc::Tween>() : nullptr;
    if (!t) return;
    t->from = {fromX, 0, 0};
    t->to = {toX, 0, 0};
    t->duration = static_cast<float>(seconds);
    t->play();
}

// Added to or taken from kPageX to place a page beside the settled one during a turn.
constexpr float kScreenWidth = 12.8f;

}  // namespace

void LevelGrid::describe(fc::Fields& f) {
    f.field("totalCoins_lbl", totalCoins_lbl);
    f.field("totalStars_lbl", totalStars_lbl);
    f.method("next_btn", [this] { next_btn(); });
    f.method("back_btn", [this] { back_btn(); });
}

void LevelGrid::awake() { seedArrays(); }

// Writes through the Config's pointers into the restaurant's static arrays, so what an earlier
// visit left there is replaced. Without stored data the result is 1, 0, 0, ... for unlocks and all
// zeros for stars, and these defaults are stored at once. Setting the first entry needs a Config
// with at least one level.
void LevelGrid::seedArrays() {
    const int n = config_.levels;
    config_.unlocks->assign(n, 0);
    (*config_.unlocks)[0] = 1;
    config_.stars->assign(n, 0);
    // Stored arrays of another length are read padded with zeros and never written back here.
    if (fc::Prefs::hasKey(config_.unlockKey))
        *config_.unlocks = levelstardata::loadPadded(config_.unlockKey, n, true);
    else
        PrefCodec::storeIntArray(config_.unlockKey, *config_.unlocks);
    if (fc::Prefs::hasKey(config_.starKey))
        *config_.stars = levelstardata::loadPadded(config_.starKey, n, false);
    else
        PrefCodec::storeIntArray(config_.starKey, *config_.stars);
}

void LevelGrid::start() {
    // Fetched before storeProgress() runs below, which reports achievements through this handle.
    if (config_.breakfastProgress) LSN = LeaderboardScript_New::onEngine();
    const std::vector<int>& unlocks = *config_.unlocks;
    const std::vector<int>& stars = *config_.stars;
    const int n = config_.levels;
    // Only entries equal to 1 count as open. The sum chooses the first page, so it finds the
    // newest open level when levels open in order without gaps.
    const int openLevels = static_cast<int>(std::count(unlocks.begin(), unlocks.begin() + n, 1));

    level_btns.clear();
    for (int k = 1; k <= n; ++k) {
        GameObject* btn = GameObject::find(std::to_string(k));
        // A level without a button still gets an empty handle, so level k stays at index k - 1.
        level_btns.push_back(btn ? btn->ref() : Ref<GameObject>{});
        if (btn) showButton(btn, unlocks[k - 1], stars[k - 1]);
    }
    storeProgress();
    setText(totalCoins_lbl, std::to_string(fc::Prefs::getInt("Total_Cash")));

    choosePage(openLevels);
}

// An open level shows "active" while it has no stars and "unlocked" once it has some; a locked one
// shows "locked" and takes no touch. An unlock value other than 0 or 1 leaves these children and
// the touch as they were.
void LevelGrid::showButton(GameObject* btn, int unlock, int stars) {
    GameObject* locked = btn->child("locked");
    GameObject* unlocked = btn->child("unlocked");
    GameObject* active = btn->child("active");
    if (unlock == 1) {
        fc::setActive(locked, false);
        setTouch(btn, true);
        fc::setActive(unlocked, true);
        fc::setActive(active, false);
        if (stars == 0) {
            fc::setActive(unlocked, false);
            fc::setActive(active, true);
        }
    } else if (unlock == 0) {
        fc::setActive(locked, true);
        setTouch(btn, false);
        fc::setActive(unlocked, false);
        fc::setActive(active, false);
    }
    // Two stars light star1 and star2; a value outside 1 to 3 lights none. Fills are only switched
    // on here, never off.
    const int fills = stars >= 1 && stars <= 3 ? stars : 0;
    for (int i = 1; i <= fills; ++i) fc::setActive(btn->child("unlocked/star" + std::to_string(i) + "/starFill"), true);
}

// Runs on each start(), so a milestone already reached is stored and reported again on every
// visit.
void LevelGrid::storeProgress() {
    const std::vector<int>& stars = *config_.stars;
    const int n = config_.levels;
    const int total = std::accumulate(stars.begin(), stars.begin() + n, 0);
    if (config_.breakfastProgress) {
        // Index 29 is level 30, so a Config with breakfastProgress needs at least 30 levels.
        if ((*config_.unlocks)[29] == 1) {
            PrefCodec::storeBool("complete30Levels", true);
            if (auto* l = LSN.get()) l->reportAchievement("achievement_30_levels_complete");
        }
    } else {
        // Stars of 3, 1, 0 give two levels won and one perfect; the flag below needs every level
        // at 3.
        const int won = static_cast<int>(std::count_if(stars.begin(), stars.begin() + n, [](int s) { return s >= 1; }));
        const int perfect = static_cast<int>(std::count(stars.begin(), stars.begin() + n, 3));
        fc::Prefs::setInt("noOfLevelsCompleted", won);
        if (perfect == n) PrefCodec::storeBool("completeAllLevelsWith3Stars", true);
    }
    setText(totalStars_lbl, std::to_string(total));
    // 150 is three stars on each of 50 levels.
    if (config_.breakfastProgress && total >= 150) {
        PrefCodec::storeBool("completeAllLevelsWith3Stars", true);
        if (auto* l = LSN.get()) l->reportAchievement("achievement_50_levels_complete");
    }
}

// Rounds up to whole pages, then makes the result 0-based: 10 open levels give 19 / 10 = 1, page
// 0, and 11 give 20 / 10 = 2, page 1. The clamp turns 0 open levels into page 0 and keeps a large
// count on the last page; it needs pages to be at least 1.
int LevelGrid::pageFor(int openLevels, int pages) {
    return std::clamp((openLevels + kPerPage - 1) / kPerPage, 1, pages) - 1;
}

void LevelGrid::choosePage(int openLevels) {
    items_array.clear();
    for (int p = 1; p <= config_.pages; ++p) items_array.push_back(GameObject::findRef("Items" + std::to_string(p)));
    nextBtn = GameObject::findRef("nextBtn");
    backBtn = GameObject::findRef("backBtn");

    page_ = pageFor(openLevels, config_.pages);
    turning_ = false;
    for (int p = 0; p < config_.pages; ++p) fc::setActive(items_array[p], p == page_);
    // The first page keeps the position the scene gave it; a later one is moved to the settled
    // place, because no slide brings it there.
    if (page_ == 0)
        fc::setActive(backBtn, false);
    else if (GameObject* shown = items_array[page_].get())
        shown->setLocalPosition({kPageX, 0, 0});
    if (page_ == config_.pages - 1) fc::setActive(nextBtn, false);
}

// A press while a page is still turning is dropped: the page index stays the one being turned to, so
// the index never leaves the pages that exist and only one page is shown once the turn settles.
void LevelGrid::next_btn() {
    // Comes before the test, so a dropped press still replays the button's animation. It also
    // leaves the button active, which is why turn() hides it afterwards on the last page.
    restart(nextBtn.get());
    if (turning_ || page_ + 1 >= config_.pages) return;
    turn(page_ + 1, kForward);
}

void LevelGrid::back_btn() {
    restart(backBtn.get());
    if (turning_ || page_ <= 0) return;
    turn(page_ - 1, kBack);
}

// Callers must pass an existing page next to page_, since both are used as indexes unchecked.
void LevelGrid::turn(int to, int go) {
    GameObject* leaving = items_array[page_].get();
    GameObject* coming = items_array[to].get();
    restart(leaving);
    setAnimInt(leaving, "Go", go);
    if (go == kForward) {
        if (to == config_.pages - 1) fc::setActive(nextBtn, false);
        fc::setActive(backBtn, true);
    } else {
        if (to == 0) fc::setActive(backBtn, false);
        fc::setActive(nextBtn, true);
    }
    fc::setActive(coming, true);
    setAnimInt(coming, "Come", go);
    // Going forward, the old page slides from 250 to 237.2 while the new one comes from 262.8 to
    // 250; going back, the signs swap.
    const float away = go == kForward ? -kScreenWidth : kScreenWidth;
    slide(leaving, kPageX, kPageX + away, config_.turnWait);
    slide(coming, kPageX - away, kPageX, config_.turnWait);
    turning_ = true;
    // The routine holds handles rather than raw pointers because it touches the pages only after a
    // wait.
    Ref<GameObject> exitRef = leaving ? leaving->ref() : Ref<GameObject>{};
    Ref<GameObject> comeRef = coming ? coming->ref() : Ref<GameObject>{};
    page_ = to;
    if (go == kForward)
        startRoutine("next_btn_handling", next_btn_handling(exitRef, comeRef));
    else
        startRoutine("back_btn_handling", back_btn_handling(exitRef, comeRef));
}

// Waits as long as the slides last, then hides the old page and puts the new one exactly in place.
// Lowering turning_ comes last and happens nowhere else after start(), so a routine that never
// gets this far would leave both buttons dropping presses.
fc::Routine LevelGrid::next_btn_handling(Ref<GameObject> exitObject, Ref<GameObject> comeObject) {
    co_await fc::Wait::seconds(config_.turnWait);
    fc::setActive(exitObject, false);
    if (auto* c = comeObject.get()) c->setLocalPosition({kPageX, 0, 0});
    turning_ = false;
}

// Both directions settle the same way.
fc::Routine LevelGrid::back_btn_handling(Ref<GameObject> exitObject, Ref<GameObject> comeObject) {
    return next_btn_handling(std::move(exitObject), std::move(comeObject));
}
