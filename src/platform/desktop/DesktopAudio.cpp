/*
 * Turns the clips recorded by the engine into short synthesized tones and plays them through an
 * SDL audio device. The game thread calls playRecent(), which picks out the new records, gets a
 * cached or freshly made tone for each and hands it to the mixer. SDL's audio thread pulls the
 * mixed result through fill(), so the mixer is shared and the game thread touches it under the
 * device lock. Until open() succeeds, new records are passed over in silence.
 */
#include "DesktopAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "../engine/Audio.h"
#include "../engine/GameObject.h"
#include "../engine/Log.h"
#include "../engine/Time.h"

namespace fc {
namespace {

constexpr int kMaxPerFrame = 6;
constexpr float kPi = 3.14159265f;

// 32-bit FNV-1a: a name gives the same hash on each run and platform, which std::hash does not
// promise, so a clip keeps its sound.
uint32_t clipHash(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

}  // namespace

void DesktopAudio::open() {
    if (tried_) return;
    // Set before anything can fail, so a failed attempt is not repeated and its warning is logged
    // once.
    tried_ = true;
    // With no sound card only a sound server can play; asking ALSA anyway floods stderr with its complaints.
    if (!std::getenv("SDL_AUDIODRIVER") && !std::filesystem::exists("/dev/snd"))
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "pipewire,pulseaudio");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("sound is off: ") + SDL_GetError());
        return;
    }
    sdlStarted_ = true;
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &DesktopAudio::fill;
    want.userdata = this;
    // SDL converts the sample format; the rate and channel count are the device's, and the tones follow them.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) {
        Log::warning(std::string("sound is off: ") + SDL_GetError());
        return;
    }
    if (have.channels < 1 || have.freq <= 0) {
        Log::warning("sound is off: the audio device has an unusable format");
        SDL_CloseAudioDevice(device_);
        device_ = 0;
        return;
    }
    rate_ = have.freq;
    channels_ = have.channels;
    // SDL opens devices paused. Unpausing last means the callback starts after the format has been
    // checked and stored.
    SDL_PauseAudioDevice(device_, 0);
}

DesktopAudio::~DesktopAudio() {
    // Closing the device stops the callback, which must happen before mixer_ is destroyed.
    if (device_) SDL_CloseAudioDevice(device_);
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void DesktopAudio::fill(void* self, uint8_t* stream, int bytes) {
    auto* a = static_cast<DesktopAudio*>(self);
    // mix() gets a count of single samples, not of stereo frames: 4096 bytes are 2048 samples, or
    // 1024 frames on two channels.
    a->mixer_.mix(reinterpret_cast<int16_t*>(stream), size_t(bytes) / sizeof(int16_t));
}

std::vector<int16_t> DesktopAudio::synthesize(const std::string& clip, int rate) {
    uint32_t h = clipHash(clip);
    // Pitches on a scale rather than at random frequencies, so overlapping tones do not grate.
    static constexpr int kScale[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24};
    // Semitone steps above 330 Hz: 12 doubles it to 660 Hz and 24 gives 1320 Hz. Pitch, length and
    // shape use different bits of the hash, so they vary separately.
    float base = 330.0f * std::pow(2.0f, float(kScale[h % 11]) / 12.0f);
    float seconds = 0.10f + float((h >> 8) % 21) / 100.0f;
    int shape = int((h >> 16) % 4);
    size_t n = size_t(float(rate) * seconds);
    std::vector<int16_t> out(n);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        float t = float(i) / float(n);  // 0..1 through the clip
        float f = base;
        switch (shape) {
            case 0:
                f = base * (1 + 0.5f * t);
                break;  // chirp up
            case 1:
                f = base * (1 - 0.25f * t);
                break;  // chirp down
            case 2:
                break;  // plain
            default:
                f = t < 0.5f ? base : base * 1.335f;
                break;  // two notes
        }
        // Summing the phase step by step keeps the wave continuous while f changes; computing it
        // from i * f would make the two-note shape click at its jump.
        phase += 2 * kPi * f / float(rate);
        float attack = std::min(1.0f, float(i) / (0.004f * float(rate)));
        // Three factors: a 4 ms rise (about 176 samples at 44100 Hz), a decay to about 2%, and a
        // ramp to zero over the last 5%, so neither end clicks.
        float env = attack * std::exp(-4.0f * t) * std::min(1.0f, (1 - t) * 20);
        float s = std::sin(float(phase)) + 0.25f * std::sin(2 * float(phase));
        out[i] = int16_t(std::lround(std::clamp(s * env * 0.3f, -1.0f, 1.0f) * 32767));
    }
    return out;
}

const ToneMixer::Samples& DesktopAudio::toneFor(const std::string& clip) {
    // Creates an empty entry on first use. The returned reference survives later insertions, as
    // unordered_map does not move its elements.
    auto& tone = tones_[clip];
    if (tone) return tone;
    auto mono = synthesize(clip, rate_);
    std::vector<int16_t> samples;
    samples.reserve(mono.size() * size_t(channels_));
    for (int16_t s : mono)
        for (int c = 0; c < channels_; ++c) samples.push_back(s);
    tone = std::make_shared<const std::vector<int16_t>>(std::move(samples));
    return tone;
}

void DesktopAudio::playRecent() {
    const auto& played = Audio::played();
    const int64_t now = Time::frameCount();
    // The record is trimmed and cleared by the engine, so find the new entries by their frame.
    size_t first = played.size();
    while (first > 0 && played[first - 1].frame > lastFrame_) --first;
    // Moved on even with no device or a muted listener, so old sounds do not burst out later.
    lastFrame_ = now;
    if (!device_) return;
    float listener = std::clamp(Audio::listenerVolume(), 0.0f, 1.0f);
    if (listener <= 0) return;
    std::set<std::string> done;
    for (size_t i = first; i < played.size() && int(done.size()) < kMaxPerFrame; ++i) {
        const PlayedClip& p = played[i];
        if (!done.insert(p.clip).second) continue;  // the same clip twice in a frame sounds as one
        float volume = listener;
        if (GameObject* o = p.sourcePath.empty() ? nullptr : GameObject::findAny(p.sourcePath)) {
            if (auto* src = o->getComponent<AudioSource>()) {
                if (src->mute) continue;
                volume *= std::clamp(src->volume, 0.0f, 1.0f);
            }
        }
        // Made before taking the lock, so that synthesis does not hold up the audio callback.
        const ToneMixer::Samples& tone = toneFor(p.clip);
        SDL_LockAudioDevice(device_);
        mixer_.play(tone, volume);
        SDL_UnlockAudioDevice(device_);
    }
}

}  // namespace fc
