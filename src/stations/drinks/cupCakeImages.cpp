/*
 * Copies ingredient pictures from the catalogue's children onto other objects, finding the source
 * by child name. awake fixes the number of children it stores, so one added later is not found;
 * changeImages paints a layer of the tagged cupcake, CustomerchangeImages an object the caller
 * hands in.
 */
#include "cupCakeImages.h"

#include "customers/GaamePlayController.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Sprite.h"

FC_REGISTER_COMPONENT(cupCakeImages)

namespace {
void showPicture(fc::GameObject* target, const fc::GameObject& entry) {
    auto* to = target ? target->getComponent<fc::SpriteRenderer>() : nullptr;
    auto* from = entry.getComponent<fc::SpriteRenderer>();
    if (!to) return;
    // cupcakeBasesTap reads this flag to tell whether a layer is filled, so painting a layer has
    // to switch it on.
    to->setEnabled(true);
    if (from) {
        to->sprite = from->sprite;
        to->color = from->color;
        to->caption = from->caption;
    }
}
}  // namespace

void cupCakeImages::awake() {
    total_items = gameObject()->childCount();
    allChild.assign(size_t(total_items), {});
    find_AllItems();
    if (auto* cam = fc::GameObject::find("Main Camera")) GPC = cam->getComponentRef<GaamePlayController>();
}

void cupCakeImages::find_AllItems() {
    for (int i = 0; i < total_items && i < gameObject()->childCount(); ++i)
        allChild[size_t(i)] = gameObject()->childAt(i)->ref();
}

void cupCakeImages::changeImages(int no, const std::string& name) {
    fc::GameObject* cake = fc::GameObject::findWithTag("cupcake");
    if (!cake || no < 0 || no >= cake->childCount()) return;
    fc::GameObject* layer = cake->childAt(no);
    for (auto& e : allChild) {
        if (!e || e->name() != name) continue;
        showPicture(layer, *e);
        // The layer takes the ingredient's name, so the cupcake itself records what it is made of.
        layer->setName(name);
        layer->setTag("filled");
    }
}

void cupCakeImages::CustomerchangeImages(const std::string& name, fc::GameObject* Ordername) {
    for (auto& e : allChild)
        if (e && e->name() == name) showPicture(Ordername, *e);
}
