#include "AdNetwork.h"

#include "StandInAdNetwork.h"

namespace fc {

namespace {
std::vector<std::shared_ptr<AdNetwork>>& networks() {
    // Never freed: the ad coordinator may still call a network while statics are torn down.
    static auto* n = new std::vector<std::shared_ptr<AdNetwork>>();
    return *n;
}
}  // namespace

// A miss adds to the list, so a later call with the same name returns the same object and its
// recorded state.
AdNetwork& AdNetworks::named(const std::string& name) {
    for (auto& n : networks())
        if (n->name() == name) return *n;
    networks().push_back(std::make_shared<StandInAdNetwork>(name));
    return *networks().back();
}

void AdNetworks::install(std::shared_ptr<AdNetwork> network) {
    auto& all = networks();
    for (auto& n : all)
        if (n->name() == network->name()) {
            // Replacing in place keeps the network's position in the list. The list gives up its
            // share of the old object, so references from named and pointers from all may dangle
            // afterwards.
            n = std::move(network);
            return;
        }
    all.push_back(std::move(network));
}

std::vector<AdNetwork*> AdNetworks::all() {
    std::vector<AdNetwork*> out;
    for (auto& n : networks()) out.push_back(n.get());
    return out;
}

void AdNetworks::reset() { networks().clear(); }

}  // namespace fc
