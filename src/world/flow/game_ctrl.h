#pragma once

#include <cstdint>
#include <vector>

#include "foundation/app/constants.h"
#include "foundation/events/event_manager.h"
#include "foundation/singletons/singleton_mono.h"
#include "world/flow/game_state.h"

namespace engine {
class AudioSource;
}

namespace game {

class CameraFollow;
class MapDataModule;

/// The game's state machine, and the loop that steps the hero, the map and the camera in a run.
class GameCtrl final : public SingletonMono<GameCtrl> {
public:
    static constexpr int DesignWidth = GameConfig::DesignWidth;
    static constexpr int DesignHeight = GameConfig::DesignHeight;

    GameState gState = GameState::Loading;
    double startGold = 0;  ///< The hero's gold when the run began.
    double getGold = 0;    ///< What the run earned; worked out on entering `End`.
    std::vector<std::int64_t> GetNewEquipInBattle;  ///< Ids of the items picked up in this run.

    // The screen's size in pixels when any of these was first asked for, and its ratios to the
    // design size.
    static int Width();
    static int Height();
    static float WidthScale();
    static float HeightScale();
    /// Shrinks a widget so that it still fits across a screen narrower than the design; at most 1.
    static float WidthScaleAll();

    /// The theme chosen in the menu.
    static int CurrentTheme();
    static void SetCurrentTheme(int theme);
    /// The boss chosen in the boss list. Set it before raising `Game`.
    static int& curBoosId();
    /// Whether the map has been laid since the last `ClearGame`.
    static bool& isInitComplete();
    /// The highest theme that is unlocked. Stored.
    static int currentMaxTheme();
    static void SetCurrentMaxTheme(int theme);
    /// The number of themes.
    static int maxTheme();
    /// Stored. Every run spends some unchecked, so it may be negative.
    static int StrengthValue();
    static void SetStrengthValue(int value);
    static MapDataModule& mdata();

    bool IsPause() const { return _isPause; }
    /// Stops or restarts game time too.
    void SetIsPause(bool pause);

    /// Enters a state. Others raise the event instead: see `RaiseGameState`.
    void SwithType(GameState gs);
    void OnRefresGameState(const EventData& data);

    void StartGame();
    /// Settles a run that reached `End`. The hero's death does not come this way.
    void EndGame();
    /// Tears the map down, so that the next `Game` begins at the first level.
    void ClearGame();
    void AddGetNewEquipInBattle(std::int64_t id) { GetNewEquipInBattle.push_back(id); }
    void CloneEndEffect();

    /// Switches the music; `data` holds a bool.
    void OnAudioSetup(const EventData& data);
    void OnPlayerDead();
    /// Gives back a point of strength a minute to whoever calls it every frame.
    void StrengthCountDown();

private:
    void Enabled() override;
    void Disabled() override;
    void Started() override;
    void Destroyed() override;
    void Frame() override;
    void PhysicsStep() override;

    bool IsPlaying() const { return gState == GameState::Game && !_isPause; }
    void EnterGame();
    void EnterEnd();
    void EnterRevive();
    void SetMusic(bool on);

    std::vector<engine::Ref<CameraFollow>> cameraFollow;
    engine::Ref<engine::AudioSource> audioSource;
    bool _isPause = false;
    float StrengthTimer = 0;  ///< Seconds toward the next point.
};

}  // namespace game
