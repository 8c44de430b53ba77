#pragma once

#include <functional>
#include <memory>
#include <string>

namespace fc::net3 {

enum class ShowCompletion { Skipped, Completed, Unknown };
enum class BannerPosition { TopCenter, BottomCenter };

class InitializationListener {
public:
    virtual ~InitializationListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(int error, const std::string& message) = 0;
};

class LoadListener {
public:
    virtual ~LoadListener() = default;
    virtual void OnNet3AdsAdLoaded(const std::string& placementId) = 0;
    virtual void OnNet3AdsFailedToLoad(const std::string& placementId, int error, const std::string& message) = 0;
};

class ShowListener {
public:
    virtual ~ShowListener() = default;
    virtual void OnNet3AdsShowFailure(const std::string& placementId, int error, const std::string& message) = 0;
    virtual void OnNet3AdsShowStart(const std::string& placementId) = 0;
    virtual void OnNet3AdsShowClick(const std::string& placementId) = 0;
    virtual void OnNet3AdsShowComplete(const std::string& placementId, ShowCompletion state) = 0;
};

// Network 3's SDK. Listeners are held weakly: one that is gone by the time its answer comes gets nothing.
// Every answer arrives later, on the main thread.
class Sdk {
public:
    virtual ~Sdk() = default;
    virtual void initialize(const std::string& gameId, bool testMode,
                            std::weak_ptr<InitializationListener> listener) = 0;
    virtual void load(const std::string& placementId, std::weak_ptr<LoadListener> listener) = 0;
    virtual void show(const std::string& placementId, std::weak_ptr<ShowListener> listener) = 0;

    virtual void bannerSetPosition(BannerPosition position) = 0;
    // Exactly one of the two callbacks follows.
    virtual void bannerLoad(const std::string& placementId, std::function<void()> loaded,
                            std::function<void(const std::string&)> error) = 0;
    virtual bool bannerIsLoaded() const = 0;
    virtual void bannerShow(const std::string& placementId) = 0;
    // With destroy set the loaded banner is released too.
    virtual void bannerHide(bool destroy) = 0;
};

}  // namespace fc::net3
