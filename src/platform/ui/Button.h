#pragma once

#include <string>
#include <vector>

#include "../engine/Component.h"
#include "../engine/Math.h"

namespace fc {

// A UI button: a click (press and release over it) calls its bound handlers by method name.
// Its hit area is its Image's size, else its own size.
class Button : public Component {
    FC_COMPONENT(Button)
public:
    struct Binding {
        std::string target;  // object path
        std::string method;
        std::string argObject;  // optional object argument (path)
        std::string argText;    // optional text argument
        bool hasText = false;
    };
    bool interactable = true;
    Vec3 size{1, 1, 0};
    std::vector<Binding> onClick;
    // "target:method", "target:method:@objpath" ("@." the button itself), "target:method:text"
    std::vector<std::string> bindingSpecs;

    void click();
    Rect hitRect() const;
    void describe(Fields& f) override;
    void awake() override;
};

class ProgressBar : public Component {
    FC_COMPONENT(ProgressBar)
public:
    float value = 0;  // 0..1
    Vec3 size{2, 0.3f, 0};
    int sortingOrder = 0;
    void describe(Fields& f) override;
};

class ScrollView : public Component {
    FC_COMPONENT(ScrollView)
public:
    Vec3 contentOffset;
    Vec3 size{4, 4, 0};
    void scrollTo(const Vec3& offset) { contentOffset = offset; }
    void describe(Fields& f) override;
};

// Moves its object's local position from `from` to `to` over `duration` seconds of scaled time.
class Tween : public Component {
    FC_COMPONENT(Tween)
public:
    Vec3 from, to;
    float duration = 0.3f;
    bool playOnEnable = false;
    void play();
    bool playing() const { return playing_; }
    void update() override;
    void onEnable() override;
    void describe(Fields& f) override;

private:
    bool playing_ = false;
    float elapsed_ = 0;
};

}  // namespace fc
