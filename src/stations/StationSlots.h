#pragma once

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

// Slot search shared by the restaurants' sources (toasters, plate rows, stoves, pots, pizza places).
// A slot's tag is its state: "empty" or anything else (taken). Only as many slots as bought may be used.
class StationSlots {
public:
    // The first slot tagged "empty", 1-based, provided it is the first slot or `bought` reaches it; 0 when
    // that slot is not bought (nothing later is tried) or when every slot is taken.
    static int firstFree(const std::vector<fc::GameObject*>& slots, int bought);
    // The first item (1-based) that exists and carries exactly `tag`; 0 for none.
    static int firstTagged(const std::vector<fc::GameObject*>& items, const std::string& tag);
    // A taken slot whose item is gone is free again.
    static void repair(fc::GameObject* slot, const fc::Ref<fc::GameObject>& item);
};
