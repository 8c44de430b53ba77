/*
 * Builds a cupcake tap by tap: the name of the button's parent picks the layer, the button's own
 * name the ingredient. No separate record of progress is kept; a layer counts as filled when its
 * sprite renderer is enabled, which changeImages does. The buttons share the static
 * cupcake_sample, so until a base has set it the other layers refuse their taps.
 */
#include "cupcakeBasesTap.h"

#include "core/NewSoundController.h"
#include "cupCakeImages.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Sprite.h"
#include "stations/CupcakeTutorial.h"
#include "stations/StationObjects.h"

FC_REGISTER_COMPONENT(cupcakeBasesTap)

fc::Ref<fc::GameObject> cupcakeBasesTap::cupcake_sample;

namespace {
// A missing cupcake, layer or renderer reads as not filled.
bool shown(fc::GameObject* cake, int layer) {
    fc::GameObject* l = cake && layer < cake->childCount() ? cake->childAt(layer) : nullptr;
    auto* sr = l ? l->getComponent<fc::SpriteRenderer>() : nullptr;
    return sr && sr->enabled();
}

void moveLayerTo(fc::GameObject* cake, int layer, const char* marker) {
    fc::GameObject* l = cake->childAt(layer);
    if (fc::GameObject* m = l ? l->child(marker) : nullptr) l->setPosition(m->position());
}
}  // namespace

void cupcakeBasesTap::awake() {
    registerRoutine("cupcake_anim", [this] { return cupcake_anim(); });
    if (auto* o = fc::GameObject::find("cupCakeImages")) CCI = o->getComponentRef<cupCakeImages>();
}

bool cupcakeBasesTap::addLayer(int layer, bool accepted) {
    if (!accepted) return false;  // a refused tap does nothing at all
    if (auto* cci = CCI.get()) cci->changeImages(layer, gameObject()->name());
    startRoutine("cupcake_anim");
    return true;
}

void cupcakeBasesTap::onPointerDown() {
    fc::GameObject* parent = gameObject()->parent();
    if (!parent) return;
    const std::string& L = parent->name();
    const std::string& N = gameObject()->name();
    fc::GameObject* cake = cupcake_sample.get();
    if (L == "0") {
        // One cupcake at a time: further base taps do nothing while the current one is still
        // referenced.
        if (cake) return;
        // The cupcake must exist before addLayer runs, because changeImages looks it up by its
        // "cupcake" tag.
        fc::GameObject* made = fc::Resources::instantiate("cupcake");
        made->setName("cupcake");
        cupcake_sample = made->ref();
        addLayer(0, true);
        if (CupcakeTutorial::running()) CupcakeTutorial::baseTapped();
    } else if (L == "1") {
        if (addLayer(1, cake && shown(cake, 0) && !shown(cake, 1)) && CupcakeTutorial::running())
            CupcakeTutorial::baseFillTapped();
    } else if (L == "2" || L == "3") {
        const int i = L == "2" ? 2 : 3;
        // Icing may follow cream; cream may not follow icing, and neither comes after the fruit.
        addLayer(i, cake && shown(cake, 1) && !shown(cake, i) && !shown(cake, i + 1) && !shown(cake, i + 2));
    } else if (L == "4") {
        if (!cake || !shown(cake, 1) || shown(cake, 4)) return;
        // Fruit goes to the layer's "pos2" marker when icing is on, otherwise to "pos1".
        moveLayerTo(cake, 4, shown(cake, 3) ? "pos2" : "pos1");
        addLayer(4, true);
    } else if (L == "5") {
        // A topping needs cream or icing beneath it, but no fruit.
        if (!cake || !(shown(cake, 2) || shown(cake, 3)) || shown(cake, 5)) return;
        if (auto* cci = CCI.get()) cci->changeImages(5, N);
        moveLayerTo(cake, 5, shown(cake, 3) ? "pos2" : "pos1");
        if (N == "topingVoilet") {
            fc::GameObject* top = cake->childAt(5);
            // This topping has a place of its own: "pos3" overrides the move above and also
            // supplies the sorting order.
            if (fc::GameObject* pos3 = top->child("pos3")) {
                top->setPosition(pos3->position());
                setSortingOrder(top, sortingOrderOf(pos3));
            }
        }
        startRoutine("cupcake_anim");
    }
}

fc::Routine cupcakeBasesTap::cupcake_anim() {
    if (fc::GameObject* cake = cupcake_sample.get()) {
        showAgain(cake);
        NewSoundController::Static->Play_btnclick();
        if (auto* a = cake->getComponent<fc::Animator>()) a->setEnabled(true);
    }
    co_await fc::Wait::seconds(0.5);
    // A cupcake parked or gone meanwhile keeps the scale it has now.
    if (fc::GameObject* cake = cupcake_sample.get()) {
        // The animator goes off before the scale is reset, so that it cannot write its own scale
        // over the reset.
        if (auto* a = cake->getComponent<fc::Animator>()) a->setEnabled(false);
        cake->setLocalScale({1, 1, 1});
        stopRoutine("cupcake_anim");
    }
}
