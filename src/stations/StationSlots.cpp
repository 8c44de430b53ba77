/*
 * Searches station slots and items by tag, with answers counted from 1 so that 0 can mean none.
 */
#include "StationSlots.h"

#include "StationObjects.h"

int StationSlots::firstFree(const std::vector<fc::GameObject*>& slots, int bought) {
    for (size_t i = 0; i < slots.size(); ++i) {
        fc::GameObject* s = slots[i];
        if (!s || !s->compareTag(kEmptyTag)) continue;
        int k = static_cast<int>(i) + 1;
        // Only the first empty slot is judged. Slot 1 needs no purchase; if slot 2 is the first
        // empty one, bought = 2 gives 2 and bought = 1 gives 0.
        return (k == 1 || bought >= k) ? k : 0;
    }
    return 0;
}

int StationSlots::firstTagged(const std::vector<fc::GameObject*>& items, const std::string& tag) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] && items[i]->compareTag(tag)) return static_cast<int>(i) + 1;
    return 0;
}

// A slot still marked as taken after its item has gone becomes empty again, so firstFree() can
// offer it.
void StationSlots::repair(fc::GameObject* slot, const fc::Ref<fc::GameObject>& item) {
    if (slot && !slot->compareTag(kEmptyTag) && !item) slot->setTag(kEmptyTag);
}
