#include "levels/BreakfastLevelFixture.h"
#include "platform/prefs/Prefs.h"
#include "services/CloudSaveText.h"
#include "shops/showLevelPrompt.h"

namespace {

class PurchaseUpload : public BreakfastLevel {
protected:
    // Returns the saved texts in call order; saves to other slots are left out.
    std::vector<std::string> fullSaves() const {
        std::vector<std::string> out;
        for (const auto& c : fc::DesktopHost::standIn().calls())
            if (c.method == "saveGameState" && c.args.at(0) == "plumtavernixNew") out.push_back(c.args.at(1));
        return out;
    }
};

TEST_F(PurchaseUpload, AnUnlockPromptPurchaseUploadsTheProgressWithThatPurchase) {
    fc::Prefs::setInt("isTutorial", 0);
    play(4);
    untilClockRuns();
    auto& prompt = h->component<showLevelPrompt>("level_buy_panel");
    prompt.prompt_no = 3;
    prompt.is_show_levelprompt = true;
    h->step();
    fc::Prefs::setInt("Total_Cash", 130);
    h->tap("level_buy_panel/prompt_level3/buy");  // the jam topping, 100 coins; the level starts at once
    ASSERT_EQ(h->prefInt("is_redSas_bought"), 1);
    // The upload doesn't happen within the tap; it follows during the 1.1 seconds advanced below.
    EXPECT_TRUE(fullSaves().empty());
    h->advance(1.1);
    ASSERT_EQ(fullSaves().size(), 1u);
    const std::string sent = fullSaves()[0];
    CloudSaveText::Parsed p = CloudSaveText::parse(sent, &sent);
    ASSERT_TRUE(p.ok()) << p.error;
    // 130 coins less the price of 100 leaves 30, so the text was built after the payment.
    EXPECT_EQ(p.groups[0].values[0], 30);  // "Total_Cash" after paying
    EXPECT_EQ(p.groups[0].values[30], 1);  // "is_redSas_bought"
}

}  // namespace
