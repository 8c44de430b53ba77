/*
 * Plays sounds through a fixed set of voices: play() puts a sound in the first free one, and mix()
 * adds up the busy ones and frees each as its samples run out. A voice is free exactly when its
 * samples pointer is null.
 */
#include "ToneMixer.h"

#include <algorithm>
#include <cmath>

namespace fc {

bool ToneMixer::play(Samples samples, float volume) {
    if (!samples || samples->empty()) return true;  // nothing to hear, but not refused
    for (auto& v : voices_) {
        if (v.samples) continue;
        v.samples = std::move(samples);
        v.at = 0;
        // Volume 0.5 becomes gain 128, and a sample of 1000 then adds 1000 * 128 / 256 = 500.
        v.gain = int32_t(std::lround(std::clamp(volume, 0.0f, 1.0f) * 256));
        return true;
    }
    return false;
}

void ToneMixer::mix(int16_t* out, size_t count) {
    // Kept between calls: the audio thread should not allocate once the buffer size has settled.
    if (sum_.size() < count) sum_.resize(count);
    std::fill_n(sum_.begin(), count, 0);
    int32_t* sum = sum_.data();
    for (auto& v : voices_) {
        if (!v.samples) continue;
        const auto& s = *v.samples;
        // A busy voice has at below its size, so the subtraction cannot wrap; a sound longer than
        // count goes on in the next call.
        size_t n = std::min(count, s.size() - v.at);
        for (size_t i = 0; i < n; ++i) sum[i] += int32_t(s[v.at + i]) * v.gain / 256;
        v.at += n;
        if (v.at >= s.size()) v.samples.reset();
    }
    for (size_t i = 0; i < count; ++i) out[i] = int16_t(std::clamp<int32_t>(sum[i], INT16_MIN, INT16_MAX));
}

int ToneMixer::playing() const {
    return int(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return bool(v.samples); }));
}

}  // namespace fc
