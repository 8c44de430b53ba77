/*
 * Ties a class name to a factory and an execution order, entered by the constructors of static
 * registrar objects.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Component.h"

namespace fc {

// Component classes by the name scene files use.
class ComponentRegistry {
public:
    using Factory = std::function<std::shared_ptr<Component>()>;
    struct Entry {
        Factory factory;
        int executionOrder = 0;
    };
    static void add(const std::string& name, Factory f, int executionOrder);
    static const Entry* lookup(const std::string& name);

    template <class T>
    struct Registrar {
        Registrar() {
            add(T::kClassName, [] { return std::make_shared<T>(); }, executionOrderOf<T>());
        }
    };
};

// Name is pasted into the variable's name, so it must be a plain identifier, without `::`.
#define FC_REGISTER_COMPONENT(Name) static ::fc::ComponentRegistry::Registrar<Name> fcRegistrar_##Name;

}  // namespace fc
