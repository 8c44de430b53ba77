/*
 * Turns a customer's two ingredient lists into pictures in its request bubbles. drawRequest
 * branches on the list's length: an empty list closes the bubble, a single name is a ready
 * dessert, and anything longer is spread over the layer slots. Slots are filled first, then fruit
 * and topping are shifted to suit the icing, and the bubble is named last, because that name is
 * joined from the names the slots have by then.
 */
#include "CustomerScript.h"

#include "GaamePlayController.h"
#include "core/ObjectHelpers.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Sprite.h"
#include "stations/drinks/cupCakeImages.h"

FC_REGISTER_COMPONENT(CustomerScript)

namespace {
constexpr int kIcingSlot = 3, kFruitSlot = 4, kToppingSlot = 5, kDessertSlot = 6;

bool spriteOn(const fc::GameObject* o) {
    auto* sr = o ? o->getComponent<fc::SpriteRenderer>() : nullptr;
    return sr && sr->enabled();
}

void moveToMarker(fc::GameObject* slot, const char* marker) {
    if (fc::GameObject* m = slot ? slot->child(marker) : nullptr) {
        fc::Vec3 p = m->position();
        slot->setPosition(p);
    }
}
}  // namespace

void CustomerScript::describe(fc::Fields& f) {
    f.field("CustomerRequest_1", CustomerRequest_1);
    f.field("CustomerRequest_2", CustomerRequest_2);
}

// If "cupCakeImages" is not found, CCI stays unset; drawRequest then still renames slots and
// bubbles but changes no pictures.
void CustomerScript::awake() {
    if (auto* o = fc::GameObject::find("cupCakeImages")) CCI = o->getComponentRef<cupCakeImages>();
    if (auto* o = fc::GameObject::find("Main Camera")) GPC = o->getComponentRef<GaamePlayController>();
}

// A cake with fewer than six children gives a shorter name, so it cannot equal that of a full one.
std::string CustomerScript::layerName(const fc::GameObject& cake) {
    std::string name;
    for (int i = 0; i < 6 && i < cake.childCount(); ++i) name += cake.childAt(i)->name() + "_";
    return name;
}

void CustomerScript::CustomerOrderGenerate(const std::vector<std::string>& _order1,
                                           const std::vector<std::string>& _order2) {
    drawRequest(CustomerRequest_1.get(), _order1);
    drawRequest(CustomerRequest_2.get(), _order2);
}

void CustomerScript::drawRequest(fc::GameObject* request, const std::vector<std::string>& names) {
    if (!request) return;
    cupCakeImages* cci = CCI.get();
    if (names.empty()) {
        // Nothing to serve here: the request counts as served from the start.
        request->setTag("ordered");
        return;
    }
    // The bubble takes the bare name here, without the "_" that follows each layer in a cake's
    // name.
    if (names.size() == 1) {
        fc::GameObject* dessert = request->childAt(kDessertSlot);
        if (cci && dessert) cci->CustomerchangeImages(names[0], dessert);
        request->setName(names[0]);
        if (names[0] == "ReadyToServe_3" && dessert) dessert->setLocalScale({2, 2, 2});
        return;
    }
    const int slots = request->childCount();
    for (size_t i = 0; i < names.size(); ++i) {
        // Each ingredient lands in the first free slot from its place on whose placeholder its name builds.
        for (int c = int(i); c < slots; ++c) {
            fc::GameObject* slot = request->childAt(c);
            // The slot's name must occur inside the ingredient's name, not the other way round. An
            // ingredient that fits no slot is left out.
            if (spriteOn(slot) || names[i].find(slot->name()) == std::string::npos) continue;
            if (cci) cci->CustomerchangeImages(names[i], slot);
            // Replaces the placeholder name, so the bubble's name lists this ingredient; slots
            // left unfilled contribute their placeholder names.
            slot->setName(names[i]);
            break;
        }
    }
    fc::GameObject* icing = request->childAt(kIcingSlot);
    fc::GameObject* fruit = request->childAt(kFruitSlot);
    fc::GameObject* topping = request->childAt(kToppingSlot);
    // Without icing the fruit and the topping sit lower on the cake.
    if (spriteOn(fruit) && !spriteOn(icing)) moveToMarker(fruit, "pos1");
    if (spriteOn(topping)) {
        if (!spriteOn(icing)) moveToMarker(topping, "pos1");
        // Without icing this topping is moved twice, to "pos1" and then to "pos2".
        if (topping->name() == "topingVoilet") {
            moveToMarker(topping, "pos2");
            setSortingOrder(topping, 6);
        } else {
            setSortingOrder(topping, 10);
        }
    }
    std::string name;
    // The last child is left out. With seven children that is the dessert slot, and the six names
    // joined are the ones layerName joins for a cupcake.
    for (int c = 0; c + 1 < slots; ++c) name += request->childAt(c)->name() + "_";
    request->setName(name);
}
