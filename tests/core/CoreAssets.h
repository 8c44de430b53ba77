#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/headless/TempDir.h"
#include "support/GameHarness.h"

// A throw-away assets folder holding the game's own templates, so "Engine" is the shipped one, and the
// small scenes a test writes for itself under the scene names the game gives meaning to.
class CoreAssets {
public:
    CoreAssets() {
        namespace fs = std::filesystem;
        fs::create_directory_symlink(fs::path(FC_ASSETS_DIR) / "templates", fs::path(dir_.path()) / "templates");
        fs::create_directory(fs::path(dir_.path()) / "scenes");
    }

    void scene(const std::string& name, const std::string& json) const {
        std::ofstream(std::filesystem::path(dir_.path()) / "scenes" / (name + ".json")) << json;
    }

    HarnessOptions options(bool bootstrap) const {
        HarnessOptions o;
        o.assetsDir = dir_.path();
        o.bootstrap = bootstrap;
        return o;
    }

private:
    fc::TempDir dir_;
};
