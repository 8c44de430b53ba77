#pragma once

#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/KeptLookup.h"
#include "platform/engine/Sprite.h"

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
    CustomerCore* customer();
    fc::GameObject* face(int mood);
    void setFaceSortingOrder(int mood, int order);
    void setSortingOrder(int order);

    // Kept between steps; looked up again only when the customer or the body's children change.
    fc::KeptComponent<CustomerCore> customer_;
    fc::KeptChild faces_[3] = {fc::KeptChild("customerImg_happy"), fc::KeptChild("customerImg_normal"),
                               fc::KeptChild("customerImg_sad")};
    fc::KeptComponent<fc::SpriteRenderer> sprite_, faceSprites_[3];
    fc::KeptPosition place_, seatPlace_;
};
