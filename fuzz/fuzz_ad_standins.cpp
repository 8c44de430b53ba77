// FC_AD_STANDINS as anyone may set it: the reader must take any text, change nothing when it refuses one,
// and what it took must read back the same when written out entry by entry.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/ads/StandInAds.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

constexpr int kNetworks[] = {3, 4, 6};
constexpr fc::AdKind kKinds[] = {fc::AdKind::Banner, fc::AdKind::Interstitial, fc::AdKind::Rewarded};

std::vector<fc::StandInOutcome> outcomes(const fc::StandInAds& ads) {
    std::vector<fc::StandInOutcome> out;
    for (int n : kNetworks)
        for (fc::AdKind k : kKinds) out.push_back(ads.outcome(n, k));
    return out;
}

std::string spell(const fc::StandInAds& ads) {
    const char* kinds[] = {"banner", "interstitial", "rewarded"};
    const char* words[] = {"load", "fail-load", "fail-show", "complete"};
    std::string out;
    for (int n : kNetworks)
        for (fc::AdKind k : kKinds)
            out += std::to_string(n) + "." + kinds[int(k)] + "=" + words[int(ads.outcome(n, k))] + ",";
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string spec(reinterpret_cast<const char*>(data), size);
    auto& ads = fc::StandInAds::get();
    ads.reset();
    // A mixed start, so that a refused text that changed something would show.
    ads.setOutcome(3, fc::StandInOutcome::FailShow);
    ads.setOutcome(6, fc::AdKind::Rewarded, fc::StandInOutcome::Complete);
    const auto before = outcomes(ads);

    if (!ads.configure(spec)) {
        check(outcomes(ads) == before);
        return 0;
    }
    const auto taken = outcomes(ads);
    check(ads.configure(spec) && outcomes(ads) == taken);
    const std::string written = spell(ads);
    ads.reset();
    check(ads.configure(written) && outcomes(ads) == taken);
    return 0;
}
