#include <algorithm>
#include <filesystem>

#include "CloudSaveFixture.h"
#include "StandInHost.h"
#include "platform/headless/TempDir.h"
#include "services/CloudSave.h"
#include "services/LeaderboardScript_New.h"

namespace {

// Two installations, each with its own data folder, and one stand-in cloud kept in a folder of its own.
class NewPhone : public ::testing::Test {
protected:
    NewPhone() {
        resetHost();
        host().cloud().setFolder(cloudDir.path());
    }
    ~NewPhone() override {
        // The game goes first, while the host and the cloud folder it may use still exist; the
        // folder itself is removed after this body, with the members.
        phone.reset();
        resetHost();
    }

    // A fresh installation with its first-run counter, on the menu scene.
    void install() {
        // The old game is destroyed before the new one is built, so two never run side by side.
        phone.reset();
        HarnessOptions o;
        o.assetsDir = FC_TEST_ASSETS_DIR;
        o.bootstrap = true;
        o.tempFolder = true;
        phone = std::make_unique<GameHarness>(o);
        fc::GameObject& engine = phone->object("Engine");
        if (!engine.getComponent<LeaderboardScript_New>()) engine.addComponent<LeaderboardScript_New>();
        if (!fc::Prefs::hasKey("CheckFileUpdateRequest")) fc::Prefs::setString("CheckFileUpdateRequest", "0");
        phone->load("cloud_menu");
        phone->step();  // the first-run defaults are written as the services start
        // Forgets the calls made during start-up, so later counts cover only what the test
        // triggers. The cloud's contents have to survive this, or the second installation would
        // find no save.
        host().clear();
    }
    LeaderboardScript_New& lsn() { return phone->component<LeaderboardScript_New>("Engine"); }

    // Entries equal to 1 are open levels, so {1, 1, 0} gives 2.
    static int openCountOf(const char* key) {
        auto a = PrefCodec::loadIntArray(key);
        return static_cast<int>(std::count(a.begin(), a.end(), 1));
    }

    fc::TempDir cloudDir;
    std::unique_ptr<GameHarness> phone;
};

TEST_F(NewPhone, ProgressSavedAfterAPurchaseIsRestoredIntoAFreshInstallation) {
    install();
    // Copied now, because the next install() destroys this phone.
    const std::string firstDataDir = phone->dataDir();
    playProfile();
    fc::Prefs::setInt("Total_Cash", 400);
    fc::Prefs::setString("CheckFileUpdateRequest", "0");
    lsn().MakeScreenshotAndSaveGameData();  // a purchase
    phone->advance(3);
    // Taken while the first phone's preferences are still in use; the second install() replaces
    // them.
    const auto played = prefSnapshot();
    EXPECT_EQ(phone->prefString("CheckFileUpdateRequest"), "1");
    EXPECT_TRUE(std::filesystem::exists(cloudDir.path() + "/plumtavernixNew.txt"));
    EXPECT_EQ(host().cloud().read("GameRequestNew"), "1");

    install();  // the new phone: a data folder of its own, nothing played
    ASSERT_NE(phone->dataDir(), firstDataDir);
    fc::Prefs::setInt("Total_Cash", 999);  // the first-run coins are more than the save holds
    fc::Prefs::setInt("isTutorial", 1);
    // The reference turns false once its object is destroyed, which shows below that the scene was
    // loaded again.
    fc::Ref<fc::GameObject> menu = phone->object("menu").ref();
    lsn().onServicesConnected("");  // signed in
    phone->step(3);

    EXPECT_EQ(host().count("loadGameState", {"GameRequestNew"}), 1);
    EXPECT_FALSE(menu) << "the scene is loaded again with the restored progress";
    auto expected = played;
    // Coins are the exception to taking over the saved values: the larger amount stays, here 999
    // over the saved 400.
    expected["Total_Cash"] = 999;
    expectSameProgress(expected);
    EXPECT_EQ(PrefCodec::loadBool("isTutorial"), std::get<int>(played.at("isTutorial")) == 1);
    EXPECT_EQ(CloudSave::loadedstring, *host().cloud().read("plumtavernixNew"));
}

TEST_F(NewPhone, AGameStartedSignedInRestoresAtLaunch) {
    CloudTextBuilder cloud;
    cloud.openLevels(cloud.breakfast(), 6).set("Total_Cash", 4321);
    host().cloud().write("plumtavernixNew", cloud.text());
    host().cloud().write("GameRequestNew", "1");
    // Signing in isn't triggered by hand here, unlike in the other restore tests; loading the
    // start-up scene has to lead to the request by itself.
    GameHarness game(HarnessOptions{.bootstrap = true, .tempFolder = true});
    fc::Prefs::setInt("privacypolicy", 1);
    game.load("engine");
    game.advance(1);
    EXPECT_EQ(host().count("loadGameState", {"GameRequestNew"}), 1);
    EXPECT_EQ(game.prefInt("Total_Cash"), 4321);
    EXPECT_EQ(openCountOf("level_no_array"), 6);
}

TEST_F(NewPhone, AnEmptyCloudRestoresNothing) {
    install();
    fc::Prefs::setInt("Total_Cash", 999);
    const auto before = prefSnapshot();
    lsn().onServicesConnected("");
    phone->step(3);
    // Shows that the cloud was really asked, so the unchanged preferences aren't just the result
    // of no request.
    EXPECT_EQ(host().count("loadGameState", {"GameRequestNew"}), 1);
    EXPECT_EQ(prefSnapshot(), before);
}

TEST_F(NewPhone, SlotNamesThatWouldLeaveTheCloudFolderAreRefused) {
    for (const char* slot : {"../escape", "a/b", "", "..", "slot name"}) {
        SCOPED_TRACE(slot);
        EXPECT_THROW(host().cloud().write(slot, "x"), fc::HostError);
    }
    // Slots are stored as the name plus ".txt", so "../escape" would have landed beside the cloud
    // folder, in its parent.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(cloudDir.path()).parent_path() / "escape.txt"));
}

}  // namespace
