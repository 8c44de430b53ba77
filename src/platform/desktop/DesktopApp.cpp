#include "DesktopApp.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "../ads/StandInAds.h"
#include "../engine/Clock.h"
#include "../engine/Device.h"
#include "../engine/Engine.h"
#include "../engine/Input.h"
#include "../engine/Log.h"
#include "../engine/RenderList.h"
#include "../prefs/Prefs.h"
#include "ArtCache.h"
#include "DesktopAudio.h"
#include "FrameClock.h"
#include "Letterbox.h"
#include "SceneRenderer.h"
#include "TextCache.h"

namespace fc {
namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr double kStepSeconds = 1.0 / 60.0;
// After a stall (a slow load, a dragged window) the game slows down rather than racing to catch up.
constexpr int kMaxStepsPerFrame = 5;
constexpr int kExitNoWindow = 3;

bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// Without a display SDL falls back to an invisible off-screen window; a player would see nothing, so only
// real displays are tried unless SDL_VIDEODRIVER asks for something else.
std::string chooseVideoDrivers() {
    if (envSet("SDL_VIDEODRIVER")) return {};
    bool x11 = envSet("DISPLAY"), wayland = envSet("WAYLAND_DISPLAY");
    if (x11 && wayland) return "x11,wayland";
    if (x11) return "x11";
    if (wayland) return "wayland";
    return {};
}

struct SdlSession {
    ~SdlSession() { SDL_Quit(); }
};

struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

// FC_TIME_FRAMES=N: for each scene shown, its first N frames (present to present), one line on stderr with the
// longest and where its time went. The first frame of a launch is left to FC_TIME_FIRST_FRAME; a scene opened
// later counts from the frame whose steps loaded it.
class FrameTimes {
public:
    enum Part { Steps, Drawing, Present, Sound, Pictures, Waiting, kParts };

    explicit FrameTimes(int frames) : frames_(frames), opened_(std::make_shared<std::string>()) {
        // The engine outlives the loop, so its listener holds shared state only.
        if (on()) Engine::get().onSceneLoaded([opened = opened_](const std::string& name) { *opened = name; });
    }
    ~FrameTimes() { report(); }
    FrameTimes(const FrameTimes&) = delete;
    FrameTimes& operator=(const FrameTimes&) = delete;
    bool on() const { return frames_ > 0; }

    // The time since the last mark goes to `part` of the frame under way.
    void mark(Part part) {
        if (!on()) return;
        parts_[part] += msSince(last_);
        last_ = SDL_GetPerformanceCounter();
    }
    void presented() {
        if (!on()) return;
        mark(Present);
        if (first_) {
            first_ = false;
            opened_->clear();
            begin(Engine::get().sceneName());
        } else {
            if (!opened_->empty()) {
                report();
                begin(*opened_);
                opened_->clear();
            }
            if (counting_) count();
        }
        std::fill(std::begin(parts_), std::end(parts_), 0.0);
    }

private:
    static constexpr double kSlowMs = 33;

    void begin(const std::string& scene) {
        scene_ = scene;
        counting_ = true;
        counted_ = slow_ = worstAt_ = 0;
        worst_ = 0;
    }
    void count() {
        double total = 0;
        for (double p : parts_) total += p;
        ++counted_;
        if (total > kSlowMs) ++slow_;
        if (total > worst_) {
            worst_ = total;
            worstAt_ = counted_;
            std::copy(std::begin(parts_), std::end(parts_), std::begin(worstParts_));
        }
        if (counted_ == frames_) report();
    }
    void report() {
        if (!counting_ || counted_ == 0) return;
        counting_ = false;
        static const char* const names[kParts] = {"steps", "drawing", "present", "sound", "pictures", "waiting"};
        std::ostringstream line;
        line << std::fixed << std::setprecision(1) << "frames of " << scene_ << ": longest " << worst_ << " ms, frame "
             << worstAt_ << " of " << counted_ << " (";
        for (int i = 0; i < kParts; ++i) line << (i ? ", " : "") << names[i] << " " << worstParts_[i];
        line << " ms); " << slow_ << " over " << std::setprecision(0) << kSlowMs << " ms";
        std::cerr << line.str() << std::endl;
    }

    int frames_;
    std::shared_ptr<std::string> opened_;
    Uint64 last_ = SDL_GetPerformanceCounter();
    double parts_[kParts] = {}, worstParts_[kParts] = {};
    std::string scene_;
    bool first_ = true, counting_ = false;
    int counted_ = 0, slow_ = 0, worstAt_ = 0;
    double worst_ = 0;
};

bool saveScreenshot(SDL_Renderer* r, const std::string& path) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    bool ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
              SDL_SaveBMP(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

class DesktopLoop {
public:
    DesktopLoop(SDL_Window* window, SDL_Renderer* renderer, const DesktopOptions& o)
        : window_(window),
          renderer_(renderer),
          options_(o),
          text_(renderer, kFontPath),
          art_(renderer, Engine::get().assetsDir() + "/art"),
          painter_(renderer, text_, art_),
          frames_(o.timeFrames) {}

    int run() {
        auto& engine = Engine::get();
        if (!options_.firstScene.empty()) engine.loadSceneNow(options_.firstScene);
        const double freq = double(SDL_GetPerformanceFrequency());
        Uint64 last = SDL_GetPerformanceCounter();
        double pending = 0;
        uint64_t stepsRun = 0;
        while (!quit_) {
            pollEvents();
            Uint64 now = SDL_GetPerformanceCounter();
            pending += double(now - last) / freq;
            last = now;
            int steps = 0;
            while (pending >= kStepSeconds && steps < kMaxStepsPerFrame && !quit_) {
                engine.step();
                pending -= kStepSeconds;
                ++steps;
                ++stepsRun;
                if (Device::quitRequested() || engine.quitRequested()) quit_ = true;
            }
            if (steps == kMaxStepsPerFrame && pending >= kStepSeconds) pending = 0;
            audio_.playRecent();
            frames_.mark(FrameTimes::Steps);
            drawFrame();
            frames_.mark(FrameTimes::Drawing);
            if (!options_.screenshotPath.empty() && stepsRun >= uint64_t(options_.screenshotAfterSteps)) {
                // The picture shows the scene complete, whatever the rasterisers still had to do.
                art_.finishPending();
                text_.setFrameBudget(-1);
                drawFrame();
                if (saveScreenshot(renderer_, options_.screenshotPath))
                    Log::info("screenshot written to " + options_.screenshotPath);
                else
                    Log::warning("cannot write screenshot " + options_.screenshotPath + ": " + SDL_GetError());
                quit_ = true;
            }
            SDL_RenderPresent(renderer_);
            frames_.presented();
            if (options_.timeFirstFrame) {
                std::cerr << "first frame after " << std::lround(Clock::millisecondsSinceProcessStart()) << " ms"
                          << std::endl;
                options_.timeFirstFrame = false;
            }
            // Nothing has played before the first step, so the window shows before the sound device is asked.
            audio_.open();
            frames_.mark(FrameTimes::Sound);
            text_.endFrame();
            art_.endFrame();
            frames_.mark(FrameTimes::Pictures);
            // Until the next step is due, counting the time this frame's drawing and uploads took.
            double wait = kStepSeconds - pending - double(SDL_GetPerformanceCounter() - last) / freq;
            if (wait > 0.002 && !quit_) SDL_Delay(Uint32(wait * 1000) - 1);  // a closing window does not wait
            frames_.mark(FrameTimes::Waiting);
        }
        return 0;
    }

private:
    Letterbox letterbox() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        return Letterbox::fit(w, h);
    }

    // Window points -> reference-screen pixels, through the high-DPI ratio and the letterbox.
    Vec3 toReference(int wx, int wy) const {
        int ww = 1, wh = 1, ow = 1, oh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        float sx = ww > 0 ? float(ow) / float(ww) : 1, sy = wh > 0 ? float(oh) / float(wh) : 1;
        return Letterbox::fit(ow, oh).toReference(float(wx) * sx, float(wy) * sy);
    }

    // A full-screen ad covers the game: its close button closes it and every other press is swallowed.
    static bool fullScreenAdTakes(const Vec3& p) {
        auto& ads = StandInAds::get();
        if (!ads.fullScreen()) return false;
        using R = SceneRenderer;
        if (p.x >= R::kCloseX && p.x <= R::kCloseX + R::kCloseW && p.y >= R::kCloseY && p.y <= R::kCloseY + R::kCloseH)
            ads.pressClose();
        return true;
    }

    // A drag that leaves the picture (into the bars or out of the window) holds at its edge, so the
    // dragged item stays in sight, as it would under a finger.
    static Vec3 onScreen(Vec3 p) {
        return {std::clamp(p.x, 0.0f, Camera::kScreenWidth), std::clamp(p.y, 0.0f, Camera::kScreenHeight)};
    }

    void pollEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    quit_ = true;
                    break;
                case SDL_KEYDOWN:
                    if (!e.key.repeat &&
                        (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
                        Input::keyDown("escape");
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT) {
                        Vec3 p = toReference(e.button.x, e.button.y);
                        if (fullScreenAdTakes(p)) break;
                        Input::press(p.x, p.y);
                        held_ = true;
                    }
                    break;
                case SDL_MOUSEMOTION:
                    if (held_) {
                        Vec3 p = onScreen(toReference(e.motion.x, e.motion.y));
                        Input::moveTo(p.x, p.y);
                    }
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT && held_) {
                        Vec3 p = onScreen(toReference(e.button.x, e.button.y));
                        Input::moveTo(p.x, p.y);
                        Input::release();
                        held_ = false;
                    }
                    break;
                case SDL_WINDOWEVENT:
                    // A release outside the window never arrives; let go when the pointer is lost.
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && held_) {
                        Input::release();
                        held_ = false;
                    }
                    break;
                default:
                    break;
            }
        }
    }

    void drawFrame() {
        Letterbox box = letterbox();
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        Vec3 tl = box.toOutput(0, 0);
        SDL_Rect screen{int(std::lround(tl.x)), int(std::lround(tl.y)),
                        int(std::lround(Camera::kScreenWidth * box.scale)),
                        int(std::lround(Camera::kScreenHeight * box.scale))};
        SDL_RenderSetClipRect(renderer_, &screen);
        SDL_SetRenderDrawColor(renderer_, 34, 36, 44, 255);
        SDL_RenderFillRect(renderer_, &screen);
        painter_.draw(collectDrawItems(), box);
        painter_.drawAds(box);
        painter_.drawServices(box);
        // Progress that is not being kept must not go unnoticed.
        if (std::string notice = Prefs::store().saveProblem(); !notice.empty()) painter_.drawNotice(notice, box);
        SDL_RenderSetClipRect(renderer_, nullptr);
    }

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    DesktopOptions options_;
    TextCache text_;
    ArtCache art_;
    SceneRenderer painter_;
    DesktopAudio audio_;
    FrameTimes frames_;
    bool quit_ = false;
    bool held_ = false;
};

}  // namespace

std::string displayProblem() {
    if (envSet("SDL_VIDEODRIVER") || envSet("DISPLAY") || envSet("WAYLAND_DISPLAY")) return {};
    return "no display: DISPLAY and WAYLAND_DISPLAY are not set";
}

int reportNoWindow(const std::string& why) {
    std::cerr << "fourcounters: cannot open a window (" << why << "); run with --headless for the headless runner"
              << std::endl;
    return kExitNoWindow;
}

void showMessage(const std::string& title, const std::string& text) {
    if (envSet("FC_SCREENSHOT") || !displayProblem().empty()) return;
    std::string drivers = chooseVideoDrivers();
    if (!drivers.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0)
        Log::warning(std::string("cannot show a message window: ") + SDL_GetError());
    SDL_Quit();
}

int runDesktop(const DesktopOptions& given) {
    DesktopOptions options = given;
    if (options.screenshotPath.empty()) {
        if (const char* p = std::getenv("FC_SCREENSHOT"); p && *p) options.screenshotPath = p;
        if (const char* n = std::getenv("FC_SCREENSHOT_STEPS"); n && *n)
            options.screenshotAfterSteps = std::max(0, std::atoi(n));
    }
    if (const char* t = std::getenv("FC_TIME_FIRST_FRAME"); t && std::string(t) == "1") options.timeFirstFrame = true;
    if (const char* n = std::getenv("FC_TIME_FRAMES"); n && *n) options.timeFrames = std::max(0, std::atoi(n));

    if (std::string why = displayProblem(); !why.empty()) return reportNoWindow(why);
    std::string drivers = chooseVideoDrivers();
    if (!drivers.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::string why = SDL_GetError();
        SDL_Quit();
        return reportNoWindow(why);
    }
    SdlSession sdl;  // declared before the window and renderer, so it ends after them
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    std::unique_ptr<SDL_Window, WindowDeleter> window(
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) return reportNoWindow(SDL_GetError());
    SDL_SetWindowMinimumSize(window.get(), 320, 180);
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) return reportNoWindow(SDL_GetError());
    // The loop owns the textures and the mixer, so it ends before the renderer.
    DesktopLoop loop(window.get(), renderer.get(), options);
    return loop.run();
}

}  // namespace fc
