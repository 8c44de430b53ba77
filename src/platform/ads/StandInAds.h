#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fc {

class StandInNet3;
class StandInNet4;
class StandInNet6;

enum class AdKind { Banner, Interstitial, Rewarded };

// What a stand-in network does with a request of one kind.
enum class StandInOutcome {
    Load,      // loads and shows; the player closes it (a rewarded video only counts once its countdown ran out)
    FailLoad,  // the load fails
    FailShow,  // loads, but the show fails
    Complete,  // loads, shows and is watched to the end by itself on the next frame (headless runs, tests)
};

// The desktop stand-ins of networks 3, 4 and 6: what they show (a banner strip, a full-screen ad with a close
// button and, for rewarded videos, a countdown), how each answers, and the queue that delivers their answers on
// the main thread when the ad coordinator pumps them once a frame.
class StandInAds {
public:
    static StandInAds& get();
    ~StandInAds();

    StandInNet3& net3() { return *net3_; }
    StandInNet4& net4() { return *net4_; }
    StandInNet6& net6() { return *net6_; }

    void setOutcome(int network, AdKind kind, StandInOutcome outcome);
    void setOutcome(int network, StandInOutcome outcome);  // every kind
    StandInOutcome outcome(int network, AdKind kind) const;
    static std::optional<StandInOutcome> parseOutcome(const std::string& word);
    // "3=fail-load,6.rewarded=complete,4.banner=load"; false (and nothing changed) on a bad entry.
    bool configure(const std::string& spec);
    void setInitFails(int network, bool fails);
    bool initFails(int network) const;
    double rewardedSeconds = 5;

    // Answers are delivered here, in the order they were made.
    void defer(std::function<void()> answer);
    void pump(double realSeconds);

    // What the player sees.
    struct Banner {
        int network;
        bool top;
    };
    // Where the window shows a banner, in reference-screen pixels (1280 x 720, y down): a band along the
    // bottom that every screen asking for a banner keeps clear of buttons. No screen keeps the top clear, so a
    // banner asked for at the top is shown there too.
    struct Band {
        float x, y, w, h;
    };
    static constexpr Band kBannerBand{320, 674, 640, 46};
    void setBanner(int network, bool visible, bool top = false);
    std::vector<Banner> visibleBanners() const;
    bool bannerVisible() const { return !visibleBanners().empty(); }

    struct FullScreen {
        int network = 0;
        bool rewarded = false;
        double remaining = 0;  // countdown of a rewarded video
        bool finished = false;
    };
    // The shown ad calls `closed(finished)` when it goes; `finishedNow` when a countdown runs out.
    void openFullScreen(int network, bool rewarded, bool closesItself, std::function<void()> finishedNow,
                        std::function<void(bool finished)> closed);
    const std::optional<FullScreen>& fullScreen() const { return screen_; }
    void pressClose();
    int interstitialsShown() const { return interstitials_; }
    int rewardedShown() const { return rewarded_; }

    // Every request the networks got ("3 load Rewarded_Android", "6 show interstitial"), for tests.
    void record(const std::string& line);
    const std::vector<std::string>& requests() const { return requests_; }
    int requestCount(const std::string& line) const;

    void reset();

private:
    StandInAds();
    std::unique_ptr<StandInNet3> net3_;
    std::unique_ptr<StandInNet4> net4_;
    std::unique_ptr<StandInNet6> net6_;
    std::vector<std::pair<int, StandInOutcome>> outcomes_;  // network * 10 + kind
    std::vector<int> initFails_;
    std::vector<std::function<void()>> queue_;
    std::vector<Banner> banners_;
    std::optional<FullScreen> screen_;
    bool closesItself_ = false;
    std::function<void()> finishedNow_;
    std::function<void(bool)> closed_;
    int interstitials_ = 0;
    int rewarded_ = 0;
    std::vector<std::string> requests_;
};

}  // namespace fc
