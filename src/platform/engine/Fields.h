#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Math.h"
#include "Ref.h"

namespace fc {

class GameObject;

// What a component exposes to scene files and to calls by method name (buttons, the native host).
// A component lists its fields and methods in describe(); the loader and the dispatcher read the list.
class Fields {
public:
    enum class Kind { Int, Float, Bool, String, Vec, Color, Object, IntList, FloatList, StringList, ObjectList };
    struct Field {
        std::string name;
        Kind kind;
        void* ptr = nullptr;                             // for value kinds
        std::function<void(GameObject*)> assignObject;   // Object and ObjectList kinds (append for lists)
        std::function<void()> clearList;                 // ObjectList
    };
    struct Method {
        std::string name;
        std::function<void()> plain;
        std::function<void(GameObject*)> withObject;
        std::function<void(const std::string&)> withText;
        std::function<void(int)> withInt;
    };

    void field(const std::string& n, int& v) { add(n, Kind::Int, &v); }
    void field(const std::string& n, float& v) { add(n, Kind::Float, &v); }
    void field(const std::string& n, bool& v) { add(n, Kind::Bool, &v); }
    void field(const std::string& n, std::string& v) { add(n, Kind::String, &v); }
    void field(const std::string& n, Vec3& v) { add(n, Kind::Vec, &v); }
    void field(const std::string& n, Color& v) { add(n, Kind::Color, &v); }
    void field(const std::string& n, std::vector<int>& v) { add(n, Kind::IntList, &v); }
    void field(const std::string& n, std::vector<float>& v) { add(n, Kind::FloatList, &v); }
    void field(const std::string& n, std::vector<std::string>& v) { add(n, Kind::StringList, &v); }
    void field(const std::string& n, Ref<GameObject>& r);
    void field(const std::string& n, std::vector<Ref<GameObject>>& r);
    template <class T>
    void field(const std::string& n, Ref<T>& r) {
        fields_.push_back({n, Kind::Object, nullptr, [&r](GameObject* o) { r = componentRefOf<T>(o); }, {}});
    }
    template <class T>
    void field(const std::string& n, std::vector<Ref<T>>& r) {
        fields_.push_back({n, Kind::ObjectList, nullptr,
                           [&r](GameObject* o) { r.push_back(componentRefOf<T>(o)); }, [&r] { r.clear(); }});
    }

    void method(const std::string& n, std::function<void()> f) { methods_.push_back({n, std::move(f), {}, {}, {}}); }
    void methodObject(const std::string& n, std::function<void(GameObject*)> f) {
        methods_.push_back({n, {}, std::move(f), {}, {}});
    }
    void methodText(const std::string& n, std::function<void(const std::string&)> f) {
        methods_.push_back({n, {}, {}, std::move(f), {}});
    }
    void methodInt(const std::string& n, std::function<void(int)> f) {
        methods_.push_back({n, {}, {}, {}, std::move(f)});
    }

    const std::vector<Field>& fields() const { return fields_; }
    const std::vector<Method>& methods() const { return methods_; }
    const Field* findField(const std::string& n) const;
    const Method* findMethod(const std::string& n) const;

private:
    template <class T>
    static Ref<T> componentRefOf(GameObject* o);
    void add(const std::string& n, Kind k, void* p) { fields_.push_back({n, k, p, {}, {}}); }
    std::vector<Field> fields_;
    std::vector<Method> methods_;
};

}  // namespace fc
