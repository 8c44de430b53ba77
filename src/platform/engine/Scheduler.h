#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Routine.h"

namespace fc {

class Component;

// Runs every component's routines. Waiting routines resume in the order they began waiting.
class Scheduler {
public:
    ~Scheduler();
    void start(Component* owner, const std::string& name, Routine::Handle h);
    void stop(Component* owner, const std::string& name);
    void stopAll(Component* owner);
    int count(const Component* owner, const std::string& name) const;
    size_t waitingCount() const;
    void tick();
    void clear();

private:
    struct Entry {
        Component* owner;
        std::string name;
        Routine::Handle h;
        int64_t sinceFrame = 0;
        bool stopped = false;
    };
    void resume(std::unique_ptr<Entry> e);
    static bool ready(const Entry& e);

    std::vector<std::unique_ptr<Entry>> waiting_;  // null slots are compacted after a tick
    std::vector<Entry*> running_;                  // resumed and not yet suspended (nested starts)
};

}  // namespace fc
