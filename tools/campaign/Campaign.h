#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class GameHarness;

// One restaurant as a player reaches it: its button on the chooser, its level screen, play scene and shop.
struct RestaurantRoute {
    const char* name = nullptr;           // "breakfast bar", for the report
    const char* id = nullptr;             // "breakfast", for --restaurant
    const char* chooserButton = nullptr;  // "mode1"
    const char* levelScreen = nullptr;
    const char* playScene = nullptr;
    const char* shopScene = nullptr;
    const char* shopExit = nullptr;   // the shop's way back to the level screen
    const char* starKey = nullptr;    // the best stars of each level
    int levels = 0;
    int starsToOpen = 0;  // the chooser's threshold; 0 for the restaurant open from the start
    // Plays the level open in the play scene until its result prompt shows; true when it was won.
    bool (*play)(GameHarness& game) = nullptr;
    // Rows of the shop's items tab worth buying more of once one is owned: machines and plates.
    std::array<const char*, 4> moreOf = {};
    // Rows of dessert stocks, topped up when they run low.
    std::array<const char*, 5> stocks = {};
};

const std::vector<RestaurantRoute>& restaurantRoutes();
const RestaurantRoute* findRestaurant(const std::string& id);

struct CampaignOptions {
    std::string restaurant;  // empty: all four in turn
    int lastLevel = 0;       // stop each restaurant after this level; 0: play them through
    int attempts = 6;        // plays of one level (and replays for coins) before the campaign gives up
};

// One level played to its result.
struct LevelPlay {
    std::string restaurant;
    int level = 0;
    bool won = false;
    bool replay = false;  // a level already won, played again for coins or stars
    int stars = 0;        // what this play earned (the level keeps its best)
    int coinsEarned = 0;
    int coinsAfter = 0;  // after what the campaign bought before the next play
    std::string verdict = {};  // the game's own words on the result: "failed: cash 357, target 900"
};

struct CampaignSummary {
    std::vector<LevelPlay> plays;
    std::string reached;  // "breakfast bar level 50"
    bool finished = false;
    std::string stoppedBecause;  // empty when it finished
    int replays = 0;
    int totalStars = 0;
    int coins = 0;
};

// Plays the game from a fresh install through its real menus, the way a person does: accepts the privacy
// terms, chooses a restaurant, presses the next level, buys what the level's unlock prompt asks with the
// coins the campaign earned, plays the level, and spends what is left on the shop's upgrades. A level that
// is lost, or whose item cannot be paid for yet, is played again (the newest won level, for coins).
class Campaign {
public:
    using Report = std::function<void(const LevelPlay&)>;
    // The restaurant, the level about to be played, the plays so far.
    using Progress = std::function<void(const RestaurantRoute&, int level, int plays)>;

    Campaign(GameHarness& game, CampaignOptions options, Report report = {}, Progress progress = {});
    CampaignSummary run();

private:
    bool start();
    // Plays the restaurant's next levels up to `lastLevel`, or until the campaign has `enoughStars` (0: no such
    // stop); false when it got stuck.
    bool playRestaurant(const RestaurantRoute& r, int lastLevel, int enoughStars);
    bool openRestaurant(const RestaurantRoute& r);
    bool raiseStarsTo(int stars);
    // Presses the level on the level screen and gets it started, buying its item when the prompt asks.
    enum class Press { Started, ShortOfCoins, Refused };
    Press pressLevel(const RestaurantRoute& r, int level);
    LevelPlay playOpenLevel(const RestaurantRoute& r, int level, bool replay);
    void backToLevelScreen(const RestaurantRoute& r, bool won);
    void buyUpgrades(const RestaurantRoute& r, int keep);
    void buyTabbedUpgrades(const RestaurantRoute& r, int keep);
    void buyCupcakeUpgrades(int keep);
    void toChooser();
    void dismissChooserPrompts();

    void turnPagesTo(const std::string& target, const std::string& pagePrefix, int page, const std::string& forward,
                     const std::string& back, double settle);
    bool waitForScene(const std::string& scene, double seconds);
    bool waitUntilShown(const std::string& path, double seconds);
    bool tapWhenReady(const std::string& path, double seconds = 5);
    bool shown(const std::string& path) const;
    int coins() const;
    int starsIn(const RestaurantRoute& r) const;
    int starsOf(const RestaurantRoute& r, int level) const;
    int totalStars() const;
    int highestWon(const RestaurantRoute& r) const;

    GameHarness& game_;
    CampaignOptions options_;
    Report report_;
    Progress progress_;
    CampaignSummary summary_;
};

// Parses a price out of a prompt's text ("Buy it now for 1500 coins, or visit the shop."); -1 when none.
int priceIn(const std::string& text);
