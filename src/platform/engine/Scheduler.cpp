/*
 * Runs coroutines that pause on a scaled-time, real-time or frame condition, and resumes them from
 * tick once it holds. A started routine runs at once up to its first wait, inside the call to
 * start. After each run, resume either destroys the coroutine frame or parks its entry in
 * waiting_, which owns it until tick moves it out again.
 */
#include "Scheduler.h"

#include <algorithm>

#include "Time.h"

namespace fc {

WaitAwaiter Wait::seconds(double s) {
    // The deadline is fixed when this is called, not when the routine suspends on it.
    return {{WaitCondition::Kind::Scaled, Time::scaledUnits() + Time::toUnits(s)}};
}
WaitAwaiter Wait::realtime(double s) {
    return {{WaitCondition::Kind::Realtime, Time::realUnits() + Time::toUnits(s)}};
}
WaitAwaiter Wait::frame() { return {{WaitCondition::Kind::Frame, Time::frameCount() + 1}}; }

Scheduler::~Scheduler() { clear(); }

void Scheduler::clear() {
    for (auto& e : waiting_)
        if (e && e->h) e->h.destroy();
    waiting_.clear();
}

void Scheduler::start(Component* owner, const std::string& name, Routine::Handle h) {
    if (!h) return;
    auto e = std::make_unique<Entry>();
    e->owner = owner;
    e->name = name;
    e->h = h;
    resume(std::move(e));
}

// Runs the routine up to its next wait; a finished or stopped routine's frame is destroyed here.
void Scheduler::resume(std::unique_ptr<Entry> e) {
    // A stack, since a running routine may start another before it suspends itself.
    running_.push_back(e.get());
    // Reset so that a routine which suspends without setting a new condition shows None below and
    // is destroyed, not parked on its old wait.
    e->h.promise().wait = {};
    e->h.resume();
    running_.pop_back();
    auto& p = e->h.promise();
    if (p.error) {
        auto err = p.error;
        e->h.destroy();
        std::rethrow_exception(err);
    }
    if (e->h.done() || e->stopped || p.wait.kind == WaitCondition::Kind::None) {
        e->h.destroy();
        return;
    }
    // With sinceFrame 10, even a zero-second wait resumes in frame 11 at the earliest.
    e->sinceFrame = Time::frameCount();
    waiting_.push_back(std::move(e));
}

bool Scheduler::ready(const Entry& e) {
    if (Time::frameCount() <= e.sinceFrame) return false;  // a wait never ends in the step it began
    const auto& w = e.h.promise().wait;
    switch (w.kind) {
        case WaitCondition::Kind::Scaled: return Time::scaledUnits() >= w.until;
        case WaitCondition::Kind::Realtime: return Time::realUnits() >= w.until;
        case WaitCondition::Kind::Frame: return Time::frameCount() >= w.until;
        case WaitCondition::Kind::None: return true;
    }
    return true;
}

void Scheduler::stop(Component* owner, const std::string& name) {
    for (auto& e : waiting_)
        if (e && e->owner == owner && e->name == name) {
            e->h.destroy();
            // The slot is emptied, not erased, because a routine resumed by tick may call this
            // while tick walks waiting_ by index.
            e.reset();
        }
    // A routine that is executing can't have its frame destroyed, so it is flagged and resume
    // destroys it at its next suspension.
    for (auto* r : running_)
        if (r->owner == owner && r->name == name) r->stopped = true;
}

void Scheduler::stopAll(Component* owner) {
    for (auto& e : waiting_)
        if (e && e->owner == owner) {
            e->h.destroy();
            e.reset();
        }
    for (auto* r : running_)
        if (r->owner == owner) r->stopped = true;
}

int Scheduler::count(const Component* owner, const std::string& name) const {
    int n = 0;
    for (auto& e : waiting_)
        if (e && e->owner == owner && e->name == name) ++n;
    for (auto* r : running_)
        if (r->owner == owner && r->name == name && !r->stopped) ++n;
    return n;
}

size_t Scheduler::waitingCount() const {
    size_t n = 0;
    for (auto& e : waiting_)
        if (e) ++n;
    return n;
}

void Scheduler::tick() {
    // Routines that begin waiting during this pass are appended and wait for the next step.
    const size_t n = waiting_.size();
    // The size is checked again because a routine that calls clear shrinks the list mid-pass.
    for (size_t i = 0; i < n && i < waiting_.size(); ++i) {
        if (!waiting_[i] || !ready(*waiting_[i])) continue;
        // Taken out first, as resume may append to waiting_ and reallocate it.
        auto e = std::move(waiting_[i]);
        resume(std::move(e));
    }
    waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), nullptr), waiting_.end());
}

}  // namespace fc
