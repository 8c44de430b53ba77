#include <cstdlib>
#include <exception>
#include <functional>
#include <iostream>
#include <string>

#include "core/Bootstrap.h"
#include "menus/level.h"
#include "platform/ads/StandInAds.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/headless/RunOptions.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/headless/Startup.h"
#include "platform/host/DesktopHost.h"
#include "platform/prefs/DataFolderLock.h"
#include "platform/prefs/PrefStore.h"
#include "services/AdEngine.h"
#ifdef FC_HAS_DESKTOP
#include "platform/desktop/DesktopApp.h"
#endif

namespace {

// Before the first scene. A run opened on a play scene with --scene skips the level screen, so the
// tutorial flags that screen writes are written here too.
void startGame() {
    bootstrapPersistentObjects();
    level::seedTutorialFlags();
}

constexpr const char* kAdConfigServer = "https://ads.fourcounters.example";

// Settings of the ads: FC_AD_SERVER is the configuration server's base address (the window asks the game's own
// by default, a headless run none, so scripted runs stay off the network); FC_AD_STANDINS says how the stand-in
// networks answer ("3=fail-load,6.rewarded=complete"). Headless runs watch every ad to its end by default.
void configureAds(bool headless) {
    if (AdEngine::configServer.empty()) {
        if (const char* server = std::getenv("FC_AD_SERVER"))
            AdEngine::configServer = server;
        else if (!headless)
            AdEngine::configServer = kAdConfigServer;
    }
    auto& standIns = fc::StandInAds::get();
    if (headless) standIns.configure("all=complete");
    if (const char* spec = std::getenv("FC_AD_STANDINS"); spec && !standIns.configure(spec))
        fc::Log::warning(std::string("FC_AD_STANDINS: cannot read \"") + spec + "\"");
}

int runWindow(const fc::RunOptions& o) {
#ifdef FC_HAS_DESKTOP
    // Before start-up, so that a missing display is the only line printed.
    if (std::string why = fc::displayProblem(); !why.empty()) return fc::reportNoWindow(why);
    try {
        fc::Log::setEcho(true);
        // The player's own folder has a stand-in cloud beside it that outlives the folder, so progress
        // comes back into a fresh one. A folder given with --data-dir shares no cloud unless
        // FC_HOST_CLOUD_DIR names one: a fresh folder starts fresh.
        if (!std::getenv("FC_HOST_CLOUD_DIR") && !o.dataDir)
            fc::DesktopHost::standIn().cloud().setFolder(fc::defaultDataDir() + "-cloud");
        std::function<void(const std::string&)> sink;
        if (o.trace) sink = [](const std::string& l) { std::cout << l << std::endl; };
        fc::Startup startup(
            o,
            [] {
                configureAds(false);
                startGame();
            },
            sink);
        startup.loadFirstScene(fc::kWindowStartScene);
        int status = startup.finish(fc::runDesktop(startup.engine()));
        if (status == fc::kExitDataFolderInUse)
            fc::showMessage("Four Counters",
                            "The last changes could not be saved:\nanother program kept the save file locked.");
        else if (status == fc::kExitNotSaved)
            fc::showMessage("Four Counters", "The last changes could not be saved:\nthe save file cannot be written.");
        return status;
    } catch (const fc::DataFolderInUse& e) {
        std::cerr << "fourcounters: " << e.what() << '\n';
        fc::showMessage("Four Counters", e.forPlayer());
        return fc::kExitDataFolderInUse;
    } catch (const std::exception& e) {
        std::cerr << "fourcounters: " << e.what() << '\n';
        return fc::kExitGameFailed;
    }
#else
    (void)o;
    std::cerr << "fourcounters: this build has no window; run it with --headless\n";
    return fc::kExitBadUsage;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    fc::ParsedArgs parsed = fc::parseArgs(argc, argv);
    if (!parsed.ok()) {
        std::cerr << "fourcounters: " << parsed.error << '\n' << fc::usageText();
        return fc::kExitBadUsage;
    }
    const fc::RunOptions& o = parsed.options;
    if (o.help) {
        std::cout << fc::usageText();
        return fc::kExitOk;
    }
    if (o.headless)
        return fc::ScriptRunner(o,
                                [] {
                                    configureAds(true);
                                    startGame();
                                })
            .run(std::cout, std::cerr);
    return runWindow(o);
}
