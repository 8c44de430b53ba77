#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace fc {

struct WaitCondition {
    enum class Kind { None, Scaled, Realtime, Frame };
    Kind kind = Kind::None;
    int64_t until = 0;  // time units (scaled or real) or frame count
};

// A waiting routine: a C++20 coroutine returned by a component member function.
// Created suspended; the component's scheduler takes it over with startRoutine.
class Routine {
public:
    struct promise_type {
        WaitCondition wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    Handle release() { return std::exchange(h_, {}); }

private:
    Handle h_;
};

// Awaitables.
struct WaitAwaiter {
    WaitCondition cond;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().wait = cond; }
    void await_resume() const noexcept {}
};

class Wait {
public:
    static WaitAwaiter seconds(double s);   // scaled time
    static WaitAwaiter realtime(double s);  // unscaled
    static WaitAwaiter frame();             // the next step
};

}  // namespace fc
