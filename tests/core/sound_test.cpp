/*
 * Checks which sounds the game plays and which background music is heard, by driving GameHarness
 * over small scenes written as JSON. The tests call a player's methods or tap buttons, step
 * frames, and compare the list kept by fc::Audio with the expected pairs of source and clip. That
 * list, the stored isSound setting and the static flags of veltramor_engine are shared state, so
 * the list is cleared where earlier sounds would mix with the measured ones. For the newer player,
 * music is judged by the mute flags of two sources under Engine, read after a frame has been
 * stepped.
 */
#include <gtest/gtest.h>

#include <utility>

#include "CoreAssets.h"
#include "core/Bootstrap.h"
#include "core/NewSoundController.h"
#include "core/SoundController.h"
#include "core/veltramor_engine.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Log.h"
#include "platform/prefs/Prefs.h"

namespace {

using Played = std::vector<std::pair<std::string, std::string>>;  // source path, clip

Played played() {
    Played out;
    for (const auto& p : fc::Audio::played()) out.emplace_back(p.sourcePath, p.clip);
    return out;
}

const char* const kPlayScenes[] = {"mode1_new", "newGamePlay", "saladBar_gameplay", "forth_gamePlay"};

// The constructor registers the scenes before a test builds its harness from assets.options.
// Passing true there gives a harness whose Engine object already exists; after false a test calls
// bootstrapPersistentObjects itself or does without the player.
class Sound : public ::testing::Test {
protected:
    Sound() {
        assets.scene("home", R"({"objects": [
            {"name": "clickBtn", "pos": [-3, 0], "components": [{"type": "Button", "onClick": ["Engine:Play_btnclick"]}]},
            {"name": "soundBtn", "pos": [3, 0], "components": [{"type": "Button", "onClick": ["Engine:toggleSound"]}]}
        ]})");
        for (const char* name : kPlayScenes) assets.scene(name, R"({"objects": [{"name": "levelLoader"}]})");
    }

    // Music mutes as [play, menu].
    std::pair<bool, bool> musicMuted(GameHarness& h) const {
        // True means silenced, so {false, true} reads as play music heard and menu music muted.
        return {h.component<fc::AudioSource>("Engine/SoundController/BG_play").mute,
                h.component<fc::AudioSource>("Engine/SoundController/BGttt").mute};
    }

    CoreAssets assets;
};

TEST_F(Sound, EffectsInOneFrameUseTheFirstSourceThenTheSecond) {
    GameHarness h(assets.options(true));
    h.load("home");
    h.step();
    fc::Audio::clearPlayed();

    // No frame is stepped between these calls, so no clip can end: btnclick takes sfx1,
    // coinCollect finds it busy and takes sfx2, and star1 finds both busy and goes to sfx2 as
    // well.
    NewSoundController::Static->Play_btnclick();
    NewSoundController::Static->Play_coinCollect();
    NewSoundController::Static->Play_star1();  // both busy: the second again
    EXPECT_EQ(played(),
              (Played{{"Engine/sfx1", "btnclick"}, {"Engine/sfx2", "coinCollect"}, {"Engine/sfx2", "star1"}}));

    h.advance(0.6);  // longer than a clip: the first source is free again
    fc::Audio::clearPlayed();
    NewSoundController::Static->Play_levelComplete();
    EXPECT_EQ(played(), (Played{{"Engine/sfx1", "levelComplete"}}));
}

TEST_F(Sound, SceneButtonsReachThePlayerOnThePersistentObject) {
    GameHarness h(assets.options(true));
    h.load("home");
    h.step();
    fc::Audio::clearPlayed();

    // The button's onClick names its target as Engine, an object that the home scene does not
    // contain, so the tap has to find it among the objects that outlive scenes.
    h.tap("clickBtn");
    EXPECT_EQ(played(), (Played{{"Engine/sfx1", "btnclick"}}));
}

TEST_F(Sound, WithSoundOffNothingSoundsAndBothMusicsAreMuted) {
    GameHarness h(assets.options(false));
    // The setting has to be stored before the Engine object is built, which is why the harness
    // starts without it. The flags are checked straight after bootstrapping, with no frame in
    // between.
    fc::Prefs::setInt("isSound", 0);
    bootstrapPersistentObjects();
    EXPECT_FALSE(veltramor_engine::isSound);
    EXPECT_FALSE(veltramor_engine::isBGSound);
    EXPECT_FALSE(veltramor_engine::isVibration);

    // Both kinds of scene are tried, because with sound on each of them would unmute a different
    // one of the two musics.
    for (const char* scene : {"home", "mode1_new"}) {
        h.load(scene);
        h.step();
        fc::Audio::clearPlayed();
        NewSoundController::Static->Play_btnclick();
        NewSoundController::Static->Play_foodReady();
        h.step();
        NewSoundController::Static->Play_popUpin();
        EXPECT_TRUE(played().empty()) << scene;
        EXPECT_EQ(musicMuted(h), std::pair(true, true)) << scene;
    }
}

TEST_F(Sound, AMissingSettingIsWrittenOn) {
    GameHarness h(assets.options(true));
    // The fallback of -1 tells a setting that was written as 1 from one that is still absent.
    EXPECT_EQ(h.prefInt("isSound", -1), 1);
    EXPECT_TRUE(veltramor_engine::isBGSound);
}

TEST_F(Sound, PlayScenesHearThePlayMusicAndEveryOtherSceneTheMenuMusic) {
    GameHarness h(assets.options(true));
    // Both sources are playing before the test loads a scene; from then on the mute flags show
    // which one is heard.
    EXPECT_TRUE(h.component<fc::AudioSource>("Engine/SoundController/BG_play").isPlaying());
    EXPECT_TRUE(h.component<fc::AudioSource>("Engine/SoundController/BGttt").isPlaying());

    for (const char* scene : kPlayScenes) {
        h.load(scene);
        h.step();
        EXPECT_EQ(musicMuted(h), std::pair(false, true)) << scene;
    }
    h.load("home");
    h.step();
    EXPECT_EQ(musicMuted(h), std::pair(true, false));
}

TEST_F(Sound, LeavingAPlaySceneSwapsTheMusicOnTheNextFrame) {
    GameHarness h(assets.options(true));
    h.load("mode1_new");
    h.step();
    ASSERT_EQ(musicMuted(h), std::pair(false, true));

    // The load is requested through SceneManager and is still pending when this call returns. One
    // step completes it and the next lets the music follow, so the mutes are read after the second
    // step.
    fc::SceneManager::loadScene("home");
    h.step();  // the load takes effect at the end of this step
    ASSERT_EQ(h.scene(), "home");
    h.step();
    EXPECT_EQ(musicMuted(h), std::pair(true, false));
    EXPECT_TRUE(h.component<fc::AudioSource>("Engine/SoundController/BGttt").isPlaying());
}

TEST_F(Sound, TheSoundButtonFlipsTheSettingAndTheMusicFollows) {
    GameHarness h(assets.options(true));
    h.load("home");
    h.step();

    h.tap("soundBtn");
    EXPECT_EQ(h.prefInt("isSound", -1), 0);
    EXPECT_FALSE(veltramor_engine::isSound || veltramor_engine::isBGSound || veltramor_engine::isVibration);
    // The flags have changed by the end of the tap, but the mutes are read a step later, once the
    // music has had a frame to follow them.
    h.step();
    EXPECT_EQ(musicMuted(h), std::pair(true, true));
    fc::Audio::clearPlayed();
    h.tap("clickBtn");
    EXPECT_TRUE(played().empty());

    // toggleSound returns the new state, true here, and stores 1 again. The menu music comes back
    // rather than the play music because home is still loaded.
    EXPECT_TRUE(veltramor_engine::toggleSound());
    EXPECT_EQ(h.prefInt("isSound", -1), 1);
    h.step();
    EXPECT_EQ(musicMuted(h), std::pair(true, false));
}

TEST_F(Sound, ThePersistentObjectIsBuiltOnceAndSurvivesLoads) {
    GameHarness h(assets.options(true));
    h.load("mode1_new");
    bootstrapPersistentObjects();
    h.load("home");
    bootstrapPersistentObjects();
    int engines = 0;
    // The comparison adds 1 for each root called Engine, so a second build would give 2.
    for (auto* root : h.engine().roots()) engines += root->name() == "Engine";
    EXPECT_EQ(engines, 1);
    EXPECT_TRUE(NewSoundController::Static);
}

TEST_F(Sound, WithoutThePlayerEffectsAreSilentNotACrash) {
    GameHarness h(assets.options(false));
    h.load("home");
    ASSERT_FALSE(NewSoundController::Static);
    // Static tests false here, as asserted above, so calls made through it must return without
    // playing anything.
    NewSoundController::Static->Play_btnclick();
    NewSoundController::Static->stopColdrinkSound();
    SoundController::Static->PlaylevelCompleted();
    EXPECT_TRUE(played().empty());
}

TEST(OlderSoundController, AlternatesSourcesWithoutASettingAndSilencesTheMusicOnAWin) {
    CoreAssets assets;
    // The audioSources and bgAudio fields refer to the child objects a, b and bg by name, so
    // renaming a child means changing the field too.
    assets.scene("levelController", R"({"objects": [
        {"name": "sounds", "components": [{"type": "SoundController", "audioSources": ["a", "b"], "bgAudio": "bg",
                                          "btn_sound": "btn_sound", "levelCompleted": "levelCompleted",
                                          "Girl_come": "Girl_come"}],
         "children": [{"name": "a", "components": [{"type": "AudioSource"}]},
                      {"name": "b", "components": [{"type": "AudioSource"}]},
                      {"name": "bg", "components": [{"type": "AudioSource", "clip": "bg", "loop": true}]}]}
    ]})");
    GameHarness h(assets.options(false));
    h.load("levelController");
    veltramor_engine::isBGSound = false;  // the older player never asks
    fc::Audio::clearPlayed();

    SoundController::Static->Play_btnSound();
    SoundController::Static->Playwoman_voice();
    EXPECT_EQ(played(), (Played{{"sounds/a", "btn_sound"}, {"sounds/b", "Girl_come"}}));

    h.advance(0.6);
    fc::Audio::clearPlayed();
    ASSERT_TRUE(h.component<SoundController>("sounds").invoke("PlaylevelCompleted"));
    EXPECT_EQ(played(), (Played{{"sounds/a", "levelCompleted"}}));
    // Silence shows as volume 0 on this player, whereas the tests of the newer one look at mute.
    EXPECT_EQ(h.component<fc::AudioSource>("sounds/bg").volume, 0);
}

TEST(SceneMusic, StartsTheFirstTrackOfItsListOrStaysSilent) {
    CoreAssets assets;
    assets.scene("withMusic", R"({"objects": [{"name": "music", "components": [
        {"type": "changeRandomBGSOUND", "bgMusics": ["bg_shop", "bg_other"]}, {"type": "AudioSource"}]}]})");
    assets.scene("noMusic", R"({"objects": [{"name": "music", "components": [
        {"type": "changeRandomBGSOUND"}, {"type": "AudioSource"}]}]})");
    GameHarness h(assets.options(false));

    h.load("withMusic");
    // The test steps no frame of its own after the load, so the track has to start as part of
    // loading. The first entry of the list is expected, whatever the type's name suggests.
    EXPECT_EQ(played(), (Played{{"music", "bg_shop"}}));
    EXPECT_TRUE(h.component<fc::AudioSource>("music").isPlaying());

    fc::Audio::clearPlayed();
    h.load("noMusic");
    EXPECT_TRUE(played().empty());
    EXPECT_FALSE(h.component<fc::AudioSource>("music").isPlaying());
}

}  // namespace
