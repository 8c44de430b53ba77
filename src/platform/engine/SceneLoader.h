#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Math.h"

namespace fc {

class GameObject;

// Builds objects from scene and template files (assets/scenes/NAME.json, assets/templates/PATH.json).
// Every problem is a SceneError that names the file and what is wrong.
class SceneLoader {
public:
    struct Document;
    using DocumentPtr = std::shared_ptr<const Document>;

    // Reads and checks a scene file (components and fields exist, templates load). Changes nothing.
    static DocumentPtr parseScene(const std::string& name);
    // Creates the scene's objects, sets fields, resolves references, then awakes in file order.
    static void build(const DocumentPtr& doc);
    // Positioned (world) before awake when a position is given.
    static GameObject* instantiate(const std::string& templatePath, GameObject* parent, const Vec3* position);
    static bool templateExists(const std::string& templatePath);
    static bool building();
    static void clearCache();

private:
    static void discard(const std::vector<GameObject*>& created);
};

}  // namespace fc
