#pragma once

#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

class CustomerCore;

// The face of a customer by mood, on the customer's body (a direct child of the customer root): one of
// "customerImg_happy", "customerImg_normal", "customerImg_sad". The other restaurants' twins derive from it.
class customer_animation : public fc::Component {
    FC_COMPONENT(customer_animation)
public:
    fc::Ref<fc::Animator> anim;

    void awake() override;
    void update() override;

protected:
    // The sea-food twin leaves the controller's mood bools alone.
    virtual bool resetsMoodBools() const { return true; }

private:
    CustomerCore* customer() const;
    fc::GameObject* face(int mood) const;
};
