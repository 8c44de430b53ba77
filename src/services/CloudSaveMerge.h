#pragma once

#include <string>

#include "CloudSaveText.h"

// The cloud save against the preference store: the text of the progress kept on this device, and the
// merge of a cloud text into it. The merge never lowers progress: stars take the higher value per
// level, open levels and bought flags only turn on, counts and upgrades take the larger value, and the
// first-tutorial flags only turn off. A text that does not read whole changes nothing.
class CloudSaveMerge {
public:
    // The progress of this device as one cloud text (all three restaurants).
    static std::string composeCurrent();
    static CloudSaveText::Group current(const CloudSaveText::Restaurant& restaurant);

    // Merges `text`; the optional groups follow `groupsFrom` as in CloudSaveText::parse. Every changed key
    // is written in one batch. False (and logged) when the text was refused.
    static bool merge(const std::string& text, const std::string* groupsFrom);
};
