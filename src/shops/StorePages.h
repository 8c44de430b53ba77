#pragma once

#include "platform/engine/Component.h"

// Turns the pages of a shop's scroll view: the arrows move its clip offset by one page and only the page
// under the offset is shown, so a press reaches only the rows the player sees.
class StorePages : public fc::Component {
    FC_COMPONENT(StorePages)
public:
    float pageWidth = 350;  // clip offset between two pages

    void describe(fc::Fields& f) override;
    void awake() override;
    void nextPage();
    void previousPage();
    int currentPage() const;  // from 0

private:
    void turnTo(int page);
    int pageCount() const;
};
