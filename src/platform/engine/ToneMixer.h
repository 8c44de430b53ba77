#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace fc {

// Mixes short sounds into an output stream of interleaved 16-bit samples: each plays once at its own volume,
// at most `voices` at a time (a sound started when every voice is busy is dropped), and the sum is clipped
// rather than wrapped. Not locked: the caller keeps play() and mix() apart (the audio device's lock).
class ToneMixer {
public:
    using Samples = std::shared_ptr<const std::vector<int16_t>>;

    explicit ToneMixer(int voices = 16) : voices_(size_t(voices > 0 ? voices : 1)) {}

    // Starts `samples` (interleaved like the output) at `volume` (0 to 1). False when every voice is busy.
    bool play(Samples samples, float volume);
    // Fills `count` samples of output with whatever is playing, silence where nothing is.
    void mix(int16_t* out, size_t count);
    int playing() const;

private:
    struct Voice {
        Samples samples;
        size_t at = 0;
        int32_t gain = 0;  // volume in 1/256ths
    };
    std::vector<Voice> voices_;
    std::vector<int32_t> sum_;
};

}  // namespace fc
