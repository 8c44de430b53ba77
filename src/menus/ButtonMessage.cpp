#include "ButtonMessage.h"

#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"
#include "platform/headless/StaticRegistry.h"

FC_REGISTER_COMPONENT(ButtonMessage)

std::string ButtonMessage::BtnName;

FC_REGISTER_STATIC(ButtonMessage, BtnName)

void ButtonMessage::describe(fc::Fields& f) {
    f.field("target", target);
    f.field("functionName", functionName);
    f.field("trigger", trigger);
    f.field("includeChildren", includeChildren);
    f.method("OnClick", [this] { OnClick(); });
}

void ButtonMessage::OnClick() {
    BtnName = gameObject()->name();
    if (enabled() && trigger == "click") send();
}

// Every component of the target (and, with includeChildren, of every object below it) that has the method
// gets it, with the clicked object where it takes one; a target without a receiver is no error.
void ButtonMessage::send() {
    if (functionName.empty()) return;
    fc::GameObject* to = target ? target.get() : gameObject();
    fc::Ref<fc::GameObject> clicked = gameObject()->ref();
    std::function<void(fc::GameObject*)> deliver = [&](fc::GameObject* o) {
        for (auto& c : std::vector(o->components())) {
            fc::Fields f;
            c->describe(f);
            const fc::Fields::Method* m = f.findMethod(functionName);
            if (!m) continue;
            if (m->withObject)
                m->withObject(clicked.get());
            else if (m->plain)
                m->plain();
        }
        if (includeChildren)
            for (fc::GameObject* child : std::vector(o->children())) deliver(child);
    };
    deliver(to);
}
