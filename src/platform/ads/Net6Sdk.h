#pragma once

#include <functional>
#include <memory>
#include <string>

namespace fc::net6 {

enum class Position { Custom, Top, Bottom };

// One ad object of network 6. Callbacks are set before load(); every callback arrives later, on the main thread.
class Ad {
public:
    virtual ~Ad() = default;
    virtual void load() = 0;
    virtual void show() = 0;
    virtual void dispose() = 0;  // may throw

    std::function<void()> onLoaded;
    std::function<void(const std::string&)> onFailed;
    std::function<void()> onCompleted;  // a rewarded video was watched to its end
    std::function<void()> onClosed;
    std::function<void()> onActivityDestroyed;  // after onClosed
};

class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void load() = 0;
    virtual void show(Position position) = 0;
    virtual void showAt(float x, float y) = 0;
    virtual void dispose() = 0;  // may throw

    std::function<void()> onLoaded;
    std::function<void(const std::string&)> onFailed;
};

class Sdk {
public:
    virtual ~Sdk() = default;
    virtual bool isInitialized() const = 0;
    virtual void initialize() = 0;
    virtual std::shared_ptr<Ad> createInterstitial(const std::string& placementId) = 0;
    virtual std::shared_ptr<Ad> createRewardedVideo(const std::string& placementId) = 0;
    virtual std::shared_ptr<BannerView> createBannerView(const std::string& placementId, int height) = 0;
};

}  // namespace fc::net6
