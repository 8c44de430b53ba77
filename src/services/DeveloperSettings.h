#pragma once

// Switches for developers only. Every one is off unless set, and a release build (FC_RELEASE) has none.
class DeveloperSettings {
public:
    // The panel of raw host calls on the persistent object: FC_DEV_TEST_PANEL=1.
    static bool testPanel();
};
