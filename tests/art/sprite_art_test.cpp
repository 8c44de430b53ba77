// Every sprite the scenes and templates name has a picture in assets/art, and every picture is a readable
// SVG of its own size.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Fields.h"
#include "platform/engine/Registry.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const fs::path kAssets = FC_ASSETS_DIR;

std::vector<fs::path> sceneAndTemplateFiles() {
    std::vector<fs::path> files;
    for (const char* dir : {"scenes", "templates"})
        for (const auto& e : fs::recursive_directory_iterator(kAssets / dir))
            if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    return files;
}

// Components whose string fields name sound clips, not pictures.
bool namesClips(const std::string& type) {
    static const std::set<std::string> kinds = {"AudioSource", "NewSoundController", "SoundController",
                                                "customerSound"};
    return kinds.count(type) > 0;
}

bool notAPictureField(const std::string& field) {
    static const std::regex words(
        "key|Key|scene|Scene|network|Network|type|text|caption|onClick|tag|clip|Clip|unction|Method|Placement|trigger|"
        "leaderboard|align");
    return std::regex_search(field, words);
}

struct Names {
    std::set<std::string> sprites;     // "sprite" fields: drawn as the scene loads
    std::set<std::string> candidates;  // other plain-word fields: pictures the code switches to, or objects
    std::set<std::string> objects;
    std::set<std::string> types;  // component classes the scenes use
};

void collect(const json& o, Names& n) {
    if (o.is_array()) {
        for (const auto& v : o) collect(v, n);
        return;
    }
    if (!o.is_object()) return;
    if (auto it = o.find("name"); it != o.end() && it->is_string()) n.objects.insert(it->get<std::string>());
    if (auto it = o.find("components"); it != o.end() && it->is_array()) {
        static const std::regex plain("[A-Za-z][A-Za-z0-9_]*");
        for (const auto& c : *it) {
            if (!c.is_object()) continue;
            std::string type = c.value("type", "");
            if (!type.empty()) n.types.insert(type);
            for (const auto& [field, v] : c.items()) {
                if (!v.is_string()) continue;
                std::string s = v.get<std::string>();
                if (field == "sprite") {
                    if (!s.empty()) n.sprites.insert(s);
                } else if (!namesClips(type) && !notAPictureField(field) && std::regex_match(s, plain)) {
                    n.candidates.insert(s);
                }
            }
        }
    }
    for (const auto& [k, v] : o.items())
        if (v.is_array() || v.is_object()) collect(v, n);
}

Names allNames() {
    Names n;
    for (const auto& f : sceneAndTemplateFiles()) {
        std::ifstream in(f);
        collect(json::parse(in), n);
    }
    // Template paths ("mode1/stations") name objects too.
    for (const auto& f : sceneAndTemplateFiles()) n.objects.insert(f.stem().string());
    return n;
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : " ") + n;
    return out;
}

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Tags open and close in order, attributes are quoted; enough to catch a truncated or hand-broken file.
std::string xmlProblem(const std::string& t) {
    std::vector<std::string> open;
    size_t i = 0;
    while ((i = t.find('<', i)) != std::string::npos) {
        size_t end = t.find('>', i);
        if (end == std::string::npos) return "unclosed tag";
        std::string tag = t.substr(i + 1, end - i - 1);
        i = end + 1;
        if (tag.empty() || tag[0] == '?' || tag[0] == '!') continue;
        size_t quotes = 0;
        for (char c : tag) quotes += c == '"';
        if (quotes % 2) return "unbalanced quotes in <" + tag.substr(0, 20) + ">";
        if (tag[0] == '/') {
            std::string name = tag.substr(1);
            if (open.empty() || open.back() != name) return "</" + name + "> closes nothing open";
            open.pop_back();
        } else if (tag.back() != '/') {
            open.push_back(tag.substr(0, tag.find_first_of(" \t\n")));
        }
    }
    if (!open.empty()) return "<" + open.back() + "> never closed";
    return "";
}

TEST(SpriteArt, EverySpriteTheScenesDrawHasAPicture) {
    Names n = allNames();
    ASSERT_FALSE(n.sprites.empty());
    std::vector<std::string> missing;
    for (const auto& s : n.sprites)
        if (!fs::exists(kAssets / "art" / (s + ".svg"))) missing.push_back(s);
    EXPECT_TRUE(missing.empty()) << "no picture for " << joined(missing);
}

TEST(SpriteArt, EveryPictureTheCodeSwitchesToExists) {
    // A plain-word field that is neither an object nor a drawn sprite is a picture a component sets later
    // (a toaster's ready state, a dustbin's open lid).
    Names n = allNames();
    std::vector<std::string> missing;
    for (const auto& s : n.candidates) {
        if (n.objects.count(s) || n.sprites.count(s)) continue;
        if (!fs::exists(kAssets / "art" / (s + ".svg"))) missing.push_back(s);
    }
    EXPECT_TRUE(missing.empty()) << "no picture for " << joined(missing);
}

TEST(SpriteArt, EveryPictureACodeDefaultNamesExists) {
    // A field the scene leaves unset keeps the class's own sprite name (a shop tab's pressed look, a mood
    // colour of a patience bar, the sound button's off state).
    Names n = allNames();
    static const std::regex plain("[A-Za-z][A-Za-z0-9_]*");
    std::vector<std::string> missing;
    for (const auto& type : n.types) {
        const fc::ComponentRegistry::Entry* entry = fc::ComponentRegistry::lookup(type);
        if (!entry || namesClips(type)) continue;
        std::shared_ptr<fc::Component> c = entry->factory();
        fc::Fields fields;
        c->describe(fields);
        for (const auto& f : fields.fields()) {
            if (f.kind != fc::Fields::Kind::String || notAPictureField(f.name)) continue;
            const std::string& s = *static_cast<const std::string*>(f.ptr);
            if (!std::regex_match(s, plain) || n.objects.count(s) || n.sprites.count(s)) continue;
            if (!fs::exists(kAssets / "art" / (s + ".svg"))) missing.push_back(type + "." + f.name + "=" + s);
        }
    }
    EXPECT_TRUE(missing.empty()) << "no picture for " << joined(missing);
}

TEST(SpriteArt, EveryPictureIsASizedWellFormedSvg) {
    static const std::regex root(R"(^<svg [^>]*width="[0-9.]+" [^>]*height="[0-9.]+" [^>]*viewBox="[0-9. ]+")");
    size_t seen = 0;
    for (const auto& e : fs::directory_iterator(kAssets / "art")) {
        if (e.path().extension() != ".svg") continue;
        ++seen;
        std::string text = readAll(e.path());
        SCOPED_TRACE(e.path().filename().string());
        EXPECT_TRUE(std::regex_search(text, root)) << "the file must start with a sized <svg> root";
        EXPECT_EQ(xmlProblem(text), "");
    }
    EXPECT_GT(seen, 0u);
}

}  // namespace
