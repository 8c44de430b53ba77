#pragma once

#include <string>

#include "Math.h"

namespace fc {

class GameObject;

class Resources {
public:
    // Builds a new object tree from assets/templates/PATH.json; the clone keeps the template's names.
    // Throws SceneError when the template is missing or bad.
    static GameObject* instantiate(const std::string& path, GameObject* parent = nullptr);
    static GameObject* instantiate(const std::string& path, const Vec3& position, GameObject* parent = nullptr);
    static bool exists(const std::string& path);
};

}  // namespace fc
