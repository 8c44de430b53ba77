/*
 * Shows one prompt at a time over a shared backdrop and sells offers for coins. Other code asks
 * for a level prompt by setting prompt_no and is_show_levelprompt, which update() turns into a
 * GoToPanel call. The panels list built in start() is what closeprompt() hides, so a prompt
 * outside it would stay open. A sale goes from the coin check through the Prefs writes to the
 * optional upload and scene load.
 */
#include "LevelPromptPanel.h"

#include <algorithm>
#include <charconv>

#include "core/CoinPurchase.h"
#include "core/NewSoundController.h"
#include "core/ObjectHelpers.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/prefs/Prefs.h"
#include "services/LeaderboardScript_New.h"

namespace {

constexpr std::string_view kPanelPrefix = "prompt_level";

// The level of a panel named "prompt_level<n>", else 0.
int panelLevel(const fc::GameObject* o) {
    const std::string& name = o->name();
    if (!name.starts_with(kPanelPrefix)) return 0;
    int n = 0;
    const char* first = name.data() + kPanelPrefix.size();
    const char* last = name.data() + name.size();
    auto [end, ec] = std::from_chars(first, last, n);
    // The whole rest of the name must be a number: "prompt_level12" gives 12, while
    // "prompt_level", "prompt_level3b" and a number too large for int give 0.
    return ec == std::errc() && end == last && first != last ? n : 0;
}

}  // namespace

void LevelPromptPanel::describe(fc::Fields& f) {
    f.field("is_show_levelprompt", is_show_levelprompt);
    f.field("prompt_no", prompt_no);
    f.field("prompt_trans", prompt_trans);
    f.field("prompt_nocoin", prompt_nocoin);
    f.field("prompt_exit", prompt_exit);
    f.field("total_coins", total_coins);
    f.method("closeprompt", [this] { closeprompt(); });
    // Two spellings are registered for one method, so a button bound to either name closes the
    // prompt.
    f.method("closePrompt", [this] { closeprompt(); });
    f.method("storeBtn", [this] { storeBtn(); });
    f.method("OnYesButtonClick", [this] { OnYesButtonClick(); });
    // The handler keeps a reference to the offer, not a copy, so the list behind offers() must
    // outlive these registrations.
    for (const Offer& o : offers()) f.method(o.op, [this, &o] { sell(o); });
}

void LevelPromptPanel::start() {
    // Panels placed before the backdrop field existed name it "blk".
    if (!prompt_trans) prompt_trans = gameObject()->child("blk") ? gameObject()->child("blk")->ref() : nullptr;
    std::vector<fc::GameObject*> levelPanels;
    for (fc::GameObject* c : gameObject()->children())
        if (panelLevel(c) > 0) levelPanels.push_back(c);
    // Sorting by number puts level 2 before level 10, which sorting by name would not; equal
    // numbers keep their child order.
    std::stable_sort(levelPanels.begin(), levelPanels.end(),
                     [](const fc::GameObject* a, const fc::GameObject* b) { return panelLevel(a) < panelLevel(b); });
    panels.clear();
    for (fc::GameObject* p : levelPanels) panels.push_back(p->ref());
    // The backdrop and the other two prompts join the list so that closeprompt() hides them as
    // well; unset refs are left out.
    for (auto* extra : {&prompt_trans, &prompt_nocoin, &prompt_exit})
        if (*extra) panels.push_back(*extra);
    // In the play scene, prompts keep the state they were placed in.
    if (!inPlayScene()) closeprompt();
}

void LevelPromptPanel::update() {
    if (is_show_levelprompt) {
        // Lowered at once, so a request opens its prompt a single time and the player can close it
        // afterwards.
        is_show_levelprompt = false;
        const std::string wanted = std::string(kPanelPrefix) + std::to_string(prompt_no);
        // Looping over a copy keeps the iteration valid even if activating an object changes
        // panels. A number with no matching panel opens nothing.
        for (auto& p : std::vector(panels))
            if (p && p->name() == wanted) GoToPanel(p.get());
    }
    if (fc::SceneManager::activeSceneName() == scenes().levelScreen && fc::Input::getKeyDown("escape"))
        fc::SceneManager::loadScene("main_home");
}

void LevelPromptPanel::GoToPanel(fc::GameObject* panel) {
    gameObject()->setActive(true);
    // Closing comes first because it hides the backdrop too; the two calls after it then show just
    // the wanted panel and the backdrop.
    closeprompt();
    fc::setActive(panel, true);
    fc::setActive(prompt_trans, true);
}

void LevelPromptPanel::closeprompt() {
    for (auto& p : panels) fc::setActive(p, false);
}

void LevelPromptPanel::storeBtn() {
    NewSoundController::Static->Play_btnclick();
    fc::SceneManager::loadScene(scenes().store);
}

void LevelPromptPanel::OnYesButtonClick() { fc::Device::quit(); }

bool LevelPromptPanel::inPlayScene() const { return fc::SceneManager::activeSceneName() == scenes().playScene; }

void LevelPromptPanel::showNoCoins() {
    NewSoundController::Static->Play_popUpin();
    fc::setActive(prompt_nocoin, true);
    fc::setActive(prompt_trans, true);
}

// On the persistent game-services component, so the upload outlives the scene load that follows.
void LevelPromptPanel::startCloudSaveUpload() {
    if (auto lsn = LeaderboardScript_New::onEngine()) lsn->MakeScreenshotAndSaveGameData();
}

void LevelPromptPanel::sell(const Offer& offer) {
    const int coins = fc::Prefs::getInt("Total_Cash");
    // Too few coins and an offer that can be bought only once and already was lead to the same
    // prompt, before anything is written.
    if (coins < offer.price || (offer.refusedOnceBought && prefFlag(offer.refusedOnceBought))) {
        showNoCoins();
        return;
    }
    const Purchase how = purchase();
    if (how.sound) NewSoundController::Static->Play_itemBuy();
    buyWithCoins(offer.price, [&offer](int) {
        for (const Write& w : offer.writes) {
            const int now = fc::Prefs::getInt(w.key);
            // "set" ignores the current value, "add" raises it, and the remaining case never
            // lowers it. The cap comes last: with 8 stored, adding 5 under a most of 10 stores 10.
            const int value = w.how == Write::set   ? w.value
                              : w.how == Write::add ? now + w.value
                                                    : std::max(now, w.value);
            fc::Prefs::setInt(w.key, std::min(value, w.most));
        }
    });
    // Computed from the balance read at the top: 300 coins and a price of 100 show 200.
    if (!inPlayScene()) setLabelText(total_coins.get(), std::to_string(coins - offer.price));
    // After the writes, because the upload takes the progress as it stands at the call.
    if (how.upload) startCloudSaveUpload();
    closeprompt();
    if (offer.startsLevel) fc::SceneManager::loadScene(scenes().playScene);
}
