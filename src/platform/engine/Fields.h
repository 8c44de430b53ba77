#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Math.h"
#include "Ref.h"

namespace fc {

class GameObject;

// What a component exposes to scene files and to calls by method name (buttons, the native host).
// A component lists its fields and methods in describe(); the loader and the dispatcher read the list.
// describe() lists the same fields, in the same order, for every object of a class: the loader reads a class's
// list once and finds a field by its place in it.
class Fields {
public:
    enum class Kind { Int, Float, Bool, String, Vec, Color, Object, IntList, FloatList, StringList, ObjectList };
    struct Field {
        std::string name;
        Kind kind;
        void* ptr = nullptr;                            // for value kinds
        std::function<void(GameObject*)> assignObject;  // Object and ObjectList kinds (append for lists)
        std::function<void()> clearList;                // ObjectList
    };
    struct Method {
        std::string name;
        std::function<void()> plain;
        std::function<void(GameObject*)> withObject;
        std::function<void(const std::string&)> withText;
        std::function<void(int)> withInt;
    };

    Fields() = default;
    // Keeps only the fields at these places of the list (ascending) and no methods: what a scene build sets.
    explicit Fields(std::span<const unsigned> only) : only_(only), filtered_(true) { fields_.reserve(only.size()); }

    void field(std::string_view n, int& v) { add(n, Kind::Int, &v); }
    void field(std::string_view n, float& v) { add(n, Kind::Float, &v); }
    void field(std::string_view n, bool& v) { add(n, Kind::Bool, &v); }
    void field(std::string_view n, std::string& v) { add(n, Kind::String, &v); }
    void field(std::string_view n, Vec3& v) { add(n, Kind::Vec, &v); }
    void field(std::string_view n, Color& v) { add(n, Kind::Color, &v); }
    void field(std::string_view n, std::vector<int>& v) { add(n, Kind::IntList, &v); }
    void field(std::string_view n, std::vector<float>& v) { add(n, Kind::FloatList, &v); }
    void field(std::string_view n, std::vector<std::string>& v) { add(n, Kind::StringList, &v); }
    void field(std::string_view n, Ref<GameObject>& r);
    void field(std::string_view n, std::vector<Ref<GameObject>>& r);
    template <class T>
    void field(std::string_view n, Ref<T>& r) {
        if (!keep()) return;
        fields_.push_back(
            {std::string(n), Kind::Object, nullptr, [&r](GameObject* o) { r = componentRefOf<T>(o); }, {}});
    }
    template <class T>
    void field(std::string_view n, std::vector<Ref<T>>& r) {
        if (!keep()) return;
        fields_.push_back({std::string(n), Kind::ObjectList, nullptr,
                           [&r](GameObject* o) { r.push_back(componentRefOf<T>(o)); }, [&r] { r.clear(); }});
    }

    void method(std::string_view n, std::function<void()> f) {
        if (!filtered_) methods_.push_back({std::string(n), std::move(f), {}, {}, {}});
    }
    void methodObject(std::string_view n, std::function<void(GameObject*)> f) {
        if (!filtered_) methods_.push_back({std::string(n), {}, std::move(f), {}, {}});
    }
    void methodText(std::string_view n, std::function<void(const std::string&)> f) {
        if (!filtered_) methods_.push_back({std::string(n), {}, {}, std::move(f), {}});
    }
    void methodInt(std::string_view n, std::function<void(int)> f) {
        if (!filtered_) methods_.push_back({std::string(n), {}, {}, {}, std::move(f)});
    }

    const std::vector<Field>& fields() const { return fields_; }
    const std::vector<Method>& methods() const { return methods_; }
    const Field* findField(const std::string& n) const;
    const Method* findMethod(const std::string& n) const;

private:
    template <class T>
    static Ref<T> componentRefOf(GameObject* o);
    // Whether the next field of the list is kept.
    bool keep() {
        if (!filtered_) return true;
        const bool kept = next_ < only_.size() && only_[next_] == seen_;
        next_ += kept;
        ++seen_;
        return kept;
    }
    void add(std::string_view n, Kind k, void* p) {
        if (keep()) fields_.push_back({std::string(n), k, p, {}, {}});
    }
    std::vector<Field> fields_;
    std::vector<Method> methods_;
    std::span<const unsigned> only_;
    bool filtered_ = false;
    size_t next_ = 0;
    unsigned seen_ = 0;
};

}  // namespace fc
