/*
 * Converts level cash into the bar's fill and its star marks. redraw sets fill, sections and marks
 * from a value, while showReachedMarks leaves the bar's own fill alone and works from what it
 * finds there. Both compare the fill read back from the image, so they see the limited value and
 * not the raw share. A missing object or image is skipped, and its fill reads as 0.
 */
#include "LevelCashBar.h"

#include <algorithm>

#include "core/manager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

// The limits are inclusive: level 5 still uses "star1", 6 to 35 use "star2", and 36 starts
// "star3". Thresholds rise from left to right.
LevelCashBar::Marks LevelCashBar::marksForLevel(int level) {
    if (level <= 5) return {{"star1/str1/str1", "star1/str2/str2", "star1/str3/str3"}, {0.5f, 0.7f, 0.9f}};
    if (level <= 35) return {{"star2/str1/str1", "star2/str2/str2", "star2/str3/str3"}, {0.6f, 0.7f, 0.9f}};
    return {{"star3/str1/str1", "star3/str2/str2", "star3/str3/str3"}, {0.7f, 0.8f, 0.95f}};
}

// The plain search goes first, so a visible object is preferred to a hidden one of the same name.
fc::GameObject* LevelCashBar::hudObject(const char* name) {
    if (fc::GameObject* o = fc::GameObject::find(name)) return o;
    return fc::GameObject::findAny(name);
}

fc::Ref<fc::GameObject> LevelCashBar::hudRef(const char* name) {
    fc::GameObject* o = hudObject(name);
    return o ? o->ref() : fc::Ref<fc::GameObject>{};
}

float LevelCashBar::fill(fc::GameObject* image) {
    auto* img = image ? image->getComponent<fc::Image>() : nullptr;
    return img ? img->fillAmount : 0.0f;
}

void LevelCashBar::setFill(fc::GameObject* image, float value) {
    if (auto* img = image ? image->getComponent<fc::Image>() : nullptr) img->fillAmount = std::clamp(value, 0.0f, 1.0f);
}

// 150 of 200 gives 0.75. The result may pass 1, as 250 of 200 gives 1.25, and setFill limits it. A
// maximum of 0 or less gives 0 and avoids the division.
float LevelCashBar::share(int levelCash) {
    if (manager::levelMaximumMoney <= 0) return 0;
    return float(levelCash) / float(manager::levelMaximumMoney);
}

void LevelCashBar::showReachedMarks(fc::GameObject* bar, int level, float goal) {
    if (!bar) return;
    const Marks m = marksForLevel(level);
    const float f = fill(bar);
    const char* sections[2] = {"yellow_bar", "green_bar"};
    for (int i = 0; i < 2; ++i) {
        // A section stops at its threshold once the bar reaches it; until then it is set to the
        // goal. At level 3 with the bar at 0.6 and a goal of 0.65, yellow is held at 0.5 and green
        // is set to 0.65.
        if (f >= m.thresholds[i]) {
            fc::setActive(bar->child(m.paths[i]), true);
            setFill(bar->child(sections[i]), m.thresholds[i]);
        } else {
            setFill(bar->child(sections[i]), goal);
        }
    }
    if (f >= m.thresholds[2]) fc::setActive(bar->child(m.paths[2]), true);
}

void LevelCashBar::redraw(fc::GameObject* bar, int level, float value) {
    if (!bar) return;
    setFill(bar, value);
    const Marks m = marksForLevel(level);
    const float f = fill(bar);
    const char* sections[2] = {"yellow_bar", "green_bar"};
    for (int i = 0; i < 2; ++i) {
        // At level 10 a value of 0.65 shows the first mark and holds yellow at 0.6, while green
        // gets 0.65 and the other two marks are hidden.
        const bool reached = f >= m.thresholds[i];
        fc::setActive(bar->child(m.paths[i]), reached);
        setFill(bar->child(sections[i]), reached ? m.thresholds[i] : value);
    }
    fc::setActive(bar->child(m.paths[2]), f >= m.thresholds[2]);
}
