/*
 * Models playback as bookkeeping, without producing sound. Starting a clip logs it in a history
 * shared by all sources and works out an end time from the clip's length; isPlaying() just
 * compares that end with the current real time, so nothing has to be updated each frame.
 */
#include "Audio.h"

#include <unordered_map>

#include "GameObject.h"
#include "Registry.h"
#include "Time.h"

namespace fc {

FC_REGISTER_COMPONENT(AudioSource)

namespace {
struct AudioState {
    float listener = 1;
    std::vector<PlayedClip> played;
    std::unordered_map<std::string, float> lengths;
};
AudioState& as() {
    static AudioState s;
    return s;
}
}  // namespace

float AudioClips::length(const std::string& clip) {
    auto it = as().lengths.find(clip);
    return it == as().lengths.end() ? 0.5f : it->second;
}
void AudioClips::setLength(const std::string& clip, float s) { as().lengths[clip] = s; }

void AudioSource::awake() {
    if (playOnAwake && !clip.empty()) play();
}
void AudioSource::play() {
    if (clip.empty()) return;
    Audio::record(gameObject() ? gameObject()->path() : "", clip);
    // A loop has no end time, so it counts as playing until stop() or a new play() replaces the
    // value.
    playingUntil_ = loop ? INT64_MAX : Time::realUnits() + Time::toUnits(AudioClips::length(clip));
}
void AudioSource::playOneShot(const std::string& c) {
    if (c.empty()) return;
    Audio::record(gameObject() ? gameObject()->path() : "", c);
    long long until = Time::realUnits() + Time::toUnits(AudioClips::length(c));
    // A one-shot can only extend the end: if the main clip ends at 100 and this one at 80, 100
    // stays.
    if (until > playingUntil_) playingUntil_ = until;
}
void AudioSource::stop() { playingUntil_ = 0; }
bool AudioSource::isPlaying() const { return Time::realUnits() < playingUntil_; }
void AudioSource::describe(Fields& f) {
    f.field("clip", clip);
    f.field("volume", volume);
    f.field("loop", loop);
    f.field("mute", mute);
    f.field("playOnAwake", playOnAwake);
}

float Audio::listenerVolume() { return as().listener; }
void Audio::setListenerVolume(float v) { as().listener = v; }
const std::vector<PlayedClip>& Audio::played() { return as().played; }
void Audio::clearPlayed() { as().played.clear(); }
void Audio::record(const std::string& sourcePath, const std::string& clip) {
    auto& p = as().played;
    // Bounds the history: at 10001 entries the oldest 5000 go, leaving 5002 after the push, so
    // positions in played() shift.
    if (p.size() > 10000) p.erase(p.begin(), p.begin() + 5000);
    p.push_back({sourcePath, clip, Time::frameCount()});
}
// Clip lengths survive a reset.
void Audio::reset() {
    as().listener = 1;
    as().played.clear();
}

}  // namespace fc
