/*
 * Keeps no page number of its own: a turn reads the page back from the scroll offset, clamps the
 * neighbour to the pages that exist, then writes the offset and the rows' visibility together.
 */
#include "StorePages.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Button.h"

FC_REGISTER_COMPONENT(StorePages)

void StorePages::describe(fc::Fields& f) {
    f.field("pageWidth", pageWidth);
    f.method("nextPage", [this] { nextPage(); });
    f.method("previousPage", [this] { previousPage(); });
}

void StorePages::awake() { turnTo(currentPage()); }

int StorePages::pageCount() const {
    fc::GameObject* container = gameObject()->child("Container");
    return container ? container->childCount() : 0;
}

int StorePages::currentPage() const {
    auto* view = gameObject()->getComponent<fc::ScrollView>();
    if (!view || pageWidth <= 0) return 0;
    // Rounds to the nearest page: at width 350, an offset of 500 gives 1.43 and so page 1.
    return static_cast<int>(std::lround(view->contentOffset.x / pageWidth));
}

void StorePages::turnTo(int page) {
    // Without pages the upper bound is held at 0, since std::clamp needs low <= high.
    page = std::clamp(page, 0, std::max(pageCount() - 1, 0));
    if (auto* view = gameObject()->getComponent<fc::ScrollView>()) view->contentOffset.x = page * pageWidth;
    if (fc::GameObject* container = gameObject()->child("Container"))
        for (int i = 0; i < container->childCount(); ++i) container->childAt(i)->setActive(i == page);
}

void StorePages::nextPage() { turnTo(currentPage() + 1); }
void StorePages::previousPage() { turnTo(currentPage() - 1); }
