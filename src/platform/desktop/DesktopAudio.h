#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace fc {

// Plays what the game played, as short tones made up from each clip's name (there are no sound files yet).
// A missing or failing audio device leaves the game silent, never stopped.
class DesktopAudio {
public:
    DesktopAudio();
    ~DesktopAudio();
    DesktopAudio(const DesktopAudio&) = delete;
    DesktopAudio& operator=(const DesktopAudio&) = delete;

    bool ok() const { return open_; }
    // Plays the clips recorded since the last call.
    void playRecent();

    // The tone for a clip: mono samples at `rate` Hz, 0.1 to 0.3 s long.
    static std::vector<int16_t> synthesize(const std::string& clip, int rate);

private:
    struct Tone {
        std::vector<int16_t> samples;  // interleaved for the device's channel count
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* chunkFor(const std::string& clip);

    bool sdlStarted_ = false;
    bool open_ = false;
    int rate_ = 44100;
    int channels_ = 2;
    int64_t lastFrame_ = -1;
    std::unordered_map<std::string, std::unique_ptr<Tone>> tones_;
};

}  // namespace fc
