/*
 * Forwards every SDK accessor and the frame pump to the single StandInAds instance, so the three
 * networks share one source of state.
 */
#include "AdSdks.h"

#include "StandInAds.h"
#include "StandInNet3.h"
#include "StandInNet4.h"
#include "StandInNet6.h"

namespace fc {

net3::Sdk& AdSdks::net3() { return StandInAds::get().net3(); }
net4::Sdk& AdSdks::net4() { return StandInAds::get().net4(); }
net6::Sdk& AdSdks::net6() { return StandInAds::get().net6(); }
void AdSdks::pump(double realSeconds) { StandInAds::get().pump(realSeconds); }

}  // namespace fc
