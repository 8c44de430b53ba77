/*
 * Runs small scenes through the engine and checks the rules for objects, components, scene loading
 * and templates. Most tests build a BareEngine, empty or with a named scene, change objects, and
 * call step() to let delayed work happen: start(), destruction and requested scene loads.
 * Components defined here write their callbacks to the shared journal(), which tests clear before
 * the part they examine. loadSceneNow() loads at once and throws SceneError, while
 * SceneManager::loadScene() only files a request. The last group writes its own scene files to a
 * temporary folder to test repeated loads and edits.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/engine_test_support.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneLoader.h"
#include "platform/headless/TempDir.h"
#include "platform/ui/Label.h"

using namespace fc;

namespace {

// Writes each lifecycle callback to journal() with its label in front, so a test can compare the
// order of calls across several objects.
class Recorder : public Component {
    FC_COMPONENT(Recorder)
public:
    std::string label = "r";
    Ref<GameObject> target;
    void awake() override { journal().push_back(label + ":awake"); }
    void start() override { journal().push_back(label + ":start"); }
    void onEnable() override { journal().push_back(label + ":enable"); }
    void onDisable() override { journal().push_back(label + ":disable"); }
    void onDestroy() override { journal().push_back(label + ":destroy"); }
    void update() override {
        if (logUpdates) journal().push_back(label + ":update");
    }
    // Off by default, so that running steps does not fill the journal of tests that look only at
    // the other callbacks.
    bool logUpdates = false;
    // The names given here are the keys a scene file uses: "label" and "target" appear beside
    // "type": "Recorder" in the scene written further down. A reference is written there as the
    // name of an object.
    void describe(Fields& f) override {
        f.field("label", label);
        f.field("target", target);
        f.field("logUpdates", logUpdates);
        // Only requests the load, so the object whose button led here is still alive when the
        // handler returns.
        f.method("requestHome", [] { SceneManager::loadScene("engine_b"); });
    }
};
FC_REGISTER_COMPONENT(Recorder)

class Late : public Component {
    FC_COMPONENT(Late)
public:
    // Early and Recorder declare no order of their own, so this value puts Late after both of them
    // even when it was created first.
    static constexpr int kExecutionOrder = 100;
    void update() override { journal().push_back("late:update"); }
};
FC_REGISTER_COMPONENT(Late)

class Early : public Component {
    FC_COMPONENT(Early)
public:
    void update() override { journal().push_back("early:update"); }
};
FC_REGISTER_COMPONENT(Early)

}  // namespace

TEST(Objects, FindRules) {
    BareEngine e("engine_a");
    EXPECT_NE(GameObject::find("panel/title"), nullptr);
    EXPECT_NE(GameObject::find("title"), nullptr);
    EXPECT_EQ(GameObject::find("hidden"), nullptr) << "find sees active objects only";
    EXPECT_EQ(GameObject::find("nope/title"), nullptr);
    auto* panel = GameObject::find("panel");
    // The lines below use panel directly, so a null must end the test here.
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->child("hidden"), nullptr) << "child() walks inactive children too";
    EXPECT_NE(panel->child("hidden/deep"), nullptr);
    EXPECT_NE(GameObject::findAny("hidden/deep"), nullptr);

    EXPECT_EQ(GameObject::findAllWithTag("empty").size(), 2u) << "one of the three is hidden";
    auto* seat = GameObject::findWithTag("empty");
    ASSERT_NE(seat, nullptr);
    EXPECT_EQ(seat->name(), "seat1");
    seat->setTag("filled");
    // With seat1 retagged, seat2 is the first active match. Giving seat1 its tag back must put it
    // in front again, not at the end of the list.
    EXPECT_EQ(GameObject::findWithTag("empty")->name(), "seat2");
    seat->setTag("empty");
    EXPECT_EQ(GameObject::findWithTag("empty")->name(), "seat1") << "tag lists stay in creation order";
    seat->setName("renamed");
    EXPECT_EQ(GameObject::find("seat1"), nullptr);
    EXPECT_EQ(GameObject::find("renamed"), seat);
    setActive(Ref<GameObject>{}, true);  // an empty handle is harmless
}

TEST(Objects, SceneFieldsAndReferencesAreSet) {
    BareEngine e("engine_a");
    auto* r = GameObject::find("panel")->getComponent<Recorder>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->label, "panel");
    ASSERT_TRUE(r->target);
    EXPECT_EQ(r->target->name(), "deep");
}

TEST(Objects, TwoPhaseCreationAndActiveCallbacks) {
    // The journal outlives each test, so entries left by an earlier one must go before whole lists
    // are compared.
    journal().clear();
    BareEngine e;
    auto* o = GameObject::create("o");
    auto* r = o->addComponent<Recorder>();
    // On an active object, awake() and onEnable() run inside addComponent(), before the default
    // label can be changed. start() waits for the next step.
    EXPECT_EQ(journal(), (std::vector<std::string>{"r:awake", "r:enable"}));
    e.step();
    EXPECT_EQ(journal().back(), "r:start");
    journal().clear();
    o->setActive(false);
    o->setActive(true);
    // Switching off and on again gives just this pair; awake() is not repeated.
    EXPECT_EQ(journal(), (std::vector<std::string>{"r:disable", "r:enable"}));
    (void)r;

    journal().clear();
    auto* t = Resources::instantiate("box");
    EXPECT_EQ(t->name(), "box") << "clones keep the template's names";
    EXPECT_NE(t->child("lid"), nullptr);
    EXPECT_EQ(journal(), (std::vector<std::string>{"box:awake", "box:enable"})) << "awake before instantiate returns";
    e.step();
    EXPECT_EQ(journal().back(), "box:start");
}

TEST(Objects, ExecutionOrderThenCreationOrder) {
    BareEngine e;
    // Made first on purpose: by creation order alone, late:update would come first.
    GameObject::create("l")->addComponent<Late>();
    GameObject::create("e1")->addComponent<Early>();
    auto* r = GameObject::create("e2")->addComponent<Recorder>();
    r->logUpdates = true;
    // Uses up the Recorder's start(), so that the journal of the second step holds updates only.
    e.step();
    journal().clear();
    e.step();
    EXPECT_EQ(journal(), (std::vector<std::string>{"early:update", "r:update", "late:update"}));
}

TEST(Objects, WeakHandlesEmptyAfterTheDestroyTakesEffect) {
    BareEngine e;
    auto* o = GameObject::create("o");
    GameObject::create("kid", o);
    // Handles are taken before the destroy, one on the object and one on its child, to show that
    // the child goes with its parent.
    auto ref = o->ref();
    auto kid = o->child("kid")->ref();
    GameObject::destroy(o);
    EXPECT_TRUE(ref) << "destroy happens at the end of the step";
    e.step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(kid);
    GameObject::destroy(ref);  // harmless
    e.step();
    EXPECT_EQ(GameObject::find("o"), nullptr);
}

TEST(Objects, DelayedDestroyUsesScaledTime) {
    BareEngine e;
    auto ref = GameObject::create("o")->ref();
    GameObject::destroy(ref.get(), 0.5f);
    // The limit is checked from both sides: the object outlives 29 steps and is gone after the
    // 30th, which fits steps of 1/60 s, as 30/60 = 0.5.
    e.step(29);
    EXPECT_TRUE(ref);
    e.step();
    EXPECT_FALSE(ref);
}

TEST(Scenes, LoadHappensAtTheEndOfTheStepAndTheLastRequestWins) {
    journal().clear();
    BareEngine e("engine_a");
    auto* keeper = GameObject::create("keeper");
    GameObject::dontDestroyOnLoad(keeper);
    auto* rec = keeper->addComponent<Recorder>();
    rec->label = "keeper";
    // Two requests in one step: the second replaces the first, and until step() runs the old scene
    // and its objects stay fully usable.
    SceneManager::loadScene("engine_a");
    SceneManager::loadScene("engine_b");
    EXPECT_EQ(SceneManager::activeSceneName(), "engine_a");
    EXPECT_NE(GameObject::find("panel"), nullptr);
    e.step();
    EXPECT_EQ(SceneManager::activeSceneName(), "engine_b");
    EXPECT_EQ(GameObject::find("panel"), nullptr);
    EXPECT_NE(GameObject::find("bRoot"), nullptr);
    // Compares the pointer, so a new object that happens to be called "keeper" would not pass.
    EXPECT_EQ(GameObject::find("keeper"), keeper) << "survives scene loads";
}

TEST(Scenes, MissingSceneAtRunTimeLogsAndStays) {
    BareEngine e("engine_a");
    // A request for a missing scene must not throw, unlike loadSceneNow(), which reports the same
    // mistake with a SceneError in the tests below.
    SceneManager::loadScene("no_such_scene");
    e.step();
    EXPECT_EQ(SceneManager::activeSceneName(), "engine_a");
    EXPECT_TRUE(Log::contains("no_such_scene"));
}

TEST(Scenes, ButtonsCallHandlersByName) {
    BareEngine e("engine_a");
    e.tapAt(GameObject::find("homeButton")->position());
    // No step() is needed here: the requested load has taken effect by the time tapAt() returns.
    EXPECT_EQ(SceneManager::activeSceneName(), "engine_b");
}

TEST(Scenes, ACoverInFrontBlocksTheButton) {
    BareEngine e("engine_a");
    // Uses findAny() because find() sees active objects only, and the cover is switched on just
    // below.
    auto* cover = GameObject::findAny("cover");
    cover->setActive(true);
    e.tapAt(GameObject::find("homeButton")->position());
    EXPECT_EQ(SceneManager::activeSceneName(), "engine_a");
}

// The message must hold both strings: the scene's name, to tell which file is at fault, and the
// fragment, to tell what is wrong in it.
struct BadScene {
    const char* scene;
    const char* fragment;
};
class BadScenes : public ::testing::TestWithParam<BadScene> {};
TEST_P(BadScenes, StopLoadingWithOneClearMessage) {
    BareEngine e;
    try {
        e.engine->loadSceneNow(GetParam().scene);
        // Reached only when the load did not throw, so a bad scene that loads is a failure and not
        // a silent pass.
        FAIL() << "loaded";
    } catch (const SceneError& err) {
        std::string msg = err.what();
        EXPECT_NE(msg.find(GetParam().scene), std::string::npos) << msg;
        EXPECT_NE(msg.find(GetParam().fragment), std::string::npos) << msg;
    }
}
// The scene name doubles as the test's name, so each must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Engine, BadScenes,
                         ::testing::Values(BadScene{"bad_parse", "does not parse"},
                                           BadScene{"bad_component", "unknown component \"NoSuchThing\""},
                                           BadScene{"bad_field", "no field \"colour\""},
                                           BadScene{"bad_ref", "missing object \"ghost\""},
                                           BadScene{"bad_template", "no template"},
                                           BadScene{"missing_scene", "no such file"},
                                           BadScene{"bad_name_type", "\"name\" must be a string"},
                                           BadScene{"bad_active_type", "\"active\" must be true or false"},
                                           BadScene{"bad_enabled_type", "\"enabled\" must be true or false"},
                                           BadScene{"bad_modal_type", "\"modal\" must be true or false"},
                                           BadScene{"bad_value_type", "x.Label.text: wrong value"},
                                           // Numbers that do not fit their field, or any double.
                                           BadScene{"bad_huge_number", "does not parse"},
                                           BadScene{"bad_int_range", "x.SpriteRenderer.sortingOrder: wrong value"},
                                           BadScene{"bad_unsigned_range", "sortingOrder: wrong value"},
                                           BadScene{"bad_float_range", "PolygonCollider2D.points[2]: wrong value"},
                                           BadScene{"bad_color_range", "SpriteRenderer.color: wrong value"}),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST(Objects, AParentAndItsChildDestroyedInTheSameStep) {
    BareEngine e;
    auto* parent = GameObject::create("parent");
    auto* child = GameObject::create("child", parent);
    // The two pairs cover both orders: here the parent is queued before its child, while below the
    // child, late, is queued before its parent with the same delay.
    GameObject::destroy(parent);
    GameObject::destroy(child);  // freed with its parent before its own turn comes
    auto* late = GameObject::create("late", GameObject::create("lateParent"));
    GameObject::destroy(late, 0.1f);
    GameObject::destroy(late->parent(), 0.1f);
    // Ten steps leave room for the 0.1 s delay to run out: at 1/60 s each they make about 0.17 s.
    e.step(10);
    EXPECT_EQ(GameObject::findAny("parent"), nullptr);
    EXPECT_EQ(GameObject::findAny("child"), nullptr);
    EXPECT_EQ(GameObject::findAny("late"), nullptr);
}

TEST(Scenes, AWrongValueFailsBeforeTheOldSceneIsUnloaded) {
    BareEngine e("engine_a");
    EXPECT_THROW(e.engine->loadSceneNow("bad_value_type"), SceneError);
    // Both the objects and the scene's name must be the old ones: the values are checked before
    // anything is unloaded.
    EXPECT_NE(GameObject::find("panel/title"), nullptr);
    EXPECT_EQ(e.engine->sceneName(), "engine_a");
}

TEST(Scenes, AFileThatFailsHalfWayLeavesNothingBehind) {
    BareEngine e;
    journal().clear();
    EXPECT_THROW(e.engine->loadSceneNow("bad_ref_late"), SceneError);
    EXPECT_EQ(GameObject::findAny("good"), nullptr);
    EXPECT_EQ(GameObject::findAny("goodChild"), nullptr);
    // The engine started without a scene, so any object counted here would be a leftover of the
    // failed load.
    EXPECT_EQ(e.engine->objectCount(), 0u);
    EXPECT_TRUE(journal().empty()) << "nothing awoke";

    // The same rule for templates: a failed instantiate() must not leave a half-built child under
    // the parent it was given.
    auto* holder = GameObject::create("holder");
    EXPECT_THROW(Resources::instantiate("broken_box", holder), SceneError);
    try {
        Resources::instantiate("huge_number", holder);
        ADD_FAILURE() << "loaded";
    } catch (const SceneError& err) {
        EXPECT_NE(std::string(err.what()).find("templates/huge_number.json: does not parse"), std::string::npos)
            << err.what();
    }
    EXPECT_EQ(holder->childCount(), 0);
    EXPECT_EQ(GameObject::findAny("broken_lid"), nullptr);
    e.step(2);  // and the engine runs on
    // The one object is holder itself.
    EXPECT_EQ(e.engine->objectCount(), 1u);
}

TEST(Objects, EachEngineReadsTheTemplatesOfItsOwnAssetsFolder) {
    {
        // The inner block ends this engine before the next one is made. Both folders have a
        // template called "Engine", so one remembered by name alone would hand the bare version to
        // the second engine.
        BareEngine e;
        EXPECT_EQ(Resources::instantiate("Engine")->childCount(), 0);  // the test assets' bare "Engine"
    }
    EngineOptions o;
    o.assetsDir = FC_ASSETS_DIR;
    Engine game(o);
    EXPECT_NE(Resources::instantiate("Engine")->child("SoundController/BG_play"), nullptr);
}

// A scene is parsed and checked once; every load still builds fresh objects from it, and a file edited on disk
// is read again.
class SceneFiles : public ::testing::Test {
protected:
    // The templates are linked from the test assets so that "box" can be used, while scenes is a
    // real folder the tests may write to.
    SceneFiles() {
        namespace fs = std::filesystem;
        fs::create_directory_symlink(fs::path(FC_TEST_ASSETS_DIR) / "templates", fs::path(dir.path()) / "templates");
        fs::create_directory(fs::path(dir.path()) / "scenes");
        EngineOptions o;
        o.assetsDir = dir.path();
        engine = std::make_unique<Engine>(o);
    }
    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // next load reads the complete file. Writing the same name again replaces the old contents.
    void write(const std::string& name, const std::string& json) {
        std::ofstream(std::filesystem::path(dir.path()) / "scenes" / (name + ".json"), std::ios::trunc) << json;
    }
    // The path must name an existing object with a Label, as neither pointer is checked. Returns a
    // copy, which stays valid when the scene is replaced.
    static std::string text(const char* path) { return GameObject::findAny(path)->getComponent<Label>()->text; }

    // Declared before engine, so the folder exists when the engine is given its path and is
    // destroyed only after the engine.
    TempDir dir;
    std::unique_ptr<Engine> engine;
};

TEST_F(SceneFiles, ALoadAgainBuildsFreshObjectsWithTheFilesValues) {
    write("again", R"({"objects": [
        {"name": "panel", "components": [{"type": "Recorder", "label": "panel", "target": "lid"}],
         "children": [{"name": "title", "components": [{"type": "Label", "text": "Hello"}]},
                      {"template": "box", "pos": [1, 2]}]}]})");
    engine->loadSceneNow("again");
    // Changes the live objects only. If the second load reused them, or if they wrote back into
    // the kept scene, "changed" would show up below.
    GameObject::findAny("title")->getComponent<Label>()->text = "changed";
    GameObject::findAny("panel")->getComponent<Recorder>()->label = "changed";
    Ref<GameObject> firstLid = GameObject::findAny("lid")->ref();
    journal().clear();
    engine->loadSceneNow("again");
    EXPECT_EQ(text("title"), "Hello");
    auto* panel = GameObject::findAny("panel")->getComponent<Recorder>();
    EXPECT_EQ(panel->label, "panel");
    EXPECT_FALSE(firstLid.get()) << "the first load's objects are gone";
    ASSERT_TRUE(panel->target.get());
    // The first load had a "lid" as well, so a reference settled once and kept with the scene
    // would point at the destroyed one.
    EXPECT_EQ(panel->target.get(), GameObject::findAny("lid")) << "the reference is to the new lid";
    // A position of two numbers leaves z at 0.
    EXPECT_EQ(GameObject::findAny("box")->localPosition(), Vec3(1, 2, 0));
    std::vector<std::string> awakes;
    // Unloading the first scene also writes to the journal, so only the awake entries are
    // compared. The title has no Recorder and adds none.
    for (const std::string& e : journal())
        if (e.ends_with(":awake")) awakes.push_back(e);
    EXPECT_EQ(awakes, (std::vector<std::string>{"panel:awake", "box:awake"}));
    // Panel, title, box and the box's lid: the four objects of one load, with none left from the
    // first.
    EXPECT_EQ(engine->objectCount(), 4u);
}

TEST_F(SceneFiles, AFileEditedOnDiskIsReadAgainAndABrokenEditStillFails) {
    write("edited", R"({"objects": [{"name": "title", "components": [{"type": "Label", "text": "Hello"}]}]})");
    engine->loadSceneNow("edited");
    // Same length: only the text itself tells the files apart.
    write("edited", R"({"objects": [{"name": "title", "components": [{"type": "Label", "text": "Jello"}]}]})");
    engine->loadSceneNow("edited");
    EXPECT_EQ(text("title"), "Jello");

    // The closing brace of the whole document is missing, so the text no longer parses.
    write("edited", R"({"objects": [{"name": "title", "components": [{"type": "Label", "text": "Jello"}]}])");
    try {
        engine->loadSceneNow("edited");
        ADD_FAILURE() << "loaded";
    } catch (const SceneError& err) {
        EXPECT_NE(std::string(err.what()).find("scenes/edited.json: does not parse"), std::string::npos) << err.what();
    }
    // This text parses but names a field Label does not have, so it fails in the check that
    // follows parsing.
    write("edited", R"({"objects": [{"name": "title", "components": [{"type": "Label", "colour": "red"}]}]})");
    EXPECT_THROW(engine->loadSceneNow("edited"), SceneError);
    // Loads the unchanged file a second time: it must fail again, not pass as a text already seen.
    EXPECT_THROW(engine->loadSceneNow("edited"), SceneError) << "a failed check is not kept";
    EXPECT_EQ(text("title"), "Jello") << "the scene before stays";

    write("edited", R"({"objects": [{"name": "title", "components": [{"type": "Label", "text": "Hello"}]}]})");
    // After the failures a good file must load again, and with its own text rather than the
    // "Jello" still on screen.
    engine->loadSceneNow("edited");
    EXPECT_EQ(text("title"), "Hello");
}
