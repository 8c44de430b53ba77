#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "../engine/ToneMixer.h"

namespace fc {

// Plays what the game played, as short tones made up from each clip's name (there are no sound files yet).
// A missing or failing audio device leaves the game silent, never stopped. The device is opened by open(),
// which the window calls after its first frame: a sound server can take tens of milliseconds to answer.
class DesktopAudio {
public:
    DesktopAudio() = default;
    ~DesktopAudio();
    DesktopAudio(const DesktopAudio&) = delete;
    DesktopAudio& operator=(const DesktopAudio&) = delete;

    // Opens the audio device; later calls do nothing.
    void open();
    bool ok() const { return device_ != 0; }
    // Plays the clips recorded since the last call (only skips them before open()).
    void playRecent();

    // The tone for a clip: mono samples at `rate` Hz, 0.1 to 0.3 s long.
    static std::vector<int16_t> synthesize(const std::string& clip, int rate);

private:
    // Interleaved for the device's channel count.
    const ToneMixer::Samples& toneFor(const std::string& clip);
    static void fill(void* self, uint8_t* stream, int bytes);

    bool tried_ = false;
    bool sdlStarted_ = false;
    uint32_t device_ = 0;
    int rate_ = 44100;
    int channels_ = 2;
    int64_t lastFrame_ = -1;
    ToneMixer mixer_;  // touched by the audio thread: under the device's lock
    std::unordered_map<std::string, ToneMixer::Samples> tones_;
};

}  // namespace fc
