#pragma once

#include <string>

namespace fc {
class GameObject;
}

// The cupcake shop's guided first play: welcome, base, base fill, serve, collect. Its hints sit under
// "panel_tut"; it switches the first base "0/baseGreen" and the first fill "1/baseFillGreen" and freezes
// play between the steps. The loader, the generator, the station, the cupcake and the cash note call it.
class CupcakeTutorial {
public:
    static constexpr const char* kFlag = "isTutorial_cupcake";

    static bool running();
    static fc::GameObject* hint(const std::string& name);
    static void showHint(const std::string& name, bool shown);
    // A source's collider and pop animation together.
    static void setSource(const std::string& path, bool collider, bool animation);

    static void firstCustomerSeated();
    static void baseTapped();
    static void baseFillTapped();
    static void served();
    // The first note collected ends it for good.
    static void finish();
};
