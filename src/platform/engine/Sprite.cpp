/*
 * Registers the two components, lists the fields that SpriteRenderer and Animator expose through
 * describe(), and looks up Animator parameters by name.
 */
#include "Sprite.h"

#include "Animator.h"
#include "Registry.h"

namespace fc {

FC_REGISTER_COMPONENT(SpriteRenderer)
FC_REGISTER_COMPONENT(Animator)

void SpriteRenderer::describe(Fields& f) {
    f.field("sprite", sprite);
    f.field("size", size);
    f.field("sortingOrder", sortingOrder);
    f.field("color", color);
    f.field("caption", caption);
}

// find() keeps a query from adding the name to the map, as operator[] would. A name absent from
// the map reads as false here, and as zero in the getters below.
bool Animator::getBool(const std::string& n) const {
    auto it = bools_.find(n);
    return it != bools_.end() && it->second;
}
int Animator::getInteger(const std::string& n) const {
    auto it = ints_.find(n);
    return it == ints_.end() ? 0 : it->second;
}
float Animator::getFloat(const std::string& n) const {
    auto it = floats_.find(n);
    return it == floats_.end() ? 0.0f : it->second;
}
int Animator::triggerCount(const std::string& n) const {
    auto it = triggers_.find(n);
    return it == triggers_.end() ? 0 : it->second;
}
void Animator::describe(Fields& f) { f.field("state", state_); }

}  // namespace fc
