#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/StandInAds.h"
#include "platform/engine/Input.h"
#include "platform/engine/Physics2D.h"
#include "platform/ui/Button.h"
#include "support/AdsReady.h"
#include "support/GameHarness.h"

namespace {

// Reference-screen pixels, y down.
struct ScreenBox {
    float left, top, right, bottom;
    bool overlaps(const ScreenBox& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool coversThePicture() const {
        return left <= 0 && top <= 0 && right >= fc::Camera::kScreenWidth && bottom >= fc::Camera::kScreenHeight;
    }
};

ScreenBox onScreen(float minX, float minY, float maxX, float maxY) {
    fc::Vec3 a = fc::Camera::worldToScreen({minX, maxY}), b = fc::Camera::worldToScreen({maxX, minY});
    return {a.x, a.y, b.x, b.y};
}

ScreenBox bannerBand() {
    const auto& b = fc::StandInAds::kBannerBand;
    return {b.x, b.y, b.x + b.w, b.y + b.h};
}

struct Pressable {
    std::string path;
    ScreenBox box;
};

// Everything a press can reach, shown now or not (other tabs, pages and prompts too): buttons by their hit
// area and, with `colliders`, world objects by their collider. Full-picture covers swallow presses rather
// than being pressed, and are left out.
void collect(fc::GameObject& o, const std::string& path, bool colliders, std::vector<Pressable>& out) {
    const std::string here = path + "/" + o.name();
    if (auto* b = o.getComponent<fc::Button>()) {
        fc::Rect r = b->hitRect();
        ScreenBox box = onScreen(r.x - r.w / 2, r.y - r.h / 2, r.x + r.w / 2, r.y + r.h / 2);
        if (!box.coversThePicture()) out.push_back({here, box});
    }
    if (colliders)
        for (auto& c : o.components())
            if (auto* col = dynamic_cast<fc::Collider2D*>(c.get())) {
                std::vector<fc::Vec3> pts;
                col->worldPolygon(pts);
                if (pts.empty()) continue;
                float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
                for (auto& p : pts) {
                    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
                    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
                }
                out.push_back({here + " (collider)", onScreen(x0, y0, x1, y1)});
            }
    for (auto* child : o.children()) collect(*child, here, colliders, out);
}

void expectNothingUnderTheBanner(GameHarness& h, bool colliders) {
    std::vector<Pressable> found;
    for (auto* root : h.engine().roots()) collect(*root, "", colliders, found);
    ASSERT_FALSE(found.empty());
    for (const auto& p : found)
        EXPECT_FALSE(p.box.overlaps(bannerBand())) << p.path << " spans x " << p.box.left << ".." << p.box.right
                                                   << ", y " << p.box.top << ".." << p.box.bottom;
}

class BannerBand : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        fc::StandInAds::get().reset();
        h = std::make_unique<GameHarness>(HarnessOptions{.bootstrap = true});
        acceptPrivacyAndWarmUpAds(*h);
    }
    std::unique_ptr<GameHarness> h;
};

TEST(BannerBandPlace, LiesAlongTheBottomOfThePicture) {
    ScreenBox band = bannerBand();
    EXPECT_GE(band.left, 0);
    EXPECT_LE(band.right, fc::Camera::kScreenWidth);
    EXPECT_FLOAT_EQ(band.bottom, fc::Camera::kScreenHeight);
    EXPECT_GT(band.bottom - band.top, 40);  // tall enough for its line of text
}

// The chooser asks for the banner; the level screens keep it from there, and the shops ask again.
class BannerOverMenus : public BannerBand {};

TEST_P(BannerOverMenus, ShowsTheBannerClearOfEveryButton) {
    h->load("main_home");
    h->step(3);
    if (std::string(GetParam()) != "main_home") {
        h->load(GetParam());
        h->step(3);
    }
    EXPECT_TRUE(fc::StandInAds::get().bannerVisible());
    expectNothingUnderTheBanner(*h, true);
}

INSTANTIATE_TEST_SUITE_P(Screens, BannerOverMenus,
                         ::testing::Values("main_home", "home", "home_cupcake", "levelScreen_saladbar",
                                           "levelScreen_forth", "store", "storeCupcake", "store_saladBar",
                                           "store_forth"));

// The play scenes show the banner with their pause and result prompts, over the covered counter.
class BannerOverPlay : public BannerBand {};

TEST_P(BannerOverPlay, LeavesEveryPromptButtonClear) {
    h->load(GetParam());
    h->step(3);
    expectNothingUnderTheBanner(*h, false);
}

INSTANTIATE_TEST_SUITE_P(Scenes, BannerOverPlay,
                         ::testing::Values("mode1_new", "newGamePlay", "saladBar_gameplay", "forth_gamePlay"));

}  // namespace
