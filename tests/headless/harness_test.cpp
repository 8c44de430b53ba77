/*
 * Checks the GameHarness that other tests use to drive the game inside the test process. A harness
 * is built from HarnessOptions, with the scene given at once or loaded later, and then tapped,
 * stepped and read by object path. Statics live for the whole process and Prefs is reached through
 * static calls, so the tests depend on a new harness starting from known values. The last test
 * also looks past the harness, at the database file and the folder on disk.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "TouchProbe.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/DataFolderLock.h"
#include "platform/prefs/Prefs.h"
#include "support/GameHarness.h"

namespace {

HarnessOptions testAssets() {
    HarnessOptions o;
    o.assetsDir = FC_TEST_ASSETS_DIR;
    return o;
}

TEST(GameHarness, StartsFromTheGamesStaticValuesAndSeesPrefsSetBeforeLoad) {
    TouchProbe::level = 40;  // left over from an earlier test in the same process
    // Building the harness puts the static back to its starting value, so the 40 above is gone and
    // 3 is read.
    GameHarness h(testAssets());
    EXPECT_EQ(h.staticValue("TouchProbe.level"), "3");
    h.setStatic("TouchProbe.level", "9");
    // Statics and prefs are set between building the harness and loading the scene, because the
    // info label is expected to show them right after the load.
    fc::Prefs::setInt("probe_level", 4);
    h.load("script_touch");
    // The dash stands where the probe_name pref would be shown; it was not set here.
    EXPECT_EQ(h.label("info"), "level 9 pref 4 - hello");
    EXPECT_EQ(h.prefInt("probe_level"), 4);
    EXPECT_THROW(h.setStatic("TouchProbe.level", "nine"), std::invalid_argument);
}

TEST(GameHarness, TapsAndDragsGoThroughThePointer) {
    GameHarness h("script_touch", testAssets());
    h.tap("counter");
    EXPECT_EQ(h.label("counter"), "down 1");
    EXPECT_EQ(h.component<TouchProbe>("counter").presses, 1);

    h.press("counter");
    h.drag("tray/plate");
    // The pressed object follows the pointer, so after the drag it sits exactly where the plate
    // is.
    EXPECT_TRUE(h.object("counter").position() == h.object("tray/plate").position());
    EXPECT_EQ(h.tag("counter"), "touching plate");
    h.release();
    EXPECT_EQ(h.tag("counter"), "up");
    // One press from the tap and one from press(). The drag and the release add none.
    EXPECT_EQ(h.label("counter"), "down 2");
}

TEST(GameHarness, SecondsAreWholeSteps) {
    GameHarness h("script_basic", testAssets());
    h.advance(0.1);
    // At 60 steps a second, 0.1 s is 6 steps, and the 1/60 s below adds one more. The count also
    // shows that loading the scene took no steps.
    EXPECT_EQ(h.engine().stepCount(), 6u);
    h.advance(1.0 / 60.0);
    EXPECT_EQ(h.engine().stepCount(), 7u);
}

// A missing object, label, component or static gives runtime_error, while a call out of order,
// such as a drag with nothing pressed, gives logic_error. Neither type derives from the other, so
// the two cannot be mixed up here.
TEST(GameHarness, NamingSomethingThatIsNotThereFailsLoudly) {
    GameHarness h("script_basic", testAssets());
    EXPECT_THROW(h.tap("nowhere"), std::runtime_error);
    EXPECT_THROW(h.label("plain"), std::runtime_error);  // an object without a label
    EXPECT_THROW(h.component<TouchProbe>("plain"), std::runtime_error);
    EXPECT_THROW(h.staticValue("nobody.home"), std::runtime_error);
    EXPECT_THROW(h.drag("seat1"), std::logic_error);  // nothing pressed
    // An inactive object is still found: active() answers false instead of throwing, and exists()
    // below is true for a title that is inactive too.
    EXPECT_FALSE(h.active("hud/hint"));
    EXPECT_TRUE(h.exists("panel/title"));
}

TEST(GameHarness, CapturesTracesAndLogLines) {
    GameHarness h("script_touch", testAssets());
    h.step();
    EXPECT_EQ(h.traces(),
              (std::vector<std::string>{"scene loaded script_touch", "probe started counter", "probe started bomb"}));
    // A load that fails while a scene is running does not throw out of the step. It is logged and
    // the current scene stays.
    fc::SceneManager::loadScene("no_such_scene");
    h.step();
    EXPECT_TRUE(h.logged("no_such_scene"));
    EXPECT_EQ(h.scene(), "script_touch");
}

TEST(GameHarness, PersistentObjectsSurviveSceneLoads) {
    HarnessOptions o = testAssets();
    o.bootstrap = true;
    GameHarness h(o);
    h.load("script_basic");
    // The second load replaces a scene that was already in place, and Engine has to outlive that.
    h.load("script_touch");
    EXPECT_TRUE(h.exists("Engine"));
}

TEST(GameHarness, ATempFolderStoreKeepsPrefsOnDisk) {
    HarnessOptions o = testAssets();
    o.tempFolder = true;
    std::string dir;
    {
        GameHarness h("script_basic", o);
        // Copied out of the inner block, because the path is needed once the harness is gone.
        dir = h.dataDir();
        ASSERT_FALSE(dir.empty());
        fc::Prefs::setInt("Total_Cash", 5);
        // Read by another connection: a second store on the folder would be a second game, and is refused.
        sqlite3* db = nullptr;
        // The harness still has the store open. A separate connection sees only committed data, so
        // finding 5 shows that setInt reached the disk without waiting for the harness to close.
        ASSERT_EQ(sqlite3_open_v2((dir + "/prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* s = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'Total_Cash'", -1, &s, nullptr),
                  SQLITE_OK);
        EXPECT_EQ(sqlite3_step(s), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(s, 0), 5);
        // The statement must be finalized first; sqlite3_close refuses to close a connection that
        // still has one.
        sqlite3_finalize(s);
        sqlite3_close(db);
        EXPECT_THROW(fc::SqlitePrefStore::open(dir), fc::DataFolderInUse);
    }
    // Destroying the harness at the end of the block removes its folder.
    EXPECT_FALSE(std::filesystem::exists(dir));
}

}  // namespace
