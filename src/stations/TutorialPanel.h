#pragma once

#include <string>

namespace fc {
class GameObject;
}

// The breakfast bar's guided first play: its hints under "Panel_tutorial", the sources whose colliders it
// switches, its four flags and the freeze. The stations' handlers carry its steps.
class TutorialPanel {
public:
    static constexpr const char* kToast = "isTutorial";
    static constexpr const char* kTea = "isCoffeeTutorial";
    static constexpr const char* kBurn = "isBurnTutorial";
    static constexpr const char* kBreadBurn = "isbreadBurnTutorial";

    static bool on(const char* flag);
    static void set(const char* flag, bool value);

    // A hint by its path under "Panel_tutorial" ("tut_toastReady/chef"), shown or not.
    static fc::GameObject* hint(const std::string& path);
    // Showing a hint ("tut_breadTap") hides the other hints; a part of one ("tut_toastReady/chef") shows alone.
    static void show(const std::string& path);
    static void hide(const std::string& path);
    // Plays a hint's closing: the bool "exit" of the animation controller at that path.
    static void exit(const std::string& path);

    // The plate source "bread_plateGenerator", the bread source "bread_Generator", the tea place "tea_place1".
    static void setSource(const std::string& objectName, bool on);
    static void freeze(bool frozen);
};
