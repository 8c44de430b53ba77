#pragma once

#include <string>
#include <vector>

#include "Component.h"

namespace fc {

// A clip is a name; its length comes from the clip table (default 0.5 s).
class AudioClips {
public:
    static float length(const std::string& clip);
    static void setLength(const std::string& clip, float seconds);
};

class AudioSource : public Component {
    FC_COMPONENT(AudioSource)
public:
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    void play();
    void playOneShot(const std::string& c);
    void stop();
    bool isPlaying() const;
    void awake() override;
    void describe(Fields& f) override;

private:
    long long playingUntil_ = 0;  // real time units
};

// What has played, for tests and the desktop mixer.
struct PlayedClip {
    std::string sourcePath;
    std::string clip;
    long long frame;
};

class Audio {
public:
    static float listenerVolume();
    static void setListenerVolume(float v);
    static const std::vector<PlayedClip>& played();
    static void clearPlayed();
    static void record(const std::string& sourcePath, const std::string& clip);
    static void reset();
};

}  // namespace fc
