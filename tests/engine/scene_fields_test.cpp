// A scene file sets the fields it names, whatever their kind and order, and nothing else.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/engine_test_support.h"
#include "platform/engine/SceneLoader.h"
#include "platform/headless/TempDir.h"

using namespace fc;

namespace {

// Has one field of each kind a scene can set here: numbers, flag, text, vector, colour, lists and
// object references. Most start at values a scene would hardly give, such as -1 or "unset", so a
// field written by mistake, or reset to zero, shows up.
class Dial : public Component {
    FC_COMPONENT(Dial)
public:
    int count = -1;
    float speed = -1;
    bool flag = false;
    std::string text = "unset";
    Vec3 at{9, 9, 9};
    Color tint{0.5f, 0.5f, 0.5f, 0.5f};
    std::vector<int> ints{7};
    std::vector<float> floats{7};
    std::vector<std::string> words{"unset"};
    Ref<GameObject> target;
    std::vector<Ref<GameObject>> targets;
    void describe(Fields& f) override {
        f.field("count", count);
        f.field("speed", speed);
        f.field("flag", flag);
        f.field("text", text);
        f.field("at", at);
        f.field("tint", tint);
        f.field("ints", ints);
        f.field("floats", floats);
        f.field("words", words);
        f.field("target", target);
        f.field("targets", targets);
        f.method("reset", [this] { count = 0; });
    }
};
FC_REGISTER_COMPONENT(Dial)

// Lists its fields in another order, and one of them as another kind, on every second object.
class Turncoat : public Component {
    FC_COMPONENT(Turncoat)
public:
    static inline int made = 0;
    // The first object made gets false, the second true, and so on. The count is static and runs
    // on for the life of the process, so tests must read this flag and not assume which object is
    // flipped.
    const bool flipped = ++made % 2 == 0;
    std::string first, second;
    int whole = -1;
    float part = -1;
    void describe(Fields& f) override {
        if (flipped) {
            f.field("part", part);
            f.field("second", second);
            f.field("first", first);
        } else {
            f.field("first", first);
            f.field("second", second);
            // The same name "part" is bound to an int here and to a float in the other branch. A
            // loader that remembered the place or kind of a field from an earlier object would
            // write to the wrong member.
            f.field("part", whole);
        }
    }
};
FC_REGISTER_COMPONENT(Turncoat)

class SceneFields : public ::testing::Test {
protected:
    // The folders come first, then the engine that is pointed at them. Scene files may be written
    // later, as long as it is before loadSceneNow.
    SceneFields() {
        std::filesystem::create_directory(std::filesystem::path(dir.path()) / "scenes");
        std::filesystem::create_directory(std::filesystem::path(dir.path()) / "templates");
        EngineOptions o;
        o.assetsDir = dir.path();
        engine = std::make_unique<Engine>(o);
    }
    void write(const std::string& path, const std::string& json) {
        // The path has no extension, as in "scenes/fields". The stream is a temporary, so the file
        // is flushed and closed when the statement ends and is complete before a load reads it.
        std::ofstream(std::filesystem::path(dir.path()) / (path + ".json"), std::ios::trunc) << json;
    }
    // Declared before the engine, so it is built first and destroyed last: the engine never
    // outlives the object that holds its assets folder.
    TempDir dir;
    std::unique_ptr<Engine> engine;
};

TEST_F(SceneFields, SetsTheNamedFieldsInAnyOrderAndLeavesTheRest) {
    write("templates/dial",
          R"({"name": "dial", "components": [{"type": "Dial", "text": "from template", "count": 1}]})");
    // Objects "one" and "two" stand last in the file, after the references to them, so references
    // must be resolved by name once all the objects exist. The "override" entry changes the Dial
    // that came from the template: its speed becomes 3 while the template's text and count stay.
    write("scenes/fields", R"({"objects": [
        {"name": "all", "components": [{"type": "Dial", "targets": ["one", null, "two"], "words": ["a", "b"],
            "floats": [0.5, 2], "ints": [3, -4], "tint": [1, 0, 0], "at": [1, 2], "text": "hi", "flag": true,
            "speed": 2.5, "count": 42, "target": "two"}]},
        {"name": "some", "components": [{"type": "Dial", "speed": 1.5, "target": "one"}]},
        {"name": "placed", "template": "dial", "components": [{"type": "Dial", "override": true, "speed": 3}]},
        {"name": "one"}, {"name": "two"}]})");
    engine->loadSceneNow("fields");
    auto* all = GameObject::find("all")->getComponent<Dial>();
    EXPECT_EQ(all->count, 42);
    EXPECT_EQ(all->speed, 2.5f);
    EXPECT_TRUE(all->flag);
    EXPECT_EQ(all->text, "hi");
    // Two numbers set x and y and make z 0, not the field's starting 9. In the same way a colour
    // of three numbers gets alpha 1, not the 0.5 it began with.
    EXPECT_EQ(all->at, Vec3(1, 2, 0));
    EXPECT_EQ(all->tint.r, 1.0f);
    EXPECT_EQ(all->tint.a, 1.0f);
    // The list from the scene replaces the starting {7}; it is not added to it.
    EXPECT_EQ(all->ints, (std::vector<int>{3, -4}));
    EXPECT_EQ(all->floats, (std::vector<float>{0.5f, 2}));
    EXPECT_EQ(all->words, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(all->target.get(), GameObject::find("two"));
    ASSERT_EQ(all->targets.size(), 3u);
    EXPECT_EQ(all->targets[0].get(), GameObject::find("one"));
    // A null in a list of references keeps its slot as an empty one, so "two" stays at index 2.
    EXPECT_FALSE(all->targets[1].get());
    EXPECT_EQ(all->targets[2].get(), GameObject::find("two"));

    auto* some = GameObject::find("some")->getComponent<Dial>();
    EXPECT_EQ(some->speed, 1.5f);
    EXPECT_EQ(some->target.get(), GameObject::find("one"));
    // Fields the scene leaves out keep the values their class gave them.
    EXPECT_EQ(some->count, -1);
    EXPECT_EQ(some->text, "unset");
    EXPECT_EQ(some->at, Vec3(9, 9, 9));
    EXPECT_EQ(some->ints, std::vector<int>{7});
    EXPECT_TRUE(some->targets.empty());

    auto* placed = GameObject::find("placed")->getComponent<Dial>();
    EXPECT_EQ(placed->text, "from template");
    EXPECT_EQ(placed->count, 1);
    EXPECT_EQ(placed->speed, 3.0f);
}

// Each of the three objects names its fields in a different order, and the class lists them in
// two. Values must therefore be matched by name for each object.
TEST_F(SceneFields, AClassListingItsFieldsDifferentlyOnEachObjectStillGetsEveryValue) {
    write("scenes/turncoats", R"({"objects": [
        {"name": "a", "components": [{"type": "Turncoat", "second": "a2", "first": "a1", "part": 1.75}]},
        {"name": "b", "components": [{"type": "Turncoat", "first": "b1", "part": 2.5, "second": "b2"}]},
        {"name": "c", "components": [{"type": "Turncoat", "part": 3.25, "second": "c2", "first": "c1"}]}]})");
    engine->loadSceneNow("turncoats");
    int flipped = 0;
    for (const char* name : {"a", "b", "c"}) {
        auto* t = GameObject::find(name)->getComponent<Turncoat>();
        EXPECT_EQ(t->first, std::string(name) + "1");
        EXPECT_EQ(t->second, std::string(name) + "2");
        const float part = name[0] == 'a' ? 1.75f : name[0] == 'b' ? 2.5f : 3.25f;
        if (t->flipped) {
            EXPECT_EQ(t->part, part) << name;
            ++flipped;
        } else {
            // The int takes the whole part of the number: 1.75 gives 1, 2.5 gives 2 and 3.25 gives
            // 3.
            EXPECT_EQ(t->whole, int(part)) << name;
        }
    }
    // Of three objects made in a row one or two are flipped, wherever the count stood before. The
    // two checks make sure both ways of listing were met.
    EXPECT_GT(flipped, 0);
    EXPECT_LT(flipped, 3);
}

}  // namespace
