// Scene and template files as a careless edit or a hostile download could leave them, through the real
// loader: only the loader's own error (naming the file) may come out, and a failed load leaves no object.
// The first byte picks a scene (even) or a template instantiated under a holder (odd).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneLoader.h"

namespace fs = std::filesystem;

namespace {

// One field of every kind a scene can set.
class FuzzProbe : public fc::Component {
    FC_COMPONENT(FuzzProbe)
public:
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string text;
    fc::Vec3 at;
    fc::Color tint;
    std::vector<int> ints;
    std::vector<float> floats;
    std::vector<std::string> words;
    fc::Ref<fc::GameObject> target;
    std::vector<fc::Ref<fc::GameObject>> targets;
    void describe(fc::Fields& f) override {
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
    }
};
FC_REGISTER_COMPONENT(FuzzProbe)

void check(bool ok) {
    if (!ok) std::abort();
}

struct World {
    fs::path assets;
    std::unique_ptr<fc::Engine> engine;

    World() {
        char pattern[] = "/tmp/fourcounters-fuzz-XXXXXX";
        assets = mkdtemp(pattern);
        fs::create_directories(assets / "scenes");
        fs::create_directories(assets / "templates");
        // The game's templates, so that inputs may place them.
        for (const auto& e : fs::directory_iterator(fs::path(FC_ASSETS_DIR) / "templates"))
            fs::create_symlink(e.path(), assets / "templates" / e.path().filename());
        std::ofstream(assets / "scenes" / "empty.json") << R"({"objects": []})";
        fc::EngineOptions o;
        o.assetsDir = assets.string();
        engine = std::make_unique<fc::Engine>(o);
    }
    ~World() {
        engine.reset();
        std::error_code ec;
        fs::remove_all(assets, ec);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    if (size == 0) return 0;
    const bool asTemplate = data[0] & 1;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::ofstream(world.assets / (asTemplate ? "templates" : "scenes") / "fuzz_input.json", std::ios::trunc) << text;
    fc::SceneLoader::clearCache();
    fc::Engine& engine = *world.engine;
    engine.loadSceneNow("empty");
    const size_t before = engine.objectCount();

    if (asTemplate) {
        fc::GameObject* holder = fc::GameObject::create("holder");
        try {
            fc::Resources::instantiate("fuzz_input", holder);
        } catch (const fc::SceneError& e) {
            check(std::string(e.what()).starts_with("templates/fuzz_input.json: ") ||
                  std::string(e.what()).starts_with("templates/"));
            check(holder->childCount() == 0 && engine.objectCount() == before + 1);
            return 0;
        }
    } else {
        try {
            engine.loadSceneNow("fuzz_input");
        } catch (const fc::SceneError& e) {
            check(std::string(e.what()).starts_with("scenes/fuzz_input.json: ") ||
                  std::string(e.what()).starts_with("templates/"));
            check(engine.objectCount() == before);
            return 0;
        }
    }
    engine.step();
    return 0;
}
