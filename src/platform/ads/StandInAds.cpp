#include "StandInAds.h"

#include <algorithm>
#include <sstream>

#include "../engine/Log.h"
#include "StandInNet3.h"
#include "StandInNet4.h"
#include "StandInNet6.h"

namespace fc {

namespace {
// Packs network and kind into one number: network 4 with Rewarded (2) gives 42. Keys stay distinct
// as long as there are no more than ten kinds.
int key(int network, AdKind kind) { return network * 10 + int(kind); }
}  // namespace

StandInAds& StandInAds::get() {
    // Never freed: ad objects may still reach it while statics are torn down.
    static auto* ads = new StandInAds();
    return *ads;
}

StandInAds::StandInAds()
    : net3_(std::make_unique<StandInNet3>()),
      net4_(std::make_unique<StandInNet4>()),
      net6_(std::make_unique<StandInNet6>()) {}

// Defined here because the unique_ptr members need the complete network types, which the header
// just forward-declares.
StandInAds::~StandInAds() = default;

void StandInAds::reset() {
    net3_->reset();
    net4_->reset();
    net6_->reset();
    outcomes_.clear();
    initFails_.clear();
    // Pending answers are dropped without being delivered, and an open ad goes without its closed
    // callback being called.
    queue_.clear();
    banners_.clear();
    screen_.reset();
    finishedNow_ = {};
    closed_ = {};
    interstitials_ = rewarded_ = 0;
    requests_.clear();
    rewardedSeconds = 5;
}

// Overwrites an existing entry, so each key occurs once and the first match in outcome is the
// current one.
void StandInAds::setOutcome(int network, AdKind kind, StandInOutcome outcome) {
    for (auto& [k, o] : outcomes_)
        if (k == key(network, kind)) {
            o = outcome;
            return;
        }
    outcomes_.emplace_back(key(network, kind), outcome);
}

void StandInAds::setOutcome(int network, StandInOutcome outcome) {
    for (AdKind k : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded}) setOutcome(network, k, outcome);
}

StandInOutcome StandInAds::outcome(int network, AdKind kind) const {
    for (auto& [k, o] : outcomes_)
        if (k == key(network, kind)) return o;
    // A network and kind that nobody configured loads normally.
    return StandInOutcome::Load;
}

std::optional<StandInOutcome> StandInAds::parseOutcome(const std::string& word) {
    if (word == "load") return StandInOutcome::Load;
    if (word == "fail-load") return StandInOutcome::FailLoad;
    if (word == "fail-show") return StandInOutcome::FailShow;
    if (word == "complete") return StandInOutcome::Complete;
    return std::nullopt;
}

// Works in two passes: the whole spec is parsed into entries first, and outcomes are set after
// that, so a bad entry at the end cannot leave half of the spec applied. Empty items are skipped,
// so an empty spec succeeds and changes nothing.
bool StandInAds::configure(const std::string& spec) {
    struct Entry {
        std::vector<int> networks;
        std::vector<AdKind> kinds;
        StandInOutcome outcome;
    };
    std::vector<Entry> entries;
    std::stringstream in(spec);
    std::string item;
    while (std::getline(in, item, ',')) {
        if (item.empty()) continue;
        auto eq = item.find('=');
        if (eq == std::string::npos) return false;
        std::string target = item.substr(0, eq);
        auto outcome = parseOutcome(item.substr(eq + 1));
        if (!outcome) return false;
        std::string net = target, kind;
        if (auto dot = target.find('.'); dot != std::string::npos) {
            net = target.substr(0, dot);
            kind = target.substr(dot + 1);
            if (kind.empty()) return false;  // "3.=load" names no kind; only "3=load" means every kind
        }
        Entry e{{}, {}, *outcome};
        if (net == "all")
            e.networks = {3, 4, 6};
        else if (net == "3" || net == "4" || net == "6")
            e.networks = {std::stoi(net)};
        else
            return false;
        if (kind.empty())
            e.kinds = {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded};
        else if (kind == "banner")
            e.kinds = {AdKind::Banner};
        else if (kind == "interstitial")
            e.kinds = {AdKind::Interstitial};
        else if (kind == "rewarded")
            e.kinds = {AdKind::Rewarded};
        else
            return false;
        entries.push_back(e);
    }
    // Applied in the order written, so a later entry wins: "all=load,3=fail-load" makes network 3
    // fail and leaves 4 and 6 loading.
    for (auto& e : entries)
        for (int n : e.networks)
            for (AdKind k : e.kinds) setOutcome(n, k, e.outcome);
    return true;
}

void StandInAds::setInitFails(int network, bool fails) {
    // Removing first keeps a network in the list at most once, however often this is called.
    std::erase(initFails_, network);
    if (fails) initFails_.push_back(network);
}

bool StandInAds::initFails(int network) const {
    return std::find(initFails_.begin(), initFails_.end(), network) != initFails_.end();
}

void StandInAds::defer(std::function<void()> answer) { queue_.push_back(std::move(answer)); }

// The ad is handled before the queue is taken, so answers deferred by its callbacks are still
// delivered in this same pump.
void StandInAds::pump(double realSeconds) {
    if (screen_) {
        if (closesItself_) {
            screen_->remaining = 0;
            screen_->finished = true;
            // Called through a copy, because the callback may close or replace the ad and so
            // reassign finishedNow_ while it is running.
            if (auto f = finishedNow_) f();
            pressClose();
        } else if (screen_->rewarded && !screen_->finished) {
            screen_->remaining = std::max(0.0, screen_->remaining - realSeconds);
            if (screen_->remaining <= 0) {
                // Set before the callback, so that a close from inside it reports the video as
                // finished.
                screen_->finished = true;
                if (auto f = finishedNow_) f();
            }
        }
    }
    // Answers made while delivering wait for the next pump, as a real network's would.
    auto due = std::move(queue_);
    queue_.clear();
    // The loop runs over a local list, so an answer that calls defer cannot disturb it.
    for (auto& answer : due) answer();
}

void StandInAds::setBanner(int network, bool visible, bool top) {
    // Dropping the old entry first leaves one banner per network, and a repeated show moves it to
    // the end with its new position. Hiding an absent banner does nothing.
    std::erase_if(banners_, [network](const Banner& b) { return b.network == network; });
    if (visible) banners_.push_back({network, top});
}

// The stored list is left alone while an ad covers it, so the banners are back once the ad closes.
std::vector<StandInAds::Banner> StandInAds::visibleBanners() const {
    // A full-screen ad covers the banners.
    return screen_ ? std::vector<Banner>{} : banners_;
}

void StandInAds::openFullScreen(int network, bool rewarded, bool closesItself, std::function<void()> finishedNow,
                                std::function<void(bool)> closed) {
    // Must run before the members below are assigned; otherwise the older ad's closed callback
    // would be overwritten and its owner would not hear of the close.
    if (screen_) pressClose();  // one at a time: the older one counts as closed
    // A rewarded video starts unfinished with the full countdown; an interstitial starts finished
    // with 0 s left, so closing it reports true.
    screen_ = FullScreen{network, rewarded, rewarded ? rewardedSeconds : 0, !rewarded};
    closesItself_ = closesItself;
    finishedNow_ = std::move(finishedNow);
    closed_ = std::move(closed);
    // Counted on opening, so a rewarded video closed early is included.
    ++(rewarded ? rewarded_ : interstitials_);
    Log::info("ads: network " + std::to_string(network) + (rewarded ? " rewarded video" : " interstitial") + " shown");
}

void StandInAds::pressClose() {
    if (!screen_) return;
    // Read before the screen is reset. A rewarded video closed with 2 s left passes false to its
    // callback.
    const bool finished = screen_->finished;
    screen_.reset();
    finishedNow_ = {};
    // The callback is moved out and the state cleared before it is called, so it can open the next
    // ad without that ad being wiped here. Calling pressClose from inside it finds no screen and
    // returns.
    auto closed = std::move(closed_);
    closed_ = {};
    if (closed) closed(finished);
}

void StandInAds::record(const std::string& line) { requests_.push_back(line); }

// Counts whole-line matches: "6 show" does not count "6 show interstitial".
int StandInAds::requestCount(const std::string& line) const {
    return int(std::count(requests_.begin(), requests_.end(), line));
}

}  // namespace fc
