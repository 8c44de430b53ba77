#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// Sends a named message to a target when its trigger fires, and remembers the name of the last clicked
// object that carries one, for handlers that take no argument. Bound to its object's button as ".:OnClick".
class ButtonMessage : public fc::Component {
    FC_COMPONENT(ButtonMessage)
public:
    // The object name of the last click on any object with this component.
    static std::string BtnName;

    fc::Ref<fc::GameObject> target;  // empty: this object
    std::string functionName;        // empty: nothing is sent
    std::string trigger = "click";   // click, pointer enters, pointer leaves, press, release, double click
    bool includeChildren = false;

    void describe(fc::Fields& f) override;
    // The button's click: the name is kept first, whatever the trigger and even while disabled.
    void OnClick();

private:
    void send();
};
