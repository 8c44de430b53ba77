/*
 * Sends a filling from a tapped, bought source to the first plate holding a plain roti, and
 * changes that plate's sprite 0.3 seconds later. The source's name selects the dish word, the
 * flying template and the final sprite together. The plate is claimed by its new name at the tap,
 * while its look and collider follow at landing.
 */
#include "rotiToppings_saladBar.h"

#include "generate_rotiPlates_saladBar.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Resources.h"
#include "stations/StationObjects.h"

FC_REGISTER_COMPONENT(rotiToppings_saladBar)

void rotiToppings_saladBar::describe(fc::Fields& f) {
    f.field("roti_salad", roti_salad);
    f.field("roti_nodle", roti_nodle);
    f.field("roti_nacho", roti_nacho);
    f.field("salad_P", salad_P);
    f.field("nodle_P", nodle_P);
    f.field("nacho_P", nacho_P);
}

void rotiToppings_saladBar::onPointerDown() {
    const std::string& source = gameObject()->name();
    if (source == "salad_toping" && prefFlag("isSalad_Bought_saladBar"))
        chkTopingPlace("salad", salad_P, roti_salad);
    else if (source == "nodles_toping" && prefFlag("isNodle_Bought_saladBar"))
        chkTopingPlace("nodle", nodle_P, roti_nodle);
    else if (source == "nacho_toping" && prefFlag("isNacho_Bought_saladBar"))
        chkTopingPlace("nacho", nacho_P, roti_nacho);
}

void rotiToppings_saladBar::chkTopingPlace(const std::string& word, const std::string& flyingTemplate,
                                           const std::string& finalSprite) {
    for (int k = 1; k <= generate_rotiPlates_saladBar::kSlots; ++k) {
        fc::GameObject* plate = generate_rotiPlates_saladBar::plateOn(k).get();
        // The whole name must match: "plate3" has no roti yet and "roti+salad" already has its
        // filling, so both are passed over.
        if (!plate || plate->name() != "roti") continue;
        plate->setName("roti+" + word);
        fc::Ref<fc::GameObject> flying;
        // With no usable template nothing flies and the ref stays empty, yet the plate still
        // becomes the filled dish after the same wait.
        if (!flyingTemplate.empty() && fc::Resources::exists(flyingTemplate)) {
            fc::GameObject* f = fc::Resources::instantiate(flyingTemplate, gameObject()->position(), gameObject());
            if (auto* anim = f->getComponent<fc::Animator>()) anim->setInteger("moveNo", k);
            flying = f->ref();
            topingGenerated = flying;
        }
        // Until landing the name already says "roti+nodle" while the sprite is still the plain
        // roti, so the plate takes no presses meanwhile.
        setColliderOn(plate, false);
        startRoutine("destroy_", destroy_(flying, plate->ref(), finalSprite));
        return;
    }
}

fc::Routine rotiToppings_saladBar::destroy_(fc::Ref<fc::GameObject> flying, fc::Ref<fc::GameObject> plate,
                                            std::string sprite) {
    co_await fc::Wait::seconds(0.3);
    // The plate may have been served or binned while the filling flew.
    if (fc::GameObject* p = plate.get()) {
        setSprite(p, sprite);
        setColliderOn(p, true);
    }
    fc::GameObject::destroy(flying);
}
