#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class LeaderboardScript_New;

// What the four restaurants' level grids share: the unlock and star arrays seeded where missing, a button
// per level marked locked, open or starred, ten to a page, the page of the newest open level first, and
// page turning. Each restaurant's grid is a subclass that fills in its Config.
class LevelGrid : public fc::Component {
public:
    struct Config {
        int levels;
        int pages;
        double turnWait;  // seconds both pages are shown during a turn
        const char* unlockKey;
        const char* starKey;
        std::vector<int>* unlocks;  // the restaurant's static copies
        std::vector<int>* stars;
        // The breakfast bar reports its own milestones; the others store how many levels are won.
        bool breakfastProgress;
    };
    // Where a settled page sits under its parent.
    static constexpr float kPageX = 250;

    fc::Ref<fc::GameObject> totalCoins_lbl, totalStars_lbl, nextBtn, backBtn;
    std::vector<fc::Ref<fc::GameObject>> level_btns, items_array;
    fc::Ref<LeaderboardScript_New> LSN;

    void awake() override;
    void start() override;
    void describe(fc::Fields& f) override;

    void next_btn();
    void back_btn();
    fc::Routine next_btn_handling(fc::Ref<fc::GameObject> exitObject, fc::Ref<fc::GameObject> comeObject);
    fc::Routine back_btn_handling(fc::Ref<fc::GameObject> exitObject, fc::Ref<fc::GameObject> comeObject);

    // The page shown (0-based) and whether a turn is under way.
    int currentPage() const { return page_; }
    bool turning() const { return turning_; }
    // The page that holds the newest open level, given how many levels are open (0-based).
    static int pageFor(int openLevels, int pages);

protected:
    explicit LevelGrid(Config c) : config_(c) {}

private:
    void seedArrays();
    void showButton(fc::GameObject* btn, int unlock, int stars);
    void storeProgress();
    void choosePage(int openLevels);
    void turn(int to, int go);

    Config config_;
    int page_ = 0;
    bool turning_ = false;
};
