/*
 * Builds small scenes in code and checks the list of draw items and the object a press lands on.
 * Both follow one order: world before UI, then sorting order, then depth-first scene order, with
 * open prompts and overlays moved to the front. The helpers give a new object one picture or text
 * named after it, so expectations can compare plain names. The list and the pick reflect the
 * objects as they stand at the call, so many checks need no step between a change and its result.
 * The Letterbox test needs no engine and checks coordinates alone.
 */
#include <gtest/gtest.h>

#include "engine/engine_test_support.h"
#include "platform/desktop/Letterbox.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/RenderList.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

using namespace fc;

namespace {

// Counts presses that reach it through a button. A button finds it by a spec such as "probe:hit":
// the name of the object holding it, then the method name listed in describe().
class RenderListClickProbe : public Component {
    FC_COMPONENT(RenderListClickProbe)
public:
    int clicks = 0;
    void describe(Fields& f) override {
        f.method("hit", [this] { ++clicks; });
    }
};
FC_REGISTER_COMPONENT(RenderListClickProbe)

GameObject* sprite(const std::string& name, int order, GameObject* parent = nullptr) {
    auto* o = GameObject::create(name, parent);
    auto* sr = o->addComponent<SpriteRenderer>();
    sr->sprite = name;
    sr->sortingOrder = order;
    return o;
}

GameObject* image(const std::string& name, int order, Vec3 pos = {}, Vec3 size = {1, 1}, GameObject* parent = nullptr) {
    auto* o = GameObject::create(name, parent);
    // Set after the parent is given, and as a world position: a child made here lands at pos
    // whatever its parent's place. A test that wants an offset from the parent calls
    // setLocalPosition afterwards.
    o->setPosition(pos);
    auto* im = o->addComponent<Image>();
    im->sprite = name;
    im->sortingOrder = order;
    im->size = size;
    return o;
}

GameObject* label(const std::string& name, int order, GameObject* parent = nullptr) {
    auto* o = GameObject::create(name, parent);
    auto* l = o->addComponent<Label>();
    l->text = name;
    l->sortingOrder = order;
    return o;
}

// Names in drawing order, back to front. It reads the object's name and not the sprite or caption,
// so a test can change either without changing what it expects here.
std::vector<std::string> drawnNames() {
    std::vector<std::string> out;
    for (auto& d : collectDrawItems()) out.push_back(d.object->name());
    return out;
}

// The result points into the caller's vector, so the vector must be a named variable that outlives
// the pointer and is not changed meanwhile. A name that was not drawn gives null, which tests
// assert on before reading the item.
const DrawItem* itemOf(const std::vector<DrawItem>& items, const std::string& name) {
    for (auto& d : items)
        if (d.object->name() == name) return &d;
    return nullptr;
}

std::string pickedName(float x, float y) {
    // A press that hits nothing becomes an empty string, so a miss and a hit compare the same way.
    GameObject* o = pickUi(x, y);
    return o ? o->name() : "";
}

}  // namespace

// Objects are made out of drawing order on purpose. The world part sorts to table (-3), the three
// of order 2, then floor (50); only then come the UI items, though their orders start at 0.
TEST(RenderList, WorldBeforeUiThenSortingOrderThenSceneOrder) {
    BareEngine e;
    auto* panel = label("panelText", 0);
    image("panelIcon", 0, {}, {1, 1}, panel);  // a child follows its parent
    sprite("floor", 50);                       // world draws under UI whatever its order
    image("cover", 5);
    sprite("table", -3);
    auto* counter = sprite("counter", 2);
    sprite("cup", 2, counter);
    sprite("plate", 2);  // after the counter's child: depth first
    label("lateText", 0);
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"table", "counter", "cup", "plate", "floor", "panelText",
                                                      "panelIcon", "lateText", "cover"}));
}

TEST(RenderList, HiddenObjectsAndDisabledComponentsAreNotDrawn) {
    BareEngine e;
    auto* shown = sprite("shown", 0);
    auto* hiddenParent = sprite("hiddenParent", 0);
    sprite("childOfHidden", 0, hiddenParent);  // active itself, hidden through its parent
    hiddenParent->setActive(false);
    auto* off = sprite("disabledRenderer", 0);
    off->getComponent<SpriteRenderer>()->setEnabled(false);
    auto* both = sprite("textStays", 0);
    both->getComponent<SpriteRenderer>()->setEnabled(false);
    both->addComponent<Label>()->text = "12";
    auto* gone = sprite("destroyed", 0);
    GameObject::destroy(gone);
    // The step comes after the destroy and before the first look at the list. The setActive calls
    // further down are read back with no step.
    e.step();
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"shown", "textStays"}));
    auto items = collectDrawItems();
    // The object keeps its disabled renderer but has gained a label, so its one item must be the
    // text. Hiding works per object, disabling per component.
    EXPECT_EQ(items[1].kind, DrawKind::Text);
    EXPECT_EQ(items[1].text, "12");

    // Showing the parent brings back the child as well, since the child's own active flag was
    // never cleared.
    hiddenParent->setActive(true);
    shown->setActive(false);
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"hiddenParent", "childOfHidden", "textStays"}));
}

TEST(RenderList, FilledImagesCarryTheirClampedFillAndOthersShowWhole) {
    struct Case {
        bool filled;
        float amount;
        float expected;
    };
    // Amounts are clamped to 0..1 when the image is filled: 1.7 gives 1 and -0.5 gives 0. An image
    // that is not filled ignores its amount, so 0.3 still reports a whole picture, 1.
    const Case cases[] = {
        {true, 0.25f, 0.25f}, {true, 0.0f, 0.0f}, {true, 1.7f, 1.0f}, {true, -0.5f, 0.0f}, {false, 0.3f, 1.0f}};
    for (const auto& c : cases) {
        // A new engine for each case, so the list holds the one image of this case and index 0 is
        // certain to be it.
        BareEngine e;
        auto* o = image("bar", 0);
        auto* im = o->getComponent<Image>();
        im->filled = c.filled;
        im->fillAmount = c.amount;
        auto items = collectDrawItems();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].filled, c.filled) << "amount " << c.amount;
        EXPECT_FLOAT_EQ(items[0].fill, c.expected) << "filled " << c.filled << " amount " << c.amount;
    }
    BareEngine e;
    auto* p = GameObject::create("progress");
    p->addComponent<ProgressBar>()->value = 0.6f;
    auto items = collectDrawItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].kind, DrawKind::Bar);
    EXPECT_EQ(items[0].layer, DrawLayer::Ui);
    EXPECT_FLOAT_EQ(items[0].fill, 0.6f);
}

TEST(RenderList, RectsAreInWorldSpaceWithTheLossyScale) {
    BareEngine e;
    auto* parent = GameObject::create("parent");
    parent->setPosition({1, 1});
    parent->setLocalScale({2, -3, 1});
    auto* child = sprite("child", 0, parent);
    child->setLocalPosition({0.5f, 0.5f});
    child->getComponent<SpriteRenderer>()->size = {1, 0.5f};
    auto* text = label("text", 0, parent);
    text->getComponent<Label>()->fontSize = 0.25f;
    auto items = collectDrawItems();
    const DrawItem* c = itemOf(items, "child");
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(c->rect.x, 2.0f);
    EXPECT_FLOAT_EQ(c->rect.y, -0.5f);
    EXPECT_FLOAT_EQ(c->rect.w, 2.0f);
    EXPECT_FLOAT_EQ(c->rect.h, 1.5f) << "a flipped object still has a positive size";
    const DrawItem* t = itemOf(items, "text");
    ASSERT_NE(t, nullptr);
    EXPECT_FLOAT_EQ(t->fontSize, 0.75f);
}

// A white tint counts as no colour of its own: the shape takes the colour worked out from its
// sprite name and keeps just the tint's alpha. All four share order 0, so the items stand in the
// order they were made and can be read by index.
TEST(RenderList, ShapesWithoutTheirOwnColourGetAStableOneFromTheSpriteName) {
    BareEngine e;
    auto* a = sprite("bread", 0);
    sprite("bread", 0);
    sprite("toaster", 0);
    auto* tinted = sprite("tinted", 0);
    tinted->getComponent<SpriteRenderer>()->color = {0.2f, 0.4f, 0.6f, 1};
    a->getComponent<SpriteRenderer>()->color = {1, 1, 1, 0.5f};
    auto items = collectDrawItems();
    ASSERT_EQ(items.size(), 4u);
    Color bread = colorForName("bread");
    EXPECT_FLOAT_EQ(items[0].color.r, bread.r);
    EXPECT_FLOAT_EQ(items[0].color.g, bread.g);
    EXPECT_FLOAT_EQ(items[0].color.a, 0.5f) << "the alpha of a white tint is kept";
    EXPECT_FLOAT_EQ(items[1].color.b, bread.b);
    EXPECT_FLOAT_EQ(items[1].color.a, 1.0f);
    Color toaster = colorForName("toaster");
    EXPECT_FALSE(toaster.r == bread.r && toaster.g == bread.g && toaster.b == bread.b);
    EXPECT_FLOAT_EQ(items[3].color.r, 0.2f);
    EXPECT_FLOAT_EQ(items[3].color.b, 0.6f);
}

TEST(RenderList, SpriteNamesAreCutShortCaptionsShowWholeAndBlankMeansNone) {
    struct Case {
        std::string caption, sprite, expected;
    };
    // An empty caption falls back to the sprite name, while a caption of blanks alone shows
    // nothing at all. The long sprite name keeps its first 13 characters and gets a full stop;
    // captions lose their outer blanks but not their length.
    const Case cases[] = {
        {"", "toaster", "toaster"},
        {"Resume", "btn_resume", "Resume"},
        {" ", "wall", ""},
        {"", "breakFast_special_plate", "breakFast_spe."},
        {"  Shop ", "btn_store", "Shop"},
        {"More restaurants", "more_games", "More restaurants"},  // a scene's own words are never cut
    };
    for (const auto& c : cases) {
        BareEngine e;
        auto* o = image(c.sprite, 0);
        o->getComponent<Image>()->caption = c.caption;
        auto items = collectDrawItems();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].caption, c.expected) << "caption \"" << c.caption << "\" sprite " << c.sprite;
    }
    // Eight characters of two bytes each make 16 bytes. A cut after 13 bytes would fall inside the
    // seventh, so six whole characters (12 bytes) remain before the full stop.
    EXPECT_EQ(shortCaption("\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"),
              "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9.")
        << "a cut never splits a character";
}

// Three images overlap or touch around the centre, and four more objects with higher orders cover
// them without being pressable, each for a different reason: no raycast target, a label, a hidden
// object, a disabled component. If one of these reasons were ignored, its object would win by its
// order.
TEST(PickUi, TopmostRaycastTargetWins) {
    BareEngine e;
    image("back", 1, {0, 0}, {4, 4});
    image("front", 3, {0.5f, 0}, {1, 1});
    image("sameOrderLater", 1, {-1, 0}, {1, 1});  // same order as "back", later in the scene: on top
    auto* glass = image("glass", 9, {0, 0}, {4, 4});
    glass->getComponent<Image>()->raycastTarget = false;
    label("caption", 20);  // labels never take presses
    auto* hidden = image("hidden", 10, {0, 0}, {4, 4});
    hidden->setActive(false);
    auto* disabled = image("disabled", 11, {0, 0}, {4, 4});
    disabled->getComponent<Image>()->setEnabled(false);

    EXPECT_EQ(pickedName(0.5f, 0), "front");
    EXPECT_EQ(pickedName(-1, 0), "sameOrderLater");
    EXPECT_EQ(pickedName(1.5f, 1.5f), "back");
    EXPECT_EQ(pickedName(3, 3), "");
}

// Of two images with the same sorting order the later in scene order draws on top and takes the press,
// whichever was made first.
TEST(PickUi, TiesGoToTheLaterInSceneOrderNotTheLaterMade) {
    // Both start as roots with the same rectangle and order, so the scene tree alone decides each
    // pick. Reparenting appends to the end of the new parent's children, which is what moves an
    // object later in the order.
    BareEngine e;
    auto* early = image("early", 4, {0, 0}, {2, 2});
    auto* late = image("late", 4, {0, 0}, {2, 2});
    EXPECT_EQ(pickedName(0, 0), "late");
    auto* shelf = GameObject::create("shelf");  // a root after both
    early->setParent(shelf);
    EXPECT_EQ(pickedName(0, 0), "early");
    auto* icon = image("icon", 4, {0, 0}, {1, 1}, late);
    EXPECT_EQ(pickedName(0, 0), "early") << "a child of the earlier root still comes before the later root";
    // The tree is now late { icon, shelf { early } }, so early still comes last in a depth-first
    // walk.
    shelf->setParent(late);
    EXPECT_EQ(pickedName(0, 0), "early") << "now the shelf follows the icon among the late image's children";
    // Back among the roots the icon follows late and everything under it, and so comes last of
    // all.
    icon->setParent(nullptr);
    EXPECT_EQ(pickedName(0, 0), "icon");
    icon->setActive(false);
    EXPECT_EQ(pickedName(0, 0), "early");
}

TEST(PickUi, ButtonsHitByTheirImageOrTheirOwnSizeAndChildrenPassToTheirButton) {
    BareEngine e;
    auto* bare = GameObject::create("bareButton");
    bare->setPosition({3, 0});
    // With no image on the object, the button's own size is the hit area: x from 2 to 4 and y from
    // -0.5 to 0.5. Hence (3.9, 0.4) hits and (3, 0.6) misses.
    bare->addComponent<Button>()->size = {2, 1};
    auto* withImage = image("imageButton", 0, {-3, 0}, {0.5f, 0.5f});
    withImage->addComponent<Button>()->size = {4, 4};  // the image's size is the hit area
    auto* icon = image("icon", 1, {}, {0.3f, 0.3f}, withImage);
    // The helper placed the icon at the world's origin; this centres it on the button at (-3, 0).
    // It spans 0.15 each way, so the probe at -3.2 touches the image beside it and the one at -3
    // touches the icon.
    icon->setLocalPosition({0, 0});

    EXPECT_EQ(pickedName(3.9f, 0.4f), "bareButton");
    EXPECT_EQ(pickedName(3, 0.6f), "");
    EXPECT_EQ(pickedName(-3.2f, 0.2f), "imageButton");
    EXPECT_EQ(pickedName(-4, 0), "") << "outside the image, inside Button::size";
    EXPECT_EQ(pickedName(-3, 0), "imageButton") << "the icon on top hands the press to its button";
}

TEST(PickUi, ACoverInFrontBlocksTheButtonUntilItIsHidden) {
    BareEngine e;
    auto* probeObj = GameObject::create("probe");
    auto* probe = probeObj->addComponent<RenderListClickProbe>();
    auto* button = image("play", 5, {1, 1}, {2, 1});
    auto* b = button->addComponent<Button>();
    b->bindingSpecs = {"probe:hit"};
    // The specs are filled in after the component was added, so awake is called by hand once they
    // are there to bind the button to the probe.
    b->awake();
    auto* cover = image("cover", 20, {0, 0}, {12.8f, 7.2f});
    e.step();

    e.tapAt({1, 1});
    EXPECT_EQ(probe->clicks, 0);
    cover->setActive(false);
    e.tapAt({1, 1});
    EXPECT_EQ(probe->clicks, 1);
    e.tapAt({4, -2});
    EXPECT_EQ(probe->clicks, 1) << "a tap beside the button does nothing";
}

// A prompt as the scenes build them: a modal root with a full-screen dim and a panel with a button.
GameObject* prompt(const std::string& name, int order, bool shown = true) {
    // The button sorts one above the dim that covers the whole screen; with equal or lower order
    // the dim could take its press. The root is hidden last, once complete, so a test can show the
    // whole prompt later with a single setActive.
    auto* root = GameObject::create(name);
    root->setModal(true);
    image(name + "Dim", order, {}, {12.8f, 7.2f}, root);
    auto* ok = image(name + "Ok", order + 1, {0, -1}, {2, 1}, root);
    ok->addComponent<Button>();
    root->setActive(shown);
    return root;
}

TEST(RenderList, AnOpenPromptIsDrawnOverEverythingNotPartOfIt) {
    BareEngine e;
    image("floatingButton", 55, {3, 0});  // sorted above the prompt, but not part of it
    sprite("station", 80);
    auto* shut = prompt("shut", 1, false);
    prompt("leave", 30);
    label("lateText", 0);
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"station", "lateText", "floatingButton", "leaveDim", "leaveOk"}));

    // A prompt shown later lies on top, whatever its sorting order.
    e.step();
    shut->setActive(true);
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"station", "lateText", "floatingButton", "leaveDim", "leaveOk",
                                                      "shutDim", "shutOk"}));
    EXPECT_EQ(topPrompt(), shut);
    EXPECT_EQ(openPrompts(), (std::vector<GameObject*>{GameObject::find("leave"), shut}));
    shut->setActive(false);
    EXPECT_EQ(topPrompt(), GameObject::find("leave"));
}

// The three prompts are shown within one step, so their lowest orders 20, 30 and 35 decide:
// backdrop, window, inner, although the window was shown first. The overlay's image has order 0
// and still draws after them all.
TEST(RenderList, PromptsShownTogetherStackByTheirLowestOrderAndTheOverlayStaysOnTop) {
    BareEngine e;
    auto* panel = prompt("window", 30, false);
    auto* dim = GameObject::create("sharedDim");  // a backdrop of its own, shown with the window
    dim->setModal(true);
    image("sharedDimImage", 20, {}, {12.8f, 7.2f}, dim);
    dim->setActive(false);
    auto* dev = GameObject::create("devPanel");
    dev->setOverlay(true);
    image("devButton", 0, {-5, 3}, {1, 0.5f}, dev)->addComponent<Button>();
    auto* inner = prompt("inner", 35, false);
    // Although it is a child of the window, the inner prompt stacks as one of its own: its items
    // follow all of the window's. Both have a button at (0, -1), so the pick there tells which one
    // is in front.
    inner->setParent(panel);
    e.step();
    panel->setActive(true);  // the window first, its backdrop after it, in the same step
    dim->setActive(true);
    inner->setActive(true);
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"sharedDimImage", "windowDim", "windowOk", "innerDim", "innerOk",
                                                      "devButton"}));
    EXPECT_EQ(topPrompt(), inner);
    EXPECT_EQ(pickedName(-5, 3), "devButton") << "the overlay answers over any prompt";
    EXPECT_EQ(pickedName(0, -1), "innerOk");
}

TEST(PickUi, AnOpenPromptTakesEveryPressAndOnlyItsOwnButtonsAnswer) {
    BareEngine e;
    auto* probe = GameObject::create("probe")->addComponent<RenderListClickProbe>();
    auto* above = image("floatingButton", 55, {4, 2}, {2, 1});  // sorted above the prompt's dim
    auto* b = above->addComponent<Button>();
    b->bindingSpecs = {"probe:hit"};
    b->awake();
    auto* stationObj = sprite("station", 90);
    stationObj->setPosition({-4, 2});
    stationObj->addComponent<BoxCollider2D>();
    auto* leave = prompt("leave", 30);
    e.step();

    // The floating button has order 55 against the dim's 30, yet the dim gets the press, because
    // the prompt comes before sorting order. The collider is shut out too: the physics pick finds
    // nothing while the prompt is open.
    EXPECT_EQ(pickedName(4, 2), "leaveDim");
    EXPECT_EQ(Physics2D::pick(-4, 2), nullptr);
    EXPECT_EQ(pickedName(0, -1), "leaveOk");
    e.tapAt({4, 2});
    EXPECT_EQ(probe->clicks, 0);

    leave->setActive(false);
    EXPECT_EQ(pickedName(4, 2), "floatingButton");
    ASSERT_NE(Physics2D::pick(-4, 2), nullptr);
    EXPECT_EQ(Physics2D::pick(-4, 2)->gameObject(), stationObj);
    e.tapAt({4, 2});
    EXPECT_EQ(probe->clicks, 1);

    // A prompt that draws nothing (its pictures hidden) is not open and takes nothing.
    leave->setActive(true);
    // The root itself stays active here; with its pictures hidden the prompt would otherwise
    // swallow presses with nothing to show for it.
    for (auto* ch : leave->children()) ch->setActive(false);
    EXPECT_EQ(topPrompt(), nullptr);
    EXPECT_EQ(pickedName(4, 2), "floatingButton");
}

TEST(Letterbox, MapsWindowPixelsToTheReferenceScreen) {
    struct Case {
        int w, h;
        float outX, outY;  // a window pixel
        float refX, refY;  // where it lands on the 1280x720 screen
    };
    // The scale is the smaller of w / 1280 and h / 720, and the space left over is halved into two
    // bars. For 2000x720 the scale is 1 and 720 pixels remain, so x = 360 maps to 0; for 640x360
    // the scale is 0.5, so (320, 90) maps to (640, 180).
    const Case cases[] = {
        {1280, 720, 640, 360, 640, 360},                                  // same size
        {2560, 1440, 2560, 1440, 1280, 720}, {1280, 1000, 0, 140, 0, 0},  // taller: bars above and below
        {2000, 720, 360, 0, 0, 0},                                        // wider: bars left and right
        {2000, 720, 1000, 360, 640, 360},                                 // the centre stays the centre
        {640, 360, 320, 90, 640, 180},
    };
    for (const auto& c : cases) {
        Letterbox lb = Letterbox::fit(c.w, c.h);
        Vec3 r = lb.toReference(c.outX, c.outY);
        EXPECT_NEAR(r.x, c.refX, 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR(r.y, c.refY, 1e-3) << c.w << "x" << c.h;
        Vec3 back = lb.toOutput(r.x, r.y);
        EXPECT_NEAR(back.x, c.outX, 1e-3);
        EXPECT_NEAR(back.y, c.outY, 1e-3);
    }
    Letterbox wide = Letterbox::fit(2000, 720);
    // The world has its origin in the middle, y upwards and 100 reference pixels to a unit. So
    // (-6.4, 3.6) is the top left corner, reference (0, 0), and the left bar shifts it to x = 360.
    Vec3 topLeft = wide.worldToOutput({-6.4f, 3.6f});
    EXPECT_NEAR(topLeft.x, 360, 1e-3);
    EXPECT_NEAR(topLeft.y, 0, 1e-3);
}
