/*
 * Runs the cloud save inside a launched game against a host that records its calls. An upload
 * composes its text from the prefs at once and sends it to plumtavernixNew a second of game time
 * later. A confirmed full save raises the counter in CheckFileUpdateRequest, which then goes to
 * GameRequestNew after the same delay. In the other direction, savecloudData keeps a received text
 * in a file, and ReadGameDataLocally_afterLoading merges that file, with the optional groups only
 * once onLoadGame has delivered a text.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "CloudSaveFixture.h"
#include "StandInHost.h"
#include "platform/engine/Time.h"
#include "services/CloudSave.h"
#include "services/LeaderboardScript_New.h"

namespace {

std::string fileText(const std::string& path) {
    // Binary mode keeps line endings as written. A missing file also gives an empty string, so a
    // test that cares must check that the file exists.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The persistent "Engine" with its game-services component, a real data folder and a recording host.
class CloudUpload : public ::testing::Test {
protected:
    CloudUpload() {
        HarnessOptions o;
        o.assetsDir = FC_TEST_ASSETS_DIR;
        o.bootstrap = true;
        o.tempFolder = true;
        h = std::make_unique<GameHarness>(o);
        h->load("cloud_menu");
        fc::GameObject& engine = h->object("Engine");
        if (!engine.getComponent<LeaderboardScript_New>()) engine.addComponent<LeaderboardScript_New>();
        // Comes after the launch and the scene load, so that calls made by them are not counted in
        // the tests.
        resetHost();
        fc::Prefs::setString("CheckFileUpdateRequest", "0");
    }
    ~CloudUpload() override { resetHost(); }

    LeaderboardScript_New& lsn() { return h->component<LeaderboardScript_New>("Engine"); }
    int saves(const char* slot) const {
        int n = 0;
        for (const auto& c : host().calls())
            if (c.method == "saveGameState" && c.args.at(0) == slot) ++n;
        return n;
    }
    std::string lastSave(const char* slot) const {
        // Searches from the newest call back, so the latest save to the slot is returned. With
        // none it throws, which fails the test with the slot's name.
        for (auto it = host().calls().rbegin(); it != host().calls().rend(); ++it)
            if (it->method == "saveGameState" && it->args.at(0) == slot) return it->args.at(1);
        throw std::runtime_error(std::string("nothing saved to ") + slot);
    }

    std::unique_ptr<GameHarness> h;
};

TEST_F(CloudUpload, SignInAsksForTheCloudOnlyWhenNoSaveWasEverConfirmed) {
    // Only the exact text "0" leads to a request. An empty or unreadable counter is treated like a
    // count above zero.
    for (auto [counter, asks] : {std::pair{"0", 1}, {"1", 0}, {"12", 0}, {"x", 0}, {"", 0}}) {
        SCOPED_TRACE(counter);
        host().clear();
        fc::Prefs::setString("CheckFileUpdateRequest", counter);
        CloudSave::onServicesConnected();
        EXPECT_EQ(host().count("loadGameState", {"GameRequestNew"}), asks);
    }
}

TEST_F(CloudUpload, AConfirmedFullSaveIsCountedAndTheCountUploadedASecondLater) {
    CloudSave::onSaved("#LevelStatus#\n1,0\n#end#\n", lsn());
    EXPECT_EQ(h->prefString("CheckFileUpdateRequest"), "1");
    EXPECT_EQ(fileText(CloudSave::counterFile()), "1");
    // The count is stored at once, but its upload waits: nothing after 0.9 seconds, one call after
    // 1.1.
    h->advance(0.9);
    EXPECT_EQ(saves("GameRequestNew"), 0);
    h->advance(0.2);
    EXPECT_EQ(host().count("saveGameState", {"GameRequestNew", "1", "", "saveData"}), 1);

    // The counter's own confirmation carries no progress: the chain ends there.
    CloudSave::onSaved("1", lsn());
    h->advance(2);
    EXPECT_EQ(h->prefString("CheckFileUpdateRequest"), "1");
    EXPECT_EQ(saves("GameRequestNew"), 1);

    // The marker alone makes this count as a full save, whereas the plain "1" above did not.
    CloudSave::onSaved("#LevelStatus#", lsn());
    h->advance(1.1);
    EXPECT_EQ(host().count("saveGameState", {"GameRequestNew", "2", "", "saveData"}), 1);
    host().clear();
    CloudSave::onServicesConnected();
    EXPECT_EQ(host().count("loadGameState"), 0);
}

TEST_F(CloudUpload, ACounterThatIsNoNumberIsLeftAlone) {
    fc::Prefs::setString("CheckFileUpdateRequest", "lots");
    CloudSave::onSaved("#LevelStatus#", lsn());
    h->advance(2);
    EXPECT_EQ(h->prefString("CheckFileUpdateRequest"), "lots");
    EXPECT_EQ(saves("GameRequestNew"), 0);
}

TEST_F(CloudUpload, TheUploadCarriesThePurchaseAndSurvivesTheSceneLoadThatFollows) {
    CloudSave::onLoadGame("#LevelStatus#\nstale\n#end#\n");
    // An old text is both delivered and kept, without any optional group. The upload must ignore
    // it and still carry three groups taken from the prefs.
    CloudSave::savecloudData("#LevelStatus#\nstale\n#end#\n");
    fc::Prefs::setInt("Total_Cash", 250);
    fc::Prefs::setInt("isSalad_Bought_saladBar", 1);  // the purchase, written before the upload starts
    CloudSave::uploadProgress(lsn());
    fc::Prefs::setInt("Total_Cash", 40);  // later play is not part of this upload
    // The delayed send is still pending here and must outlive the scene, so it cannot depend on an
    // object that the load destroys.
    fc::SceneManager::loadScene("engine");
    h->advance(1.1);
    ASSERT_EQ(h->scene(), "engine");
    ASSERT_EQ(saves("plumtavernixNew"), 1);
    const std::string sent = lastSave("plumtavernixNew");
    CloudSaveText::Parsed p = CloudSaveText::parse(sent, &sent);
    ASSERT_TRUE(p.ok()) << p.error;
    ASSERT_EQ(p.groups.size(), 3u);
    // 250 rather than 40 shows that the text was composed when the upload started, not when it was
    // sent.
    EXPECT_EQ(p.groups[0].values[0], 250);
    EXPECT_EQ(p.groups[2].values[4], 1);
    EXPECT_EQ(host().count("saveGameState", {"plumtavernixNew", sent, "", "saveData"}), 1);
}

TEST_F(CloudUpload, WhilePausedTheUploadWaits) {
    fc::Time::setTimeScale(0);
    CloudSave::uploadProgress(lsn());
    // Three seconds would be plenty, but the delay counts scaled time, which stands still at scale
    // 0.
    h->advance(3);
    EXPECT_EQ(saves("plumtavernixNew"), 0);
    fc::Time::setTimeScale(1);
    h->advance(1.1);
    EXPECT_EQ(saves("plumtavernixNew"), 1);
}

TEST_F(CloudUpload, AFailingHostEndsTheUploadQuietly) {
    host().setFailing(true);
    CloudSave::uploadProgress(lsn());
    CloudSave::onSaved("#LevelStatus#", lsn());
    h->advance(1.5);
    host().setFailing(false);
    // The count goes up even though the host failed to take its upload.
    EXPECT_EQ(h->prefString("CheckFileUpdateRequest"), "1");
    EXPECT_TRUE(h->logged("cloud save to plumtavernixNew"));
}

TEST_F(CloudUpload, TheMergeReadsTheKeptFileAndReloadsTheSceneOutsideTheFirstOne) {
    CloudTextBuilder cloud;
    cloud.openLevels(cloud.breakfast(), 9).set("Total_Cash", 3000).set("fruitBuyCount", 2);
    const std::string text = cloud.text();
    CloudSave::savecloudData(text);
    EXPECT_EQ(fileText(CloudSave::cloudFile()), text);

    // No load callback yet this run: the breakfast bar alone.
    fc::Ref<fc::GameObject> menu = h->object("menu").ref();
    ASSERT_TRUE(CloudSave::ReadGameDataLocally_afterLoading());
    // The reload takes effect in this step. The scene's name stays the same, so only the Ref,
    // which turns false when its object is destroyed, can tell that it happened.
    h->step();
    EXPECT_EQ(h->prefInt("Total_Cash"), 3000);
    EXPECT_EQ(h->prefInt("fruitBuyCount", -1), 0);  // still the launch's default, not the cloud's 2
    EXPECT_FALSE(menu) << "the scene is loaded again";
    EXPECT_EQ(h->scene(), "cloud_menu");

    // The kept file is unchanged. Delivering the text is what lets the second merge take
    // fruitBuyCount from 0 to 2.
    CloudSave::onLoadGame(text);
    h->load("engine");
    fc::Ref<fc::GameObject> splash = h->object("splash").ref();
    ASSERT_TRUE(CloudSave::ReadGameDataLocally_afterLoading());
    h->step();
    EXPECT_EQ(h->prefInt("fruitBuyCount"), 2);
    EXPECT_TRUE(splash) << "the first scene is not loaded again";
}

TEST_F(CloudUpload, AnEmptyOrMissingCloudFileMergesNothing) {
    std::filesystem::remove(CloudSave::cloudFile());
    EXPECT_FALSE(CloudSave::ReadGameDataLocally_afterLoading());
    CloudSave::savecloudData("");
    // Needed beside the content check, because fileText gives "" for a missing file too.
    EXPECT_TRUE(std::filesystem::exists(CloudSave::cloudFile()));
    EXPECT_EQ(fileText(CloudSave::cloudFile()), "");
    fc::Ref<fc::GameObject> menu = h->object("menu").ref();
    EXPECT_FALSE(CloudSave::ReadGameDataLocally_afterLoading());
    h->step();
    // The old menu object is still alive, so a merge that returned false did not reload the scene.
    EXPECT_TRUE(menu);
}

}  // namespace
