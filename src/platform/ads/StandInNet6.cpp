/*
 * Imitates an ad SDK that hands out ad and banner objects, which carry their own callbacks.
 * StandInNet6 creates them and tracks initialisation; the objects then load, show and dispose
 * themselves, with outcomes taken from StandInAds. An ad must have loaded before it is shown, and
 * a second dispose is counted and throws.
 */
#include "StandInNet6.h"

#include <stdexcept>

#include "StandInAds.h"

namespace fc {

namespace {
constexpr int kNet = 6;
StandInAds& ads() { return StandInAds::get(); }

// Callbacks are read when the answer is delivered, not when it is made: the game may replace the object.
class FullScreenAd : public net6::Ad, public std::enable_shared_from_this<FullScreenAd> {
public:
    explicit FullScreenAd(bool rewarded) : rewarded_(rewarded) {}
    void load() override {
        ads().record(std::string("6 load ") + what());
        const bool fails = outcome() == StandInOutcome::FailLoad;
        // The deferred answer shares ownership, so the ad lives until it is delivered.
        // shared_from_this needs an ad already held by a shared_ptr, as the create methods ensure.
        ads().defer([self = shared_from_this(), fails] {
            // An ad disposed while loading stays unloaded and calls neither callback.
            if (self->disposed_) return;
            if (fails) {
                if (self->onFailed) self->onFailed("no fill");
            } else {
                // Set before the callback, so onLoaded may call show directly.
                self->loaded_ = true;
                if (self->onLoaded) self->onLoaded();
            }
        });
    }
    void show() override {
        ads().record(std::string("6 show ") + what());
        // Unlike a failed load, which reaches onFailed, a failed show throws straight at the
        // caller.
        if (!loaded_ || disposed_ || outcome() == StandInOutcome::FailShow)
            throw std::runtime_error("network 6: nothing to show");
        // Weak, unlike in load: an open ad does not keep itself alive, and once its owners drop it
        // neither callback runs.
        std::weak_ptr<FullScreenAd> weak = shared_from_this();
        ads().openFullScreen(
            kNet, rewarded_, outcome() == StandInOutcome::Complete,
            [weak] {
                if (auto s = weak.lock(); s && s->onCompleted) s->onCompleted();
            },
            [weak](bool) {
                auto s = weak.lock();
                if (!s) return;
                // Copied first because onClosed may clear or replace the callbacks; the one set at
                // closing time still runs, after onClosed.
                auto destroyed = s->onActivityDestroyed;
                if (s->onClosed) s->onClosed();
                if (destroyed) destroyed();
            });
    }
    void dispose() override {
        if (disposed_) {
            ads().net6().countDoubleDispose();
            throw std::runtime_error("network 6: already disposed");
        }
        disposed_ = true;
    }

private:
    const char* what() const { return rewarded_ ? "rewarded" : "interstitial"; }
    StandInOutcome outcome() const { return ads().outcome(kNet, rewarded_ ? AdKind::Rewarded : AdKind::Interstitial); }
    bool rewarded_;
    bool loaded_ = false;
    bool disposed_ = false;
};

class Banner : public net6::BannerView, public std::enable_shared_from_this<Banner> {
public:
    ~Banner() override {
        // Takes down a banner dropped without dispose. After dispose shown_ is false, so a late
        // destructor does not switch off a banner another object has put up since.
        if (shown_) ads().setBanner(kNet, false);
    }
    void load() override {
        ads().record("6 banner load");
        const bool fails = ads().outcome(kNet, AdKind::Banner) == StandInOutcome::FailLoad;
        ads().defer([self = shared_from_this(), fails] {
            if (self->disposed_) return;
            if (fails) {
                if (self->onFailed) self->onFailed("no banner fill");
            } else if (self->onLoaded) {
                self->onLoaded();
            }
        });
    }
    void show(net6::Position position) override {
        // Ignored quietly, whereas a second dispose throws.
        if (disposed_) return;
        shown_ = true;
        ads().setBanner(kNet, true, position == net6::Position::Top);
    }
    // The coordinates are not used; Custom is passed on as not being at the top.
    void showAt(float, float) override { show(net6::Position::Custom); }
    void dispose() override {
        if (disposed_) {
            ads().net6().countDoubleDispose();
            throw std::runtime_error("network 6: banner already disposed");
        }
        ads().record("6 banner dispose");
        disposed_ = true;
        shown_ = false;
        ads().setBanner(kNet, false);
    }

private:
    bool disposed_ = false;
    bool shown_ = false;
};

}  // namespace

void StandInNet6::initialize() {
    ++initializeCalls_;
    ads().record("6 initialize");
    // Failure gives no signal beyond isInitialized not turning true.
    if (ads().initFails(kNet)) return;
    // Becomes true only when the deferred call runs, so callers have to poll isInitialized.
    ads().defer([this] { initialized_ = true; });
}

// The placement id plays no part; the method chosen decides the kind.
std::shared_ptr<net6::Ad> StandInNet6::createInterstitial(const std::string&) {
    return std::make_shared<FullScreenAd>(false);
}

std::shared_ptr<net6::Ad> StandInNet6::createRewardedVideo(const std::string&) {
    return std::make_shared<FullScreenAd>(true);
}

std::shared_ptr<net6::BannerView> StandInNet6::createBannerView(const std::string&, int) {
    return std::make_shared<Banner>();
}

}  // namespace fc
