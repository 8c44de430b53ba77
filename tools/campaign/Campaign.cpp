/*
 * Plays the game through its screens: opens restaurants from the chooser, plays their levels in
 * order, replays won levels for stars or coins, and spends coins in the shops. The run walks the
 * route table; for each entry it gets the restaurant open, then repeats pressing a level, playing
 * it and returning to the level screen. Stars, coins and the highest won level are read anew from
 * the saved data whenever they are needed, so a win or a purchase counts at once. The shared
 * summary gathers the plays and the reason for stopping, and a play must be added to it before the
 * way back completes and reports it.
 */
#include "Campaign.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <optional>

#include "core/PrefCodec.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RenderList.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "support/CupcakePlayer.h"
#include "support/GameHarness.h"
#include "support/SaladBarPlayer.h"
#include "support/SeaFoodPlayer.h"
#include "support/TestPlayer.h"

namespace {

// Longer than any level's clock: the players stop as soon as the result prompt shows.
constexpr double kPlaySeconds = 900;
// Desserts are topped up while fewer than this are left (a purchase brings nine or ten; a busy level serves
// twenty or more).
constexpr int kStockWanted = 30;

// Gives every player class the same function shape, so the route table can hold them side by side.
// A new player is built for each level, so nothing one remembers reaches the next level. A level
// still running when the time is up counts as not won.
template <class Player>
bool playWith(GameHarness& game) {
    Player player(game);
    return player.playLevel(kPlaySeconds) == Player::Result::Won;
}

// Pages hold ten levels and the division rounds up: level 10 is "Items1/10" and level 11 is
// "Items2/11". pressLevel cuts the page name and number back out of this string.
std::string levelButton(int level) { return "Items" + std::to_string((level + 9) / 10) + "/" + std::to_string(level); }
std::string promptFor(int level) { return "level_buy_panel/prompt_level" + std::to_string(level); }

}  // namespace

// The entries stand in order of rising star need (0, 120, 300, 420). run() stops at the first one
// that needs more than the chosen restaurant, so an entry out of order would cut off those after
// it. The table is static, so pointers into it stay valid and can be compared by address.
const std::vector<RestaurantRoute>& restaurantRoutes() {
    static const std::vector<RestaurantRoute> routes{
        {"breakfast bar", "breakfast", "mode1", "home", "mode1_new", "store", "back", "level_star_array", 50, 0,
         playWith<TestPlayer>, {"Page_1/buy toster", "Page_1/buy honey tea", "Page_1/buy lemon tea", "Page_2/buy_plate"},
         {"Page_1/buy cupcake", "Page_2/buy gugiya", "Page_2/buy corn", "Page_2/buy cake", "Page_2/buy sandwitch"}},
        {"cupcake shop", "cupcake", "mode2", "home_cupcake", "newGamePlay", "storeCupcake", "crossBtn",
         "Level_star_arrayCupcake", 60, 120, playWith<CupcakePlayer>, {}, {}},
        {"salad bar", "salad", "mode3", "levelScreen_saladbar", "saladBar_gameplay", "store_saladBar", "back",
         "Level_star_arraySaladBar", 60, 300, playWith<SaladBarPlayer>,
         {"Page_1/buy toster", "Page_1/buy honey tea", "Page_1/buy coldDrink", "Page_2/buy_plate"},
         {"Page_1/buy cupcake", "Page_2/buy gugiya", "Page_2/buy corn"}},
        {"sea-food restaurant", "seafood", "mode4", "levelScreen_forth", "forth_gamePlay", "store_forth", "back",
         "Level_star_array_forth", 60, 420, playWith<SeaFoodPlayer>,
         {"Page_1/buy boiler", "Page_1/buy drinkMachine", "Page_1/buy pizzaMachine", "Page_1/buy_plate"},
         {"Page_2/buy rs1"}},
    };
    return routes;
}

// Null when no entry has this id; otherwise a pointer into the static table, which run() compares
// with the entry it is visiting.
const RestaurantRoute* findRestaurant(const std::string& id) {
    for (const RestaurantRoute& r : restaurantRoutes())
        if (id == r.id) return &r;
    return nullptr;
}

// Reads the first run of digits and ignores what surrounds it: "Buy for 250 coins" gives 250.
// Without a digit the result is -1, which the buyers take as "no price". For a badge count, -1 is
// below 1 and so means not owned, and it is also below kStockWanted.
int priceIn(const std::string& text) {
    // The character is taken as unsigned because isdigit is undefined for negative values, which
    // bytes outside ASCII have where char is signed.
    const auto digit = std::find_if(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
    if (digit == text.end()) return -1;
    long value = 0;
    for (auto it = digit; it != text.end() && std::isdigit(static_cast<unsigned char>(*it)); ++it) {
        value = value * 10 + (*it - '0');
        if (value > INT_MAX) return -1;
    }
    return static_cast<int>(value);
}

Campaign::Campaign(GameHarness& game, CampaignOptions options, Report report, Progress progress)
    : game_(game), options_(std::move(options)), report_(std::move(report)), progress_(std::move(progress)) {}

CampaignSummary Campaign::run() {
    summary_ = {};
    if (!start()) {
        summary_.stoppedBecause = "the chooser did not open after the privacy terms were accepted";
    } else {
        const auto& routes = restaurantRoutes();
        const RestaurantRoute* only = options_.restaurant.empty() ? nullptr : findRestaurant(options_.restaurant);
        // Taken as finished once the chooser is open; the steps below that fall short clear it,
        // and the method that gave up has already written the reason.
        summary_.finished = true;
        for (const RestaurantRoute& r : routes) {
            // A restaurant after the chosen one is not played; the ones before it only until it opens.
            if (only && r.starsToOpen > only->starsToOpen) break;
            const bool before = only && &r != only;
            // With the salad bar chosen (300 stars), the breakfast bar gives at most 50 * 3 = 150,
            // so the cupcake shop is played too, until the total reaches 300. An earlier
            // restaurant is passed over whole when the stars are already there.
            if (before && totalStars() >= only->starsToOpen) continue;
            if (!openRestaurant(r)) {
                summary_.finished = false;
                break;
            }
            // Zero or less means every level. A limit of 55 becomes 50 in the breakfast bar and
            // stays 55 in the others.
            const int lastLevel = options_.lastLevel > 0 ? std::min(options_.lastLevel, r.levels) : r.levels;
            // A star limit of 0 tells playRestaurant to go on to the last level, whatever the
            // total.
            if (!playRestaurant(r, lastLevel, before ? only->starsToOpen : 0)) {
                summary_.finished = false;
                break;
            }
        }
        if (only && summary_.finished && totalStars() < only->starsToOpen) summary_.finished = false;
    }
    summary_.totalStars = totalStars();
    summary_.coins = coins();
    return summary_;
}

// If no privacy prompt shows within five seconds, the start still succeeds when the game already
// stands on the chooser.
bool Campaign::start() {
    game_.load("engine");
    game_.step();
    if (!waitUntilShown("privacy_prompt/PPAccept", 5)) return game_.scene() == "main_home";
    game_.tap("privacy_prompt/PPAccept");
    if (!waitForScene("main_home", 5)) return false;
    game_.step();
    if (shown("initialData/start_btn")) {
        game_.tap("initialData/start_btn");
        game_.advance(1.5);
    }
    dismissChooserPrompts();
    return true;
}

// The once-a-day bonus: picks the first candy, takes it, and turns down the video offers.
void Campaign::dismissChooserPrompts() {
    // Closing one prompt can bring up another, so each pass handles the first that shows and then
    // looks again. It ends when none of them shows, or after ten passes.
    for (int i = 0; i < 10; ++i) {
        game_.step(2);
        if (shown("DailyBonus/dailyBonus/panel/candy1")) {
            game_.tap("DailyBonus/dailyBonus/panel/candy1");
            game_.advance(1.5);
        } else if (shown("DailyBonus/dailyBonus/panel/claimBtn")) {
            game_.tap("DailyBonus/dailyBonus/panel/claimBtn");
        } else if (shown("DailyBonus/dailyBonus/panel/close")) {
            game_.tap("DailyBonus/dailyBonus/panel/close");
        } else if (shown("DailyBonus/WatchandEarnPrompt/close")) {
            game_.tap("DailyBonus/WatchandEarnPrompt/close");
        } else if (shown("RewardVideo/VideoAddCongoPrompt/videoBg/okBtn")) {
            game_.tap("RewardVideo/VideoAddCongoPrompt/videoBg/okBtn");
        } else {
            return;
        }
    }
}

// Does not report failure: the callers notice it when the restaurant's chooser button cannot be
// tapped.
void Campaign::toChooser() {
    if (game_.scene() == "main_home") return;
    if (tapWhenReady("TopBar/back_btn")) waitForScene("main_home", 3);
    dismissChooserPrompts();
}

bool Campaign::openRestaurant(const RestaurantRoute& r) {
    // Stars come before the way to the chooser, because raising them leaves the game on some other
    // restaurant's level screen. Either failure here writes its reason into the summary.
    if (totalStars() < r.starsToOpen && !raiseStarsTo(r.starsToOpen)) {
        summary_.stoppedBecause = std::string(r.name) + " needs " + std::to_string(r.starsToOpen) +
                                  " stars and the campaign has " + std::to_string(totalStars());
        return false;
    }
    toChooser();
    if (!tapWhenReady(r.chooserButton) || !waitForScene(r.levelScreen, 3)) {
        summary_.stoppedBecause = std::string(r.name) + " did not open from the chooser";
        return false;
    }
    return true;
}

// Plays again, in every restaurant played so far, the levels with fewer than three stars, fewest first,
// until the campaign has the stars; false when a whole round brings none.
bool Campaign::raiseStarsTo(int stars) {
    // The total is checked before each round, restaurant and level, so replaying stops as soon as
    // the goal is met, even in the middle of a list.
    for (int round = 0; round < options_.attempts && totalStars() < stars; ++round) {
        const int before = totalStars();
        for (const RestaurantRoute& r : restaurantRoutes()) {
            if (totalStars() >= stars) break;
            // A restaurant without stars has no won level to improve, and it may not be open yet.
            if (starsIn(r) == 0) continue;
            std::vector<int> levels;
            for (int l = 1; l <= highestWon(r); ++l)
                if (starsOf(r, l) < 3) levels.push_back(l);
            // Levels with the fewest stars have the most to gain. The stable sort keeps level
            // order among equals: levels 3, 5 and 7 with 2, 1 and 1 stars are played as 5, 7, 3.
            std::stable_sort(levels.begin(), levels.end(),
                             [&](int a, int b) { return starsOf(r, a) < starsOf(r, b); });
            if (levels.empty()) continue;
            toChooser();
            if (!tapWhenReady(r.chooserButton) || !waitForScene(r.levelScreen, 3)) continue;
            for (int l : levels) {
                if (totalStars() >= stars) break;
                if (pressLevel(r, l) != Press::Started) continue;
                const LevelPlay p = playOpenLevel(r, l, true);
                // The next pressLevel needs the level screen, so every started level is followed
                // by the way back, won or lost.
                backToLevelScreen(r, p.won);
            }
        }
        // A round without gain ends the search even when more attempts are allowed.
        if (totalStars() == before) return false;
    }
    return totalStars() >= stars;
}

// Plays upwards from the level after the highest won one, so a saved game goes on where it stood.
// The level number rises on a win alone; a loss or a shortage of coins comes round to the same
// level again. True also when nothing is left to play.
bool Campaign::playRestaurant(const RestaurantRoute& r, int lastLevel, int enoughStars) {
    int losses = 0, shortRuns = 0;
    for (int level = highestWon(r) + 1; level <= lastLevel;) {
        if (enoughStars > 0 && totalStars() >= enoughStars) return true;
        if (progress_) progress_(r, level, static_cast<int>(summary_.plays.size()));
        const Press press = pressLevel(r, level);
        if (press == Press::Refused) {
            summary_.stoppedBecause = std::string(r.name) + " level " + std::to_string(level) + " is not open";
            return false;
        }
        if (press == Press::ShortOfCoins) {
            const int newest = highestWon(r);
            // Coins are earned by replaying the newest won level, which is impossible before the
            // first win. With three attempts allowed, three shortages in a row each lead to a
            // replay and the fourth gives up.
            if (newest == 0 || ++shortRuns > options_.attempts) {
                summary_.stoppedBecause = "not enough coins for the item " + std::string(r.name) + " level " +
                                          std::to_string(level) + " needs";
                return false;
            }
            if (pressLevel(r, newest) == Press::Started) {
                const LevelPlay p = playOpenLevel(r, newest, true);
                backToLevelScreen(r, p.won);
            }
            continue;
        }
        // The level has started, so its item is paid for and the count of shortages begins afresh.
        shortRuns = 0;
        const LevelPlay p = playOpenLevel(r, level, losses > 0);
        backToLevelScreen(r, p.won);
        if (p.won) {
            summary_.reached = std::string(r.name) + " level " + std::to_string(level);
            losses = 0;
            // The loss count below runs over consecutive losses of one level: with three attempts
            // allowed, the third loss stops the campaign.
            ++level;
        } else if (++losses >= options_.attempts) {
            summary_.stoppedBecause = std::string(r.name) + " level " + std::to_string(level) + " was lost " +
                                      std::to_string(losses) + " times in a row, the last " + p.verdict;
            return false;
        }
    }
    return true;
}

// Started means that the play scene is up and playOpenLevel may follow. ShortOfCoins means the
// level's item could not be paid for, and its prompt has been told to close. Refused covers the
// rest, such as a button that is missing or disabled.
Campaign::Press Campaign::pressLevel(const RestaurantRoute& r, int level) {
    if (game_.scene() != r.levelScreen && !waitForScene(r.levelScreen, 3)) return Press::Refused;
    const std::string button = levelButton(level);
    const std::string page = button.substr(0, button.find('/'));
    // Drops the five letters of "Items": for level 11 the page is "Items2" and the number 2.
    const int want = std::stoi(page.substr(5));
    turnPagesTo(page, "Items", want, "UI Root/nextBtn", "UI Root/backBtn", 1);
    game_.advance(0.5);
    if (!shown(button) || !game_.component<fc::Button>(button).enabled()) return Press::Refused;

    const std::string prompt = promptFor(level);
    bool upgraded = false;
    // One level can take several presses: the first shows the prompt and leads to the shop, the
    // second buys the item, and a third starts the level if the purchase left the level screen up.
    // The limit keeps a level that does not start from being pressed forever.
    for (int presses = 0; presses < 4; ++presses) {
        game_.advance(0.5);
        if (!tapWhenReady(button)) return Press::Refused;
        // A press leads either straight into play or to the purchase prompt, so both are watched
        // for at each step.
        for (int i = 0; i < 60; ++i) {
            game_.step();
            if (game_.scene() == r.playScene) return Press::Started;
            if (game_.exists(prompt) && shown(prompt)) break;
        }
        if (game_.scene() == r.playScene || waitForScene(r.playScene, 1)) return Press::Started;
        if (!game_.exists(prompt) || !shown(prompt)) return Press::Refused;

        const int price = priceIn(game_.label(prompt + "/hint"));
        // The prompt is closed before leaving, since tapWhenReady does not press a button that
        // lies under an open prompt. A hint without a readable price ends here too.
        if (price < 0 || coins() < price) {
            tapWhenReady(prompt + "/close");
            game_.step(2);
            return Press::ShortOfCoins;
        }
        // What the prompt asks comes first; the shop's upgrades get what is left over it.
        if (!upgraded) {
            // Set before the visit is tried, so the shop takes up one press at most. If the shop
            // does not open, the purchase below goes ahead at once.
            upgraded = true;
            if (tapWhenReady(prompt + "/store") && waitForScene(r.shopScene, 3)) {
                // The item's price is held back, so that the upgrades cannot use up the coins for
                // which the level was pressed.
                buyUpgrades(r, price);
                if (tapWhenReady(r.shopExit)) waitForScene(r.levelScreen, 3);
                continue;
            }
        }
        tapWhenReady(prompt + "/buy");
        game_.step(2);
        if (shown("level_buy_panel/prompt_nocoin")) {
            tapWhenReady("level_buy_panel/prompt_nocoin/panel/close");
            if (shown(prompt)) tapWhenReady(prompt + "/close");
            return Press::ShortOfCoins;
        }
        if (waitForScene(r.playScene, 1.5)) return Press::Started;
        // Some level screens keep the screen after the purchase: the level is pressed again.
    }
    return Press::Refused;
}

// Expects the play scene to be up. Coins and the trace count are noted before play, so that the
// earnings and the verdict come from this attempt and not from an earlier one. A level that
// already has stars is marked as a replay, whatever the caller says.
LevelPlay Campaign::playOpenLevel(const RestaurantRoute& r, int level, bool replay) {
    LevelPlay p{.restaurant = r.name, .level = level, .replay = replay || starsOf(r, level) > 0};
    const int coinsBefore = coins();
    const size_t tracesBefore = game_.traces().size();
    game_.step();
    p.won = r.play(game_);
    const std::string stars = "level " + std::to_string(level) + " stars ";
    // The result's stars are given, and the coins saved, before its buttons answer.
    const std::string window = p.won ? "Window-Completed/prompt/home" : "Window-Failed/prompt/home";
    // The check for being shown comes first, so the button is looked up just when its window is
    // there. After 600 steps the results are read in any case.
    for (int i = 0; i < 600 && !(shown(window) && game_.component<fc::Button>(window).interactable); ++i)
        game_.step();
    // The space at the end keeps level 1 from matching the traces of level 12. A trace "level 7
    // stars 2" gives 2 stars, and if several match, the last one counts.
    const std::string prefix = "level " + std::to_string(level) + " ";
    for (size_t i = tracesBefore; i < game_.traces().size(); ++i) {
        const std::string& t = game_.traces()[i];
        if (t.rfind(stars, 0) == 0)
            p.stars = std::stoi(t.substr(stars.size()));
        else if (t.rfind(prefix + "won:", 0) == 0 || t.rfind(prefix + "failed:", 0) == 0)
            p.verdict = t.substr(prefix.size());
    }
    // Read before backToLevelScreen visits the shop, so money spent there does not lower the
    // earnings.
    p.coinsEarned = coins() - coinsBefore;
    if (p.replay) ++summary_.replays;
    summary_.plays.push_back(p);
    return p;
}

// From the result prompt back to the level screen; a lost level first visits the shop for upgrades.
void Campaign::backToLevelScreen(const RestaurantRoute& r, bool won) {
    // After a loss nothing is held back: every coin may go into upgrades before the next try.
    if (!won && tapWhenReady("Window-Failed/prompt/store") && waitForScene(r.shopScene, 3)) {
        buyUpgrades(r, 0);
        if (tapWhenReady(r.shopExit)) waitForScene(r.levelScreen, 3);
    }
    // Skipped when the shop's exit has already led to the level screen, as the result prompt is
    // then gone.
    if (game_.scene() != r.levelScreen) {
        tapWhenReady(won ? "Window-Completed/prompt/home" : "Window-Failed/prompt/home");
        waitForScene(r.levelScreen, 5);
    }
    game_.step(2);
    // Completes the play that playOpenLevel has just added, so the list must not be empty. The
    // coins are read after the shopping, and the report follows when the entry is complete.
    LevelPlay& last = summary_.plays.back();
    last.coinsAfter = coins();
    if (report_) report_(last);
}

// `keep` is the number of coins that must remain after each purchase. The cupcake shop is laid out
// differently from the others and has its own routine.
void Campaign::buyUpgrades(const RestaurantRoute& r, int keep) {
    game_.step(2);
    if (std::string(r.shopScene) == "storeCupcake")
        buyCupcakeUpgrades(keep);
    else
        buyTabbedUpgrades(r, keep);
}

// The shops with tabs of pages: every upgrade, and more of the machines and plates the restaurant already
// has. The cheapest the coins cover over `keep` is bought, again and again.
void Campaign::buyTabbedUpgrades(const RestaurantRoute& r, int keep) {
    struct Offer {
        std::string panel;
        int page, price;
        std::string row;
    };
    // The number ends at the slash: ".../Page_2/Sprite3" gives 2.
    const auto pageOf = [](const std::string& row) { return std::stoi(row.substr(row.find("Page_") + 5)); };
    // An offer needs an active price tag, no active "Bar" over it, and a price that leaves at
    // least `keep`. With `owned`, the badge must also show one or more, so a machine the
    // restaurant lacks is not bought as "more of" it.
    const auto offerAt = [&](const std::string& panel, const std::string& row, bool owned) -> std::optional<Offer> {
        if (!game_.exists(row)) return std::nullopt;
        const fc::GameObject& o = game_.object(row);
        const fc::GameObject* tag = o.child("PriceTag");
        const fc::GameObject* cover = o.child("Bar");
        if (!tag || !tag->activeSelf() || (cover && cover->activeSelf())) return std::nullopt;
        if (owned && (!game_.exists(row + "/Badge/BadgeLabel") || priceIn(game_.label(row + "/Badge/BadgeLabel")) < 1))
            return std::nullopt;
        const int price = priceIn(game_.label(row + "/PriceTag/Price"));
        // With 450 coins and 200 to keep, a price of 250 is accepted and one of 251 is not.
        if (price < 0 || coins() - price < keep) return std::nullopt;
        return Offer{panel, pageOf(row), price, row};
    };
    // The offers are gathered anew for every purchase, since each one changes the coins and can
    // change prices, badges and covers.
    for (int purchases = 0; purchases < 200; ++purchases) {
        std::vector<Offer> offers;
        // Each tab fills its rows when it is pressed.
        tapWhenReady("tab_items");
        game_.step(2);
        for (const char* item : r.moreOf)
            if (item)
                if (auto o = offerAt("Panel_items", std::string("Panel_items/Scroll View/Container/") + item, true))
                    offers.push_back(*o);
        for (const char* item : r.stocks) {
            const std::string row = std::string("Panel_items/Scroll View/Container/") + (item ? item : "");
            if (!item || !game_.exists(row + "/Badge/BadgeLabel")) continue;
            // A stock of 29 is topped up and one of 30 is left alone.
            if (priceIn(game_.label(row + "/Badge/BadgeLabel")) >= kStockWanted) continue;
            if (auto o = offerAt("Panel_items", row, false)) offers.push_back(*o);
        }
        tapWhenReady("tab_upgrades");
        game_.step(2);
        const std::string container = "Panel_Upgrades/Scroll View/Container/";
        // Pages are numbered without gaps, so the first missing one ends the search. Rows missing
        // from a page are dropped by offerAt.
        for (int page = 1; game_.exists(container + "Page_" + std::to_string(page)); ++page)
            for (int s = 1; s <= 4; ++s)
                if (auto o = offerAt("Panel_Upgrades",
                                     container + "Page_" + std::to_string(page) + "/Sprite" + std::to_string(s), false))
                    offers.push_back(*o);
        if (offers.empty()) return;
        // Among equal prices the first one gathered wins: more machines, then stocks, then
        // upgrades.
        const Offer best = *std::min_element(offers.begin(), offers.end(),
                                             [](const Offer& a, const Offer& b) { return a.price < b.price; });
        const bool items = best.panel == "Panel_items";
        // The search ended on the upgrades tab, so an offer from the items tab needs its own tab
        // opened again.
        if (items) tapWhenReady("tab_items");
        game_.step(2);
        turnPagesTo(best.row, best.panel + "/Scroll View/Container/Page_", best.page,
                    best.panel + (items ? "/right_btn_items" : "/right_btn_upgrade"),
                    best.panel + (items ? "/left_btn_items" : "/left_btn_upgrade"), 0.6);
        const int before = coins();
        if (!tapWhenReady(best.row)) return;
        game_.step(2);
        // Left open, this prompt would keep later taps from reaching the buttons beneath it.
        if (shown("nocoin_prompt")) tapWhenReady("nocoin_prompt/panel/close");
        if (coins() >= before) return;  // the press bought nothing: stop rather than press it forever
    }
}

// The cupcake shop's two panels: every layer and upgrade on sale (a row without its lock), and dessert stocks
// while they run low; cheapest first.
void Campaign::buyCupcakeUpgrades(int keep) {
    const std::pair<const char*, const char*> panels[] = {{"foodBuy_btn", "Panel_itemBuy"},
                                                          {"foodUpdate_btn", "Panel_itemUpgrade"}};
    // Both panels are searched again for each purchase, because prices, locks and quantities may
    // have changed with the last one.
    for (int purchases = 0; purchases < 200; ++purchases) {
        std::string bestTab, bestRow;
        int bestPrice = 0;
        for (const auto& [tab, panelName] : panels) {
            // The tab is pressed first because the rows are tested for being shown, which fails
            // while their panel is hidden.
            tapWhenReady(tab);
            game_.step(2);
            fc::GameObject* panel = game_.find(panelName);
            if (!panel) continue;
            for (fc::GameObject* row : panel->children()) {
                const std::string path = std::string(panelName) + "/" + row->name();
                const fc::GameObject* lock = row->child("lock");
                const std::string buy = path + "/buy_btn";
                if ((lock && lock->activeSelf()) || !game_.exists(buy) || !shown(buy)) continue;
                if (!game_.exists(buy + "/icon/amount")) continue;
                if (game_.exists(path + "/quantity") && priceIn(game_.label(path + "/quantity")) >= kStockWanted)
                    continue;
                const int price = priceIn(game_.label(buy + "/icon/amount"));
                if (price < 0 || coins() - price < keep) continue;
                // The empty row name marks the first find, as the starting price of 0 would
                // otherwise beat every offer. Equal prices keep the earlier row.
                if (bestRow.empty() || price < bestPrice) bestTab = tab, bestRow = buy, bestPrice = price;
            }
        }
        if (bestRow.empty()) return;
        // The search leaves the second panel open, so the best row's own tab is pressed again.
        tapWhenReady(bestTab);
        game_.step(2);
        const int before = coins();
        if (!tapWhenReady(bestRow)) return;
        game_.step(2);
        if (shown("sry_panel")) tapWhenReady("sry_panel/panel/close");
        if (coins() >= before) return;
    }
}

// Presses the forward or back arrow until `target` shows; each turn settles before the next look.
void Campaign::turnPagesTo(const std::string& target, const std::string& pagePrefix, int page,
                           const std::string& forward, const std::string& back, double settle) {
    // Gives no result: the callers find out whether the target shows by testing or tapping it. The
    // limit of twelve turns ends the search for a target that does not appear.
    for (int turns = 0; turns < 12 && !shown(target); ++turns) {
        int at = 0;
        // With no page showing, the position stays 0 and the forward arrow is pressed. Going from
        // page 1 to page 3 presses forward twice.
        for (int p = 1; game_.exists(pagePrefix + std::to_string(p)); ++p)
            if (shown(pagePrefix + std::to_string(p))) at = p;
        tapWhenReady(at < page ? forward : back);
        game_.advance(settle);
    }
}

// Counts 60 steps to the second, so 3 seconds are 180 steps. Takes no step if the scene is already
// up, and the final comparison also accepts an arrival on the last step.
bool Campaign::waitForScene(const std::string& scene, double seconds) {
    const int steps = static_cast<int>(seconds * 60);
    for (int i = 0; i < steps && game_.scene() != scene; ++i) game_.step();
    return game_.scene() == scene;
}

bool Campaign::waitUntilShown(const std::string& path, double seconds) {
    const int steps = static_cast<int>(seconds * 60);
    for (int i = 0; i < steps && !shown(path); ++i) game_.step();
    return shown(path);
}

namespace {
// With no prompt open everything can be pressed; otherwise just what belongs to the topmost
// prompt.
bool uncovered(const fc::GameObject& o) {
    // A prompt that opens over the button (an ad loading) takes the press: a player waits for it to go.
    const fc::GameObject* top = fc::topPrompt();
    return !top || o.isWithin(top);
}
}  // namespace

// True means that the tap was made, not that it had an effect; the callers look at the scene or
// the coins for that. An object without a Button needs just to be shown and uncovered. Even a wait
// of 0 seconds looks once.
bool Campaign::tapWhenReady(const std::string& path, double seconds) {
    const int steps = static_cast<int>(seconds * 60);
    for (int i = 0; i <= steps; ++i) {
        if (shown(path) && uncovered(game_.object(path))) {
            const auto* b = game_.object(path).getComponent<fc::Button>();
            if (!b || (b->enabled() && b->interactable)) {
                game_.tap(path);
                return true;
            }
        }
        game_.step();
    }
    return false;
}

// A path that leads to nothing counts as not shown, so this can be asked before the object exists.
// An active object under an inactive parent is not shown either.
bool Campaign::shown(const std::string& path) const {
    const fc::GameObject* o = game_.find(path);
    return o && o->activeInHierarchy();
}

int Campaign::coins() const { return fc::Prefs::getInt("Total_Cash", 0); }

// Levels count from 1 and the array from 0. A level beyond the saved array has no stars, and saved
// values are held to the range 0 to 3.
int Campaign::starsOf(const RestaurantRoute& r, int level) const {
    const std::vector<int> stars = PrefCodec::loadIntArray(r.starKey);
    return level >= 1 && level <= static_cast<int>(stars.size()) ? std::clamp(stars[level - 1], 0, 3) : 0;
}

int Campaign::starsIn(const RestaurantRoute& r) const {
    int sum = 0;
    for (int s : PrefCodec::loadIntArray(r.starKey)) sum += std::clamp(s, 0, 3);
    return sum;
}

int Campaign::totalStars() const {
    int sum = 0;
    for (const RestaurantRoute& r : restaurantRoutes()) sum += starsIn(r);
    return sum;
}

// Searches downwards, so a gap does not hide later wins: stars 3, 0, 2 give level 3.
// playRestaurant then goes on with level 4, while raiseStarsTo still picks up level 2.
int Campaign::highestWon(const RestaurantRoute& r) const {
    const std::vector<int> stars = PrefCodec::loadIntArray(r.starKey);
    for (int l = std::min<int>(r.levels, static_cast<int>(stars.size())); l >= 1; --l)
        if (stars[l - 1] > 0) return l;
    return 0;
}
