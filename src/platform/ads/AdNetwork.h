#pragma once

#include <memory>
#include <string>
#include <vector>

namespace fc {

// One ad network as the ad coordinator sees it. Calls may throw; the coordinator catches.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual const std::string& name() const = 0;
    virtual void showBanner() = 0;  // the bottom banner
    virtual void hideBanner() = 0;  // the banner view removed
    // False when the network has no interstitial to show.
    virtual bool showInterstitial() = 0;
};

// The ad networks of this run, by name. A name nobody installed gets a desktop stand-in.
class AdNetworks {
public:
    static AdNetwork& named(const std::string& name);
    static void install(std::shared_ptr<AdNetwork> network);
    static std::vector<AdNetwork*> all();
    static void reset();
};

}  // namespace fc
