#include <gtest/gtest.h>

#include "engine/engine_test_support.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/RenderList.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using namespace fc;

namespace {

class PressProbe : public Component {
    FC_COMPONENT(PressProbe)
public:
    int clicks = 0;
    int downs = 0;
    void describe(Fields& f) override {
        f.method("hit", [this] { ++clicks; });
    }
    void onPointerDown() override { ++downs; }
};
FC_REGISTER_COMPONENT(PressProbe)

// An image of a class of its own: drawn as an image, so pressed as one.
class BadgeImage : public Image {
    FC_COMPONENT(BadgeImage)
};

template <class Picture = Image>
GameObject* picture(const std::string& name, int order, Vec3 pos, Vec3 size, GameObject* parent = nullptr) {
    auto* o = GameObject::create(name, parent);
    o->setPosition(pos);
    auto* im = o->addComponent<Picture>();
    im->sprite = name;
    im->sortingOrder = order;
    im->size = size;
    return o;
}

Button* bindTo(GameObject* o, const char* spec) {
    auto* b = o->addComponent<Button>();
    b->bindingSpecs = {spec};
    b->awake();
    return b;
}

bool drawn(const GameObject* o) {
    for (const DrawItem& d : collectDrawItems())
        if (d.object == o) return true;
    return false;
}

// A prompt as the scenes build them: a modal root with a full-screen dim and a button of its own.
GameObject* prompt(const std::string& name, int order, GameObject* parent = nullptr) {
    auto* root = GameObject::create(name, parent);
    root->setModal(true);
    picture(name + "Dim", order, {}, {12.8f, 7.2f}, root);
    bindTo(picture(name + "Ok", order + 1, {0, -1}, {2, 1}, root), "probe:hit");
    return root;
}

}  // namespace

// Drawing and pressing find images by one rule: an image of a subclass is drawn, takes the press on its own
// button and covers a button under it, in the scene as in a prompt.
TEST(PressScope, AnImageOfASubclassIsPressedAsItIsDrawn) {
    for (bool inPrompt : {false, true}) {
        BareEngine e;
        auto* probe = GameObject::create("probe")->addComponent<PressProbe>();
        GameObject* holder = inPrompt ? GameObject::create("window") : nullptr;
        if (holder) holder->setModal(true);
        auto* badge = picture<BadgeImage>("badge", 5, {2, 0}, {1, 1}, holder);
        bindTo(badge, "probe:hit");
        auto* under = picture("under", 0, {-2, 0}, {1, 1}, holder);
        bindTo(under, "probe:hit");
        picture<BadgeImage>("cover", 9, {-2, 0}, {2, 2}, holder);
        e.step();
        const char* where = inPrompt ? "in a prompt" : "in the scene";
        ASSERT_TRUE(drawn(badge)) << where;
        EXPECT_EQ(pickUi(2, 0), badge) << where;

        e.tapAt({2, 0});
        EXPECT_EQ(probe->clicks, 1) << where << ": the badge's own button";
        e.tapAt({-2, 0});
        EXPECT_EQ(probe->clicks, 1) << where << ": the cover over the other button takes its press";
    }
}

// A prompt that goes while it is open leaves nothing of itself in the way: the next press reaches the prompt
// under it, or the scene's buttons and colliders when there is none.
TEST(PressScope, APromptDestroyedWhileOpenLeavesTheNextPressToWhatIsUnderIt) {
    struct Case {
        const char* what;
        bool insideAnother;  // the prompt lies under an object that is destroyed in its place
        bool lowerPrompt;    // another prompt, opened earlier, lies under it
    };
    const Case cases[] = {
        {"the prompt destroyed", false, false},
        {"the object holding it destroyed", true, false},
        {"the prompt over another destroyed", false, true},
    };
    for (const Case& c : cases) {
        BareEngine e;
        auto* probe = GameObject::create("probe")->addComponent<PressProbe>();
        bindTo(picture("play", 5, {4, 2}, {2, 1}), "probe:hit");
        auto* station = GameObject::create("station");
        station->setPosition({-4, 2});
        station->addComponent<BoxCollider2D>();
        auto* touched = station->addComponent<PressProbe>();
        station->addComponent<SpriteRenderer>();
        GameObject* lower = c.lowerPrompt ? prompt("lower", 10) : nullptr;
        e.step();
        GameObject* holder = c.insideAnother ? GameObject::create("holder") : nullptr;
        GameObject* top = prompt("top", 20, holder);
        e.step();
        ASSERT_EQ(topPrompt(), top) << c.what;

        GameObject::destroy(holder ? holder : top);
        e.step();
        EXPECT_EQ(topPrompt(), lower) << c.what;
        e.tapAt({4, 2});
        e.tapAt({-4, 2});
        EXPECT_EQ(probe->clicks, lower ? 0 : 1) << c.what << ": the scene's button";
        EXPECT_EQ(touched->downs, lower ? 0 : 1) << c.what << ": the scene's collider";
        if (lower) {
            e.tapAt({0, -1});
            EXPECT_EQ(probe->clicks, 1) << c.what << ": the lower prompt's own button";
        }
    }
}
