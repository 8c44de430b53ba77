// Every card in the four coin shops shows the picture of what it sells, on the card and under its cover, and the
// tabbed shops' titles sit in the middle of their cards.
#include <cctype>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "platform/desktop/LabelFit.h"
#include "platform/ui/Label.h"

namespace {

namespace fs = std::filesystem;

// Scene names, also used unchanged as test name suffixes, so they may hold only letters, digits
// and underscores.
const char* const kShops[] = {"store", "storeCupcake", "store_saladBar", "store_forth"};

// A card is recognised by the sprite of its background, whatever the object is called. A new card
// background has to be added here, or its cards go unchecked.
bool isCard(const fc::GameObject& o) {
    const auto* img = o.getComponent<fc::Image>();
    return img && (img->sprite == "item_row" || img->sprite == "upgrade_row" || img->sprite == "cake_row");
}

// Walks the tree depth first and stops at a card, so nothing nested inside a card is collected as
// a second one.
void collectCards(fc::GameObject& o, std::vector<fc::GameObject*>& out) {
    if (isCard(o)) {
        out.push_back(&o);
        return;
    }
    for (fc::GameObject* c : o.children()) collectCards(*c, out);
}

class ShopCardPictures : public StoreScene, public ::testing::WithParamInterface<const char*> {
protected:
    // The shops name their panels differently, so a panel that is not found is skipped. The
    // pointers belong to the loaded scene and must not be kept past another load.
    std::vector<fc::GameObject*> cards() {
        std::vector<fc::GameObject*> out;
        for (const char* panel : {"Panel_Upgrades", "Panel_items", "Panel_itemBuy", "Panel_itemUpgrade"})
            if (fc::GameObject* p = h->find(panel)) collectCards(*p, out);
        return out;
    }
};

TEST_P(ShopCardPictures, EveryCardShowsADrawnPictureOnItAndUnderItsCover) {
    open(GetParam());
    const std::vector<fc::GameObject*> all = cards();
    // Guards against an empty or nearly empty list, with which the loop below would pass without
    // checking much.
    ASSERT_GT(all.size(), 10u);
    for (fc::GameObject* card : all) {
        SCOPED_TRACE(card->name());
        fc::GameObject* pic = card->child("picture");
        ASSERT_NE(pic, nullptr) << "a card with no picture";
        ASSERT_NE(pic->getComponent<fc::Image>(), nullptr);
        const fc::Image& img = *pic->getComponent<fc::Image>();
        // A sprite name stands for art/<name>.svg under the assets folder, so a misspelt name
        // fails here.
        EXPECT_TRUE(fs::exists(fs::path(FC_ASSETS_DIR) / "art" / (img.sprite + ".svg"))) << img.sprite;
        EXPECT_FALSE(img.raycastTarget) << "the picture must not take the card's press";

        const auto& back = *card->getComponent<fc::Image>();
        // The drawing order has to be card, picture, cover: strictly above the background and
        // strictly below a Bar or lock. Equal orders fail too.
        EXPECT_GT(img.sortingOrder, back.sortingOrder) << "hidden under the card";
        for (const char* coverName : {"Bar", "lock"}) {
            fc::GameObject* cover = card->child(coverName);
            if (!cover) continue;
            EXPECT_LT(img.sortingOrder, cover->getComponent<fc::Image>()->sortingOrder) << "drawn over the cover";
        }

        const fc::Vec3 at = pic->localPosition();
        // The offset from the card's middle plus half the picture's size must stay within half the
        // card. A picture 1 wide at x = 0.5 reaches 1, so it needs a card at least 2 wide.
        EXPECT_LE(std::abs(at.x) + img.size.x / 2, back.size.x / 2) << "sticks out of the card";
        EXPECT_LE(std::abs(at.y) + img.size.y / 2, back.size.y / 2) << "sticks out of the card";
    }
}

TEST_P(ShopCardPictures, TitlesSitInTheMiddleOfTheCardClearOfTheCountBadge) {
    if (std::string(GetParam()) == "storeCupcake") GTEST_SKIP() << "its titles stand beside the picture";
    open(GetParam());
    int titles = 0;
    for (fc::GameObject* card : cards()) {
        fc::GameObject* name = card->child("name");
        // Cards without a text label named "name" are passed over, so they do not add to the count
        // checked at the end.
        if (!name || !name->getComponent<fc::Label>()) continue;
        SCOPED_TRACE(card->name());
        ++titles;
        const fc::Label& label = *name->getComponent<fc::Label>();
        EXPECT_NEAR(name->localPosition().x, 0, 0.01) << "the title is off the card's middle";
        fc::GameObject* badge = card->child("Badge");
        if (!badge) continue;
        // The window keeps the text this far inside the label's box (fonts at 100 pixels a unit).
        const float margin = fc::LabelFit::sideMargin(label.fontSize * 100, label.size.x * 100) / 100;
        // The label's box may reach under the badge as long as its text does not. With a box 2
        // wide at x = 0 and a margin of 0.25, the text ends at 0.75; a badge 0.5 wide at x = 1
        // begins at 0.75, which just passes.
        const float textRight = name->localPosition().x + label.size.x / 2 - margin;
        const float badgeLeft = badge->localPosition().x - badge->getComponent<fc::Image>()->size.x / 2;
        EXPECT_LE(textRight, badgeLeft) << "the title runs under the badge";
    }
    // Fails if the loop found hardly any titles to check.
    EXPECT_GT(titles, 10);
}

INSTANTIATE_TEST_SUITE_P(Shops, ShopCardPictures, ::testing::ValuesIn(kShops),
                         [](const auto& info) { return std::string(info.param); });

// What a player looks for on a card: the station or the dish the restaurant serves it as.
struct CardCase {
    const char* scene;
    // Path from the scene's root to the card; the test adds "/picture" to it.
    const char* card;
    // Sprite name expected on the picture, without folder or extension.
    const char* picture;
};

class ShopCardPicture : public StoreScene, public ::testing::WithParamInterface<CardCase> {};

TEST_P(ShopCardPicture, IsTheSoldThing) {
    const CardCase& c = GetParam();
    open(c.scene);
    EXPECT_EQ(h->component<fc::Image>(std::string(c.card) + "/picture").sprite, c.picture);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, ShopCardPicture,
    ::testing::Values(
        CardCase{"store", "Panel_items/Scroll View/Container/Page_2/buy gugiya", "dessert_gujia"},
        CardCase{"store", "Panel_items/Scroll View/Container/Page_1/buy yellow", "cheese_toping"},
        CardCase{"store", "Panel_Upgrades/Scroll View/Container/Page_1/Sprite4", "colddrink_machine"},
        CardCase{"store", "Panel_Upgrades/Scroll View/Container/Page_3/Sprite2", "plate_toast_jam"},
        CardCase{"store_saladBar", "Panel_items/Scroll View/Container/Page_1/buy coldDrink", "fryer"},
        CardCase{"store_saladBar", "Panel_Upgrades/Scroll View/Container/Page_3/Sprite2", "plate_roti_nodle"},
        CardCase{"store_forth", "Panel_items/Scroll View/Container/Page_1/buy drinkMachine", "juice_machine2"},
        CardCase{"store_forth", "Panel_items/Scroll View/Container/Page_2/buy food3", "food3_cooked"},
        CardCase{"store_forth", "Panel_Upgrades/Scroll View/Container/Page_5/Sprite3", "juice2_ready"},
        CardCase{"storeCupcake", "Panel_itemBuy/Itemc2", "creamPink"},
        CardCase{"storeCupcake", "Panel_itemBuy/ItemR3", "ReadyToServe_3"},
        CardCase{"storeCupcake", "Panel_itemBuy/ItemSave", "saving_pot"}),
    [](const auto& info) {
        // Builds a name such as store_dessert_gujia. Test names have to be unique within the
        // suite, so a scene may list a picture only once. The cast matters because isalnum is
        // undefined for negative char values.
        std::string n = std::string(info.param.scene) + "_" + info.param.picture;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

}  // namespace
