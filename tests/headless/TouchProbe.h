#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"

// A test-only component for the scripted-session scenes: counts presses on its label, follows the held
// pointer, tags itself with what it touches, quits on escape (or after quitAfter frames), and reports the values it saw
// at creation.
class TouchProbe : public fc::Component {
    FC_COMPONENT(TouchProbe)
public:
    static int level;
    static bool flag;
    static float speed;
    static std::string greeting;
    static int quitAfter;  // frames; 0 never

    fc::Ref<fc::Label> report;
    bool throwOnPress = false;
    int presses = 0;
    int frames = 0;

    void describe(fc::Fields& f) override;
    void awake() override;
    void start() override;
    void update() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    void onContactEnter(fc::Collider2D& other) override;
};
