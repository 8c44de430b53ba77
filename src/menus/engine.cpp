/*
 * Runs the first scene's steps: awake registers the splash routine, then start launches it,
 * settles sign-in with the host, keeps this object across scenes and passes on the app id. The
 * chooser loads from start when the stored terms flag is already 1, and otherwise from PPAccept,
 * which stores that flag before loading.
 */
#include "engine.h"

#include "HostBridge.h"
#include "core/PrefCodec.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"
#include "platform/headless/StaticRegistry.h"
#include "platform/prefs/Prefs.h"

FC_REGISTER_COMPONENT(engine)

bool engine::isClouds = false;

FC_REGISTER_STATIC(engine, isClouds)

namespace {
constexpr const char* kChooser = "main_home";
}

void engine::describe(fc::Fields& f) {
    f.field("AppID", AppID);
    f.method("PPAccept", [this] { PPAccept(); });
}

void engine::awake() {
    // start launches the routine by this string, so the two spellings must stay equal.
    registerRoutine("hideSplash", [this] { return hideSplash(); });
}

void engine::start() {
    startRoutine("hideSplash");
    isClouds = true;
    is_login = HostBridge::ask("isLogin");
    if (!is_login) HostBridge::call("onSignInButtonClicked");
    fc::Device::setSleepTimeoutNever(true);
    fc::GameObject::dontDestroyOnLoad(gameObject());
    // Takes effect at the end of this step, after the two writes below.
    if (fc::Prefs::getInt("privacypolicy") == 1) fc::SceneManager::loadScene(kChooser);
    PrefCodec::storeBool("isTestingId", true);
    HostBridge::call("set_AppId", {AppID});
}

fc::Routine engine::hideSplash() {
    co_await fc::Wait::seconds(2);
    HostBridge::call("hideSplashView");
}

void engine::PPAccept() {
    fc::Prefs::setInt("privacypolicy", 1);
    fc::SceneManager::loadScene(kChooser);
}
