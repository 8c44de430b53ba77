#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/KeptLookup.h"

class CustomerCore;

// A customer's voice: one clip on arrival, one as patience falls to 60 and to 20, one on leaving.
class customerSound : public fc::Component {
    FC_COMPONENT(customerSound)
public:
    std::vector<std::string> custSounds;  // 0 arrival, 1 patience 60, 2 patience 20, 3 leaving
    int temp = 0;
    bool once = true;

    void awake() override;
    void update() override;
    void describe(fc::Fields& f) override;

protected:
    // The scenes in which this voice speaks; the salad-bar and sea-food twins speak everywhere.
    virtual bool speaksHere() const;

private:
    void play(size_t clip);
    fc::KeptComponent<CustomerCore> customer_;
    mutable std::string keptScene_;
    mutable bool speaks_ = false;  // in keptScene_
};
