/*
 * Finds the enabled raycast-target Image with the highest sortingOrder under a point by walking
 * the object tree with a stack; being weak, pickUi yields to a strong definition at link time.
 */
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
namespace fc {
__attribute__((weak)) GameObject* pickUi(float wx, float wy) {
    GameObject* best = nullptr; int bestOrder = -1000000;
    std::vector<GameObject*> st(Engine::get().roots().begin(), Engine::get().roots().end());
    while (!st.empty()) { auto* o = st.back(); st.pop_back(); if (!o->activeInHierarchy()) continue;
        if (auto* im = o->getComponent<Image>(); im && im->enabled() && im->raycastTarget) {
            Vec3 p = o->position(); Rect r{p.x,p.y,im->size.x,im->size.y};
            // Parents are visited before their children, so >= lets a child win over its parent at
            // equal order.
            if (r.contains(wx,wy) && im->sortingOrder >= bestOrder) { best = o; bestOrder = im->sortingOrder; } }
        // Reached for active objects only, so an inactive one hides its whole subtree.
        for (auto* c : o->children()) st.push_back(c); }
    return best;
}
}
