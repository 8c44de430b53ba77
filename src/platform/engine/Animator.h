/*
 * Stores named parameters, trigger counts and a state name as plain data; the setters and play()
 * start no animation. Each kind of value has its own map, so one name can hold a bool and a float
 * at once.
 */
#pragma once

#include <map>
#include <string>

#include "Component.h"

namespace fc {

// Animation controller parameters. Front ends show state simply; tests read the parameters.
class Animator : public Component {
    FC_COMPONENT(Animator)
public:
    void setBool(const std::string& n, bool v) { bools_[n] = v; }
    bool getBool(const std::string& n) const;
    void setInteger(const std::string& n, int v) { ints_[n] = v; }
    int getInteger(const std::string& n) const;
    void setFloat(const std::string& n, float v) { floats_[n] = v; }
    float getFloat(const std::string& n) const;
    // Counts firings instead of raising a flag: two calls leave 2 until resetTrigger() drops the
    // whole count.
    void setTrigger(const std::string& n) { ++triggers_[n]; }
    void resetTrigger(const std::string& n) { triggers_.erase(n); }
    int triggerCount(const std::string& n) const;
    void play(const std::string& state) { state_ = state; }
    const std::string& state() const { return state_; }
    void describe(Fields& f) override;

private:
    std::map<std::string, bool> bools_;
    std::map<std::string, int> ints_;
    std::map<std::string, float> floats_;
    std::map<std::string, int> triggers_;
    std::string state_;
};

}  // namespace fc
