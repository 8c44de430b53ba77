#pragma once

#include <limits>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// What every restaurant's item-unlock prompt on "level_buy_panel" shares: a caller asks for the panel of a
// level whose item is not bought yet; the prompt switches to it on its next frame, and the panel's buy
// button sells the item for coins and starts the level.
class LevelPromptPanel : public fc::Component {
public:
    bool is_show_levelprompt = false;
    int prompt_no = 0;
    std::vector<fc::Ref<fc::GameObject>> panels;  // the level panels by level, then the backdrop and prompts
    fc::Ref<fc::GameObject> prompt_trans;
    fc::Ref<fc::GameObject> prompt_nocoin;
    fc::Ref<fc::GameObject> prompt_exit;
    fc::Ref<fc::GameObject> total_coins;

    void describe(fc::Fields& f) override;
    void start() override;
    void update() override;

    void GoToPanel(fc::GameObject* panel);
    // Hides every panel.
    void closeprompt();
    void storeBtn();
    void OnYesButtonClick();

    struct Scenes {
        const char* levelScreen;
        const char* playScene;
        const char* store;
    };
    // One key an offer writes: set to a value, add to it, or raise it to at least the value; never above `most`.
    struct Write {
        enum How { set, add, raise };
        const char* key;
        How how;
        int value;
        int most = std::numeric_limits<int>::max();
    };
    struct Offer {
        int level;
        const char* op;
        int price;
        std::vector<Write> writes;
        bool startsLevel = true;
        const char* refusedOnceBought = nullptr;  // a bought flag that makes the offer refuse
    };
    struct Purchase {
        bool sound;   // the item-bought effect on success
        bool upload;  // the purchase starts the cloud-save upload
    };

protected:
    virtual Scenes scenes() const = 0;
    virtual Purchase purchase() const = 0;
    virtual std::span<const Offer> offers() const = 0;

    // Sells an offer for coins; with too few the no-coin panel shows over the level panel.
    void sell(const Offer& offer);
    // The level panel stays open beneath.
    void showNoCoins();

private:
    bool inPlayScene() const;
    void startCloudSaveUpload();
};
