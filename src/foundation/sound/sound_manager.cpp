/*
 * Queues sounds on named channels and runs them from one list. `PlaySound` finds the clip, adds a
 * source to this node and appends an unstarted row; `UpdateSounds`, called each frame, starts rows
 * whose channel has nothing more urgent and removes those that have ended. Every removal goes
 * through `StopSound` with a shared pointer, which destroys the source and erases the row
 * together. Mute flags are kept by channel and copied to the sources.
 */
#include "foundation/sound/sound_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core.h"
#include "foundation/prefs/player_data.h"
#include "foundation/resources/res_manager.h"

namespace game {
namespace {

constexpr float kResumeSeconds = 1;
constexpr char kEndOfResume[] = "ClearResumingFromPauseFlag";
constexpr char kMusicKey[] = "music_toggle";
constexpr char kSoundKey[] = "sound_toggle";

struct Placed {
    engine::Ref<SoundManager> instance;
};

}  // namespace

SoundManager& SoundManager::Instance() {
    SoundManager* placed = engine::Local<Placed>().instance;
    if (!placed) throw std::logic_error("you should put it on gameobject in scene!");
    return *placed;
}

std::string SoundManager::SoundNameToOTA(std::string_view soundFullName) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name is kept;
    // "UI/Click" gives "Click".
    return std::string(soundFullName.substr(soundFullName.rfind('/') + 1));
}

void SoundManager::Describe(engine::Fields& field) {
    field("SoundLocationRootPath", SoundLocationRootPath);
    field("DefaultChannelName", DefaultChannelName);
    field("ChannelsToIgnoreWhenResumingFromPause", ChannelsToIgnoreWhenResumingFromPause);
    field("SoundNamePrefixesToIgnore", SoundNamePrefixesToIgnore);
    // `AppPaused` schedules this method by the same name, so the two must match.
    field.Method(kEndOfResume, {this, &SoundManager::ClearResumingFromPauseFlag});
}

void SoundManager::Created() {
    auto& instance = engine::Local<Placed>().instance;
    // A second manager removes its own node and leaves the first in place.
    if (instance) return engine::Destroy(&node());
    instance = this;
    node().Add<engine::AudioListener>();
    engine::KeepAcrossScenes(node());
}

void SoundManager::AppPaused(bool paused) {
    if (paused) return;
    resumingFromPause = true;
    CallAfter(kEndOfResume, kResumeSeconds);
}

std::shared_ptr<SoundManager::Sound> SoundManager::PlaySound(std::string soundName,
                                                             std::string channelName, int priority,
                                                             bool loop) {
    // The channel must be settled before the duplicate check, which compares channel names.
    if (channelName.empty()) channelName = DefaultChannelName;
    // Registers a new channel as unmuted, and leaves the flag of a known one alone.
    channelMuteStatus.try_emplace(channelName, false);
    ClearDuplicatedSounds(soundName, channelName);

    auto clip = engine::Load<engine::AudioClip>(SoundLocationRootPath + soundName);
    if (!clip) {
        soundName = SoundNameToOTA(soundName);
        clip = ResManager::Load<engine::AudioClip>("Sounds/" + soundName);
    }
    if (!clip) return nullptr;

    auto& source = node().Add<engine::AudioSource>();
    source.clip = std::move(clip);
    source.loop = loop;
    // Whether to ignore the sound is decided now and kept, even if the resume flag clears before
    // the next step.
    const auto sound = std::make_shared<Sound>(Sound{
        soundName, channelName, priority, loop, &source, ShouldIgnore(soundName, channelName)});
    sounds.push_back({sound});
    // Must follow the `push_back`, since only sources in the list receive their channel's mute
    // flag.
    ApplyMutePreferences();
    // The previous music may be null or already stopped; `StopSound` then finds no row and does
    // nothing.
    if (channelName == SoundChannel::BGM) StopSound(std::exchange(currentBGMSoundInstance, sound));
    return sound;
}

bool SoundManager::ShouldIgnore(std::string_view soundName, std::string_view channelName) const {
    if (resumingFromPause &&
        std::ranges::count(ChannelsToIgnoreWhenResumingFromPause, channelName)) {
        return true;
    }
    return std::ranges::any_of(SoundNamePrefixesToIgnore,
                               [&](const auto& prefix) { return soundName.starts_with(prefix); });
}

void SoundManager::ApplyMutePreferences() {
    const auto follow = [this](const char* key, const std::string& channel) {
        // A saved 0 means muted, and no saved value leaves the flag alone. This runs for each
        // sound that is queued, so a saved value replaces what `SetChannelMuteStatus` set on these
        // channels.
        if (PlayerData::HasKey(key)) channelMuteStatus[channel] = PlayerData::GetInt(key) == 0;
    };
    follow(kMusicKey, SoundChannel::BGM);
    follow(kSoundKey, SoundChannel::SWITCH);
    follow(kSoundKey, DefaultChannelName);
    UpdateMuteStatus();
}

void SoundManager::StopSound(const std::shared_ptr<Sound>& sound) {
    const auto row = std::ranges::find(sounds, sound, &SoundRow::sound);
    if (row == sounds.end()) return;
    engine::DestroyNow(sound->AudioSource.get());
    // Erasing comes last, because `sound` may refer to the pointer inside this very row.
    sounds.erase(row);
}

void SoundManager::StopSound(std::string_view soundName) {
    const auto row = std::ranges::find_if(
        sounds, [&](const SoundRow& each) { return each.sound->SoundName == soundName; });
    if (row != sounds.end()) StopSound(row->sound);
}

void SoundManager::StopAllSound() {
    while (!sounds.empty()) StopSound(sounds.front().sound);
}

void SoundManager::ClearDuplicatedSounds(std::string_view soundName, std::string_view channelName) {
    // The copy keeps the loop valid while `StopSound` erases rows.
    for (const auto& [sound, started] : std::vector(sounds)) {
        if (sound->SoundName == soundName && sound->ChannelName == channelName) StopSound(sound);
    }
}

bool SoundManager::HasHigherPrioritySoundsPlaying(const Sound& sound) const {
    return std::ranges::any_of(sounds, [&](const SoundRow& row) {
        // The comparison is strict, so equals play together: a listed 0 holds back a 1, but two
        // sounds of 1 both start.
        return row.sound->ChannelName == sound.ChannelName && row.sound->Priority < sound.Priority;
    });
}

void SoundManager::UpdateSounds() {
    // Walks a snapshot, as stopping sounds and running handlers change the list. Priorities are
    // still checked against the live list: a waiting sound placed after the one that ends can
    // start in this same step, while one placed before it waits for the next.
    for (const auto& [sound, started] : std::vector(sounds)) {
        const auto row = std::ranges::find(sounds, sound, &SoundRow::sound);
        if (row == sounds.end()) continue;  // A completion handler has stopped it.
        // An ignored sound is never started here, so it goes straight to completion and still
        // raises `SoundComplete`.
        if (started || sound->Ignore) {
            if (sound->AudioSource->playing()) continue;
            sound->Complete = true;
            // The row goes before the signal, so a handler finds the sound already gone and may
            // queue it again.
            StopSound(sound);
            SoundComplete(*this, {sound});
        } else if (!HasHigherPrioritySoundsPlaying(*sound)) {
            sound->AudioSource->Play();
            row->Started = true;
        }
    }
}

bool SoundManager::HasChannel(std::string_view channelName) const {
    return channelMuteStatus.contains(channelName);
}

bool SoundManager::GetChannelMuteStatus(std::string_view channelName) const {
    const auto found = channelMuteStatus.find(channelName);
    // A channel that is not known counts as unmuted.
    return found != channelMuteStatus.end() && found->second;
}

void SoundManager::SetChannelMuteStatus(const std::string& channelName, bool muted) {
    channelMuteStatus[channelName] = muted;
    UpdateMuteStatus();
}

void SoundManager::UpdateMuteStatus() {
    for (const SoundRow& row : sounds) {
        row.sound->AudioSource->mute = GetChannelMuteStatus(row.sound->ChannelName);
    }
}

}  // namespace game
