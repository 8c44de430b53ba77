#pragma once

#include "platform/host/DesktopHost.h"

inline fc::DesktopHost& host() { return fc::DesktopHost::standIn(); }

// A signed-in host that never fails, with no calls recorded and an empty cloud of this run.
inline void resetHost() {
    host().clear();
    host().setFailing(false);
    host().setSignedIn(true);
    host().cloud().setFolder("");
    host().cloud().clear();
}
