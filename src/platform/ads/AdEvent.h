#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace fc {

// An event of the ad layer: listeners subscribe and get a token to unsubscribe with when they go.
template <class... Args>
class AdSignal {
public:
    int subscribe(std::function<void(Args...)> listener) {
        listeners_.emplace_back(++lastToken_, std::move(listener));
        return lastToken_;
    }
    void unsubscribe(int token) {
        std::erase_if(listeners_, [token](const auto& l) { return l.first == token; });
    }
    void raise(Args... args) const {
        auto copy = listeners_;  // a listener may unsubscribe
        for (auto& l : copy) l.second(args...);
    }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }
    void clear() { listeners_.clear(); }

private:
    std::vector<std::pair<int, std::function<void(Args...)>>> listeners_;
    int lastToken_ = 0;
};

using AdEvent = AdSignal<>;

}  // namespace fc
