#pragma once

#include <string>

#include "platform/engine/Component.h"

// The start-up of the first scene "engine": splash, sign-in, the app id, and the privacy terms before the
// restaurant chooser. Host calls may fail or the host may be missing; the local steps run regardless.
class engine : public fc::Component {
    FC_COMPONENT(engine)
public:
    std::string AppID = "2291";
    bool is_login = false;
    // Set by every start-up; the chooser plays its cloud intro once when it finds it set.
    static bool isClouds;

    void awake() override;
    void start() override;
    void describe(fc::Fields& f) override;

    fc::Routine hideSplash();
    // The privacy prompt's accept button.
    void PPAccept();
};
