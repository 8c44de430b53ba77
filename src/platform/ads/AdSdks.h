#pragma once

#include "Net3Sdk.h"
#include "Net4Sdk.h"
#include "Net6Sdk.h"

namespace fc {

// The ad network SDKs of this build. On the desktop they are the stand-ins of StandInAds.
class AdSdks {
public:
    static net3::Sdk& net3();
    static net4::Sdk& net4();
    static net6::Sdk& net6();
    // Once a frame on the main thread: the SDKs deliver their answers here.
    static void pump(double realSeconds);
};

}  // namespace fc
