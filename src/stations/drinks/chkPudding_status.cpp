/*
 * Chooses one of four pictures at each update from whether the two stored candy counts are above
 * zero.
 */
#include "chkPudding_status.h"

#include "platform/engine/Registry.h"
#include "platform/prefs/Prefs.h"
#include "stations/StationObjects.h"

FC_REGISTER_COMPONENT(chkPudding_status)

void chkPudding_status::describe(fc::Fields& f) {
    f.field("candy12_img", candy12_img);
    f.field("candy1_img", candy1_img);
    f.field("candy2_img", candy2_img);
    f.field("candy_notImg", candy_notImg);
}

void chkPudding_status::update() {
    const bool one = candy1Count_.get() > 0;
    const bool two = candy2Count_.get() > 0;
    // Counts of 0 and 4 give candy2_img; candy_notImg is left for when neither count is positive.
    picture_.set(gameObject(), one && two ? candy12_img : one ? candy1_img : two ? candy2_img : candy_notImg);
}
