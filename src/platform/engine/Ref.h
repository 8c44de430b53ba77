#pragma once

#include <memory>

namespace fc {

// Weak handle: reads as empty once the object is destroyed. Never keep raw pointers across steps.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(const std::shared_ptr<T>& p) : p_(p) {}
    template <class U>
    Ref(const Ref<U>& o) : p_(o.weak()) {}

    T* get() const {
        T* t = p_.lock().get();  // the owner keeps the object alive for the whole step
        return (t && !t->isDestroyed()) ? t : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    void reset() { p_.reset(); }
    const std::weak_ptr<T>& weak() const { return p_; }

private:
    std::weak_ptr<T> p_;
};

}  // namespace fc
