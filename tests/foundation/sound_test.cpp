/*
 * Checks the game's ways of playing sound: SoundManager with its channels and priorities,
 * AudioUtils with a single source for an effect, and AudioManager with its Audio objects. Sounds
 * are started, the world is run for a measured time, and the names of the playing clips are
 * compared as one string, while completed gathers the names reported as finished. The clips last
 * half a second, so 0.7 s outlasts one and 0.4 s does not. The expected strings depend on the
 * order in which the engine lists its sources.
 */
#include "baker/sound_recipe.h"
#include "foundation/prefs/player_data.h"
#include "foundation/sound/audio_game.h"
#include "foundation/sound/audio_utils.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/local_model_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Has the clips "a", "b" and "c", each half a second long.
class Sounds : public GameTest {
protected:
    Sounds() {
        for (const char* name : {"a", "b", "c"}) {
            content.Write(fmt::format("Sounds/{}.wav", name),
                          baker::ToWav(baker::Samples(baker::kSampleRate / 2)));
        }
        WriteYaml("Prefabs/Audio/a", "components: {AudioSource: {clip: Sounds/a}}");
    }

    SoundManager& PlaceManager() {
        // SoundManager is not made on demand, so it has to be placed before Instance is called.
        Spawn("components: {SoundManager: {ChannelsToIgnoreWhenResumingFromPause: [switch]}}");
        SoundManager::Instance().SoundComplete.Add(
            [this](SoundManager&, const auto& args) { completed += args.Sound->SoundName; });
        return SoundManager::Instance();
    }
    static std::string Playing() {
        std::string names;
        for (const auto& source : engine::PlayingSources()) names += source->clip->name;
        return names;
    }

    std::string completed;
};

TEST_F(Sounds, ASoundWaitsOnlyForSmallerPrioritiesOfItsChannel) {
    EXPECT_THROW(SoundManager::Instance(), std::logic_error);
    SoundManager& manager = PlaceManager();
    manager.PlaySound("a", "", 2);
    // An empty channel name means the default channel, so a with priority 2 waits for b with
    // priority 1, while c on another channel starts at once.
    manager.PlaySound("Some/Folder/b", "default", 1);
    manager.PlaySound("c", "other", 3);
    EXPECT_EQ(manager.PlaySound("absent"), nullptr);
    Step();
    EXPECT_EQ(Playing(), "bc");
    RunFor(0.7f);
    EXPECT_EQ(Playing(), "a");
    EXPECT_EQ(completed, "bc");

    // Equal priorities play side by side, and a smaller number does not wait for a larger one.
    manager.PlaySound("b", "", 2);
    Step();
    EXPECT_EQ(Playing(), "ab");
    manager.PlaySound("c", "", 1);
    Step();
    EXPECT_EQ(Playing(), "abc");
}

TEST_F(Sounds, TheTogglesMuteTheirChannels) {
    SoundManager& manager = PlaceManager();
    manager.SetChannelMuteStatus(SoundChannel::SWITCH, true);
    struct Case {
        int music, sound;   // -1 for none stored
        const char* muted;  // music, switch, default
    };
    for (const auto [music, sound, muted] :
         {Case{-1, -1, "-m-"}, {0, 1, "m--"}, {1, 0, "-mm"}, {1, 1, "---"}}) {
        // Stored toggles carry over to the later cases, so the case with nothing stored has to
        // come first. There the flag set by hand holds; a stored sound_toggle of 1 then unmutes
        // the switch channel again.
        if (music >= 0) PlayerData::SetInt("music_toggle", music);
        if (sound >= 0) PlayerData::SetInt("sound_toggle", sound);
        std::string flags;
        for (const auto& played :
             {manager.PlaySound("a", SoundChannel::BGM),
              manager.PlaySound("b", SoundChannel::SWITCH), manager.PlaySound("c")}) {
            flags += played->AudioSource->mute ? 'm' : '-';
        }
        EXPECT_EQ(flags, muted) << music << " " << sound;
    }

    // A channel's flag reaches every sound on it, not only the newest.
    const auto older = manager.PlaySound("a");
    // The names have to differ, because a second a on the same channel would stop the first.
    const auto newer = manager.PlaySound("b");
    manager.SetChannelMuteStatus(manager.DefaultChannelName, true);
    EXPECT_TRUE(older->AudioSource->mute);
    EXPECT_TRUE(newer->AudioSource->mute);
}

TEST_F(Sounds, ANamesakeOrNewMusicStopsTheOldSoundWithoutCompletingIt) {
    SoundManager& manager = PlaceManager();
    manager.PlaySound("a");
    manager.PlaySound("b", SoundChannel::BGM, 0, true);
    Step();
    PlayerData::SetInt("music_toggle", 0);
    const auto effect = manager.PlaySound("a");
    manager.PlaySound("a", SoundChannel::SWITCH);
    // This replaces b on the music channel, as the second a replaced the first on the default
    // channel, which leaves two a's and c.
    const auto music = manager.PlaySound("c", SoundChannel::BGM, 0, true);
    Step();
    EXPECT_EQ(Playing(), "aac") << "a namesake on another channel plays beside it";
    EXPECT_TRUE(music->AudioSource->mute);
    EXPECT_FALSE(effect->AudioSource->mute);

    // By name, the oldest sound of that name stops, whatever its channel.
    manager.StopSound("a");
    EXPECT_FALSE(effect->AudioSource);
    EXPECT_EQ(Playing(), "ac");
    manager.StopAllSound();
    // A full second outlasts the clips, so a late completion of a stopped sound would show up
    // here.
    RunFor(1);
    EXPECT_EQ(Playing() + completed, "");
}

TEST_F(Sounds, AListedChannelIsDroppedForASecondAfterAResume) {
    SoundManager& manager = PlaceManager();
    world->SetPaused(true);
    world->SetPaused(false);
    // A dropped sound never plays but still counts as completed, so whoever waits for its end is
    // not left hanging.
    manager.PlaySound("a", SoundChannel::SWITCH);
    manager.PlaySound("b");
    Step();
    EXPECT_EQ(Playing(), "b");
    EXPECT_EQ(completed, "a");
    RunFor(1.1f);
    manager.PlaySound("a", SoundChannel::SWITCH);
    Step();
    EXPECT_EQ(Playing(), "a");

    // A listed prefix drops a sound at any time, and is matched without the folders, at the start
    // of the name only.
    content.Write("Sounds/ac.wav", baker::ToWav(baker::Samples(baker::kSampleRate / 2)));
    manager.SoundNamePrefixesToIgnore = {"c"};
    manager.PlaySound("Folder/c");
    manager.PlaySound("Folder/ac");
    Step();
    // This is a, still playing, followed by ac; c was dropped and shows up only in completed.
    EXPECT_EQ(Playing(), "aac");
    EXPECT_EQ(completed, "abc");
}

TEST_F(Sounds, AnEffectHasOneSourceObeysTheSwitchAndOutlivesAScene) {
    AudioUtils& effects = AudioUtils::Instance();
    PlayerData::SetInt(PlayerData::KEY_AUDIO, 0);
    effects.PlayEffect("a");
    EXPECT_EQ(Playing(), "");

    PlayerData::SetInt(PlayerData::KEY_AUDIO, 1);
    for (int i = 0; i < 2; ++i) {
        effects.PlayEffect("a");
        // The second round ends 0.8 s after the first start, past the end of the clip, so the
        // single a proves that the effect was restarted on one source.
        RunFor(0.4f);
        EXPECT_EQ(Playing(), "a");
    }
    effects.StopEffect("a");
    effects.PlayEffect("absent");
    EXPECT_EQ(Playing(), "");

    WriteYaml("Scenes/Empty", "children: []");
    engine::LoadScene("Empty");
    effects.PlayEffect("a");
    EXPECT_EQ(Playing(), "a");
}

TEST_F(Sounds, EveryEffectThatTheGameNamesIsShipped) {
    std::vector<std::string> names = {"effect_mutong", "effect_dead",     "effect_hit",
                                      "effect_gatlin", "effect_ui_click", "effect_win",
                                      "effect_lose"};
    for (const auto& weapon : Tables().GetWeapon_WeaponDataModelInstance().GetAllElements()) {
        if (!weapon.EffectAudio.empty()) names.push_back(weapon.EffectAudio);
    }
    for (const std::string& name : names) {
        AudioUtils::Instance().PlayEffect(name);
        EXPECT_EQ(Playing(), name);
        // Each effect is stopped before the next starts, as Playing must return just one name.
        AudioUtils::Instance().StopEffect(name);
    }
}

TEST_F(Sounds, AManagedAudioKeepsItsOwnVolumeAndCompletesOnce) {
    engine::Node& owner = engine::NewNode("owner");
    const auto audio = std::make_shared<Audio>(AudioType::SoundEffect,
                                               engine::Load<engine::AudioClip>("Sounds/a"), &owner);
    audio->OnCompletedHandler.Add([&] { completed += "a"; });
    audio->SetVolume(80);
    AudioManager& manager = AudioManager::Instance();
    manager.Play(audio);
    // The volume is 80 of 100 times 0.5, which is 0.4. Setting the factor twice must not compound
    // it to 0.2, and the music volume must not touch a sound effect.
    for (int i = 0; i < 2; ++i) manager.SetAllSoundEffectVolume(0.5f);
    manager.SetAllBackgroundMusicVolume(0);
    EXPECT_FLOAT_EQ(owner.Get<engine::AudioSource>()->volume, 0.4f);

    RunFor(0.25f);
    EXPECT_NEAR(audio->Porcess(), 0.5f, 0.05f);
    RunFor(1);
    EXPECT_EQ(completed, "a");
    EXPECT_EQ(owner.Get<engine::AudioSource>(), nullptr);
}

TEST_F(Sounds, AnAudioComponentFindsNoClips) {
    Spawn("{name: bare, components: {AudioComponent: {}}}");
    // The id listed twice gives a single error, so a repeated id is taken once.
    Spawn("components: {AudioComponent: {AudioIds: [wind, wind]}}");
    EXPECT_THAT(TakeErrors(), ElementsAre("bare 的音效脚本音效id集合为空",
                                          "创建音效类的音效资源或音效所属对象为空"));
    EXPECT_THAT(AudioManager::Instance().GetAllAudios(), IsEmpty());
}

}  // namespace
}  // namespace game
