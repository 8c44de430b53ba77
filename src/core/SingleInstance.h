#pragma once

#include <memory>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"

// The one live instance of a component, held by a class static (`NewSoundController::Static`).
// Callers use it without checking: while no instance exists (a scene run without the persistent
// object), calls go to an idle stand-in that has no sources and so does nothing.
template <class T>
class SingleInstance {
public:
    SingleInstance& operator=(T* instance) {
        ref_ = instance ? instance->template ref<T>() : fc::Ref<T>{};
        return *this;
    }
    T* get() const { return ref_.get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* instance) const { return get() == instance; }
    T* operator->() const {
        if (T* t = get()) return t;
        return &standIn();
    }

private:
    static T& standIn() {
        // Never attached to an object and never freed: it must outlive every caller, statics included.
        static T* idle = [] {
            fc::Log::warning(std::string(T::kClassName) + " is missing; its calls do nothing");
            return new T();
        }();
        return *idle;
    }
    fc::Ref<T> ref_;
};
