/*
 * Takes the game from state to state and steps a run while it lasts. A state event reaches
 * SwithType, which records the state and does its entry work; Frame and PhysicsStep then act only
 * in an unpaused Game. EnterGame lays the map if needed and starts the run, and EnterEnd settles
 * gold and themes before EndGame clears up. The map stays laid from run to run until ClearGame.
 * Theme, boss and the map flag live in one shared context, while strength and the highest theme
 * are stored in the preferences.
 */
#include "world/flow/game_ctrl.h"

#include "combat/bullets/bullet_factory.h"
#include "combat/entity/sprite_manager.h"
#include "combat/hero/player.h"
#include "combat/hero/player_ctrl.h"
#include "combat/records/player_role_info.h"
#include "engine/audio/audio_source.h"
#include "engine/storage/store.h"
#include "foundation/app/game_app.h"
#include "foundation/data/data_manager.h"
#include "foundation/helpers/my_utils.h"
#include "foundation/prefs/player_data.h"
#include "prototype/stones/map_data.h"
#include "prototype/stones/stone_manager.h"
#include "ui/framework/ui_manager.h"
#include "world/camera/camera_follow.h"
#include "world/drops/drop_manager.h"
#include "world/flow/game_manager.h"
#include "world/map/level_data.h"
#include "world/map/map_ctrl.h"
#include "world/map/map_manager.h"

namespace game {
namespace {

constexpr char kMaxThemeKey[] = "currentMaxTheme";
constexpr char kStrengthKey[] = "StrengthValue";
// The recovery time is in minutes, while StrengthTimer counts seconds.
constexpr float kSecondsPerStrength = GameConfig::Strength_Recovery_Time * 60;

constexpr char kEndEffect[] = "Prefabs/Effect/quanping";
constexpr engine::Vec3 kEndEffectPosition{-5.37f, 3.49f, 0};
constexpr float kEndEffectSeconds = 2.5f;

struct RunContext {
    engine::Vec2 screen = engine::ScreenSize();
    int theme = 1;
    int bossId = 1;
    bool mapLaid = false;
};

RunContext& Context() { return engine::Local<RunContext>(); }

void Raise(std::string_view event) { EventManager::Instance().InvokeEvent(event); }

const MapLevelDataModule& LevelTree() {
    return DataManager::Instance().GetDataModule<MapLevelDataModule>();
}

/// A scene without a hero throws, so the hook that needed one is logged.
engine::Ref<Player> Hero() { return Player::Instance(); }

int HeroGold() { return RoleManager::PlayerRoleInfo()->Gold; }

/// Only a victory in the highest unlocked theme opens the next.
void UnlockNextTheme() {
    const int next = GameCtrl::CurrentTheme() + 1;
    const int highest = GameCtrl::currentMaxTheme();
    const ThemeData* theme = LevelTree().themeDic.Find(next);
    // With theme 1 as both current and highest, theme 2 opens if it exists and its preThemeNum is
    // at most 1. Winning theme 1 again later stops at the last test, so neither the record nor the
    // chosen theme changes.
    if (!theme || theme->preThemeNum > highest || highest >= next) return;
    GameCtrl::SetCurrentMaxTheme(next);
    GameCtrl::SetCurrentTheme(next);
}

void ChangeStrength(int change) {
    // Stored before the event goes out, so listeners that read the strength get the new value.
    // Saturating keeps the sum from wrapping.
    GameCtrl::SetStrengthValue(engine::SaturatingAdd(GameCtrl::StrengthValue(), change));
    Raise(EventNames::OnRefreshStrengthValue);
}

}  // namespace

int GameCtrl::Width() { return engine::ToInt(Context().screen.x); }
int GameCtrl::Height() { return engine::ToInt(Context().screen.y); }
float GameCtrl::WidthScale() { return Context().screen.x / DesignWidth; }
float GameCtrl::HeightScale() { return Context().screen.y / DesignHeight; }
float GameCtrl::WidthScaleAll() {
    // Scales of 0.9 across and 1.2 down give 0.75. A screen at least as wide in proportion as the
    // design gives 1.
    return WidthScale() >= HeightScale() ? 1 : WidthScale() / HeightScale();
}

int GameCtrl::CurrentTheme() { return Context().theme; }
void GameCtrl::SetCurrentTheme(int theme) { Context().theme = theme; }
int& GameCtrl::curBoosId() { return Context().bossId; }
bool& GameCtrl::isInitComplete() { return Context().mapLaid; }

int GameCtrl::currentMaxTheme() { return engine::Prefs().GetInt(kMaxThemeKey, 1); }
void GameCtrl::SetCurrentMaxTheme(int theme) { engine::Prefs().SetInt(kMaxThemeKey, theme); }
int GameCtrl::maxTheme() { return static_cast<int>(LevelTree().themeDic.size()); }

int GameCtrl::StrengthValue() {
    // A player with nothing stored starts with full strength.
    return engine::Prefs().GetInt(kStrengthKey, GameConfig::StrengthMax);
}
void GameCtrl::SetStrengthValue(int value) { engine::Prefs().SetInt(kStrengthKey, value); }

MapDataModule& GameCtrl::mdata() { return DataManager::Instance().GetDataModule<MapDataModule>(); }

void GameCtrl::SetIsPause(bool pause) {
    // Both are needed: the flag stops Frame and PhysicsStep, and the scale stops what runs on game
    // time elsewhere.
    _isPause = pause;
    engine::Time().scale = pause ? 0 : 1;
}

void GameCtrl::Enabled() {
    EventManager::Instance().AddListener(EventNames::OnRefreshGameState,
                                         {this, &GameCtrl::OnRefresGameState});
}

void GameCtrl::Disabled() {
    EventManager::Instance().RemoveListener(EventNames::OnRefreshGameState,
                                            {this, &GameCtrl::OnRefresGameState});
}

void GameCtrl::Started() {
    audioSource = engine::FindFirst<engine::AudioSource>();
    // The listener added in Enabled must be in place by now, as the loading view is opened through
    // it.
    RaiseGameState(GameState::Loading);
    for (CameraFollow* rig : engine::FindAll<CameraFollow>()) cameraFollow.push_back(rig);

    auto& bus = EventManager::Instance();
    bus.AddListener(EventConfig::EVENT_GAME_PLAYERDEAD, {this, &GameCtrl::OnPlayerDead});
    bus.AddListener(EventConfig::EVENT_Audio, {this, &GameCtrl::OnAudioSetup});
}

void GameCtrl::Destroyed() {
    auto& bus = EventManager::Instance();
    bus.RemoveListener(EventConfig::EVENT_GAME_PLAYERDEAD, {this, &GameCtrl::OnPlayerDead});
    bus.RemoveListener(EventConfig::EVENT_Audio, {this, &GameCtrl::OnAudioSetup});
}

void GameCtrl::Frame() {
    if (!IsPlaying()) return;
    Hero()->PlayerUpdate();
    PlayerCtrl::Instance().PlayerCtrlUpdate();
    MapCtrl::Instance().OnUpdate();
    Hero()->PlayerFixedUpdate();
    MapManager::Instance().EnemyMapUpdate();
}

void GameCtrl::PhysicsStep() {
    if (!IsPlaying()) return;
    for (const auto& rig : cameraFollow) {
        // A camera found in Started may have been destroyed since.
        if (rig) rig->CameraFixedUpdate();
    }
}

void GameCtrl::OnRefresGameState(const EventData& data) { SwithType(data.As<GameState>()); }

void GameCtrl::SwithType(GameState gs) {
    // Set before the entry work, so that code called from there already sees the new state.
    gState = gs;
    engine::LogInfo("{}=======gs=========", engine::EnumName(gs));
    switch (gs) {
        case GameState::Loading: UIManager::Instance().OpenUI(UITYPE::LoadingView); break;
        case GameState::PrepareGame:
            UIManager::Instance().CloseAllUI();
            UIManager::Instance().OpenUI(UITYPE::MainView);
            break;
        case GameState::Game: EnterGame(); break;
        case GameState::End: EnterEnd(); break;
        case GameState::ReviveGame: EnterRevive(); break;
    }
}

void GameCtrl::EnterGame() {
    Hero()->ShowSelf(true);
    // The map outlives a run, so a second Game without a ClearGame between them reuses it. The
    // flag is set after Init returns; if that throws, the next entry tries again.
    if (!isInitComplete()) {
        MapCtrl::Instance().Init();
        isInitComplete() = true;
    }
    Raise(EventConfig::EVENT_CAMERA_RESET);
    Raise(EventConfig::EVENT_GAME_INIT);
    MapManager::Instance().Reset();
    ChangeStrength(-GameConfig::Strength_Consume);
    StartGame();
    SetMusic(true);
}

void GameCtrl::EnterEnd() {
    // The gold at the end of StartGame is the base: 500 then and 620 now give 120.
    getGold = HeroGold() - startGold;
    CloneEndEffect();
    PlayerCtrl::Instance().EndGame(!GameManager::Instance().IsPassLevel());
    // The outcome is read here and in the line above, before EndGame resets the hero and ends the
    // level's bookkeeping.
    if (!Hero()->GetIsDead()) UnlockNextTheme();
    UIManager::Instance().OpenUI(UITYPE::ReportView);
    EndGame();
}

void GameCtrl::EnterRevive() {
    SetMusic(true);
    Hero()->RevivePlayer();
    SetIsPause(false);
    GameApp::ShowMoveJoy(true);
    UIManager::Instance().OpenUI(UITYPE::BattleView);
    // Set directly, because going through SwithType would start a new run: it would take strength
    // again, empty the list of picked-up items and move startGold.
    gState = GameState::Game;
    if (!MapManager::Instance().IsBossMonster) Raise(EventConfig::EVENT_START_CAMERA);
}

void GameCtrl::StartGame() {
    engine::LogInfo("StartGame");
    GetNewEquipInBattle.clear();
    Hero()->Reset();
    SetIsPause(false);
    Raise(EventConfig::EVENT_GAME_START);
    // Listeners of the start event may have changed the scale; the run begins at normal speed
    // regardless.
    engine::Time().scale = 1;
    ++GameManager::Instance().GameTimes;
    // The controller's Init below needs an instance, and the scene may not hold one yet.
    if (!PlayerCtrl::Existing()) engine::NewNode("").Add<PlayerCtrl>();
    GameManager::Instance().Init();
    PlayerCtrl::Instance().Init();
    StoneManager::Instance().Init();
    UIManager::Instance().OpenUI(UITYPE::BattleView);
    GameApp::ShowMoveJoy(true);
    // Read last, so that gold changed by the setup above does not count as earned in the run.
    startGold = HeroGold();
}

void GameCtrl::EndGame() {
    SetMusic(false);
    Hero()->Reset();
    GameApp::ShowMoveJoy(false);
    // Just the battle view is closed here, so the report that EnterEnd has opened stays up.
    UIManager::Instance().CloseUI(UITYPE::BattleView);
    StoneManager::Instance().OnDied();
    GameManager::Instance().EndGame();
    DropManager& drops = *DataManager::Instance().DropManager;
    drops.ClearDropGoodsList();
    engine::Time().scale = 1;
    drops.AddDropIntervalInning(1);
    BulletFacory::Instance().ClearAllBullet();
}

void GameCtrl::ClearGame() {
    MapCtrl::Instance().Reset();
    if (engine::Node* rig = CameraFollow::MainRig()) {
        if (auto* follow = rig->Get<CameraFollow>()) follow->Reset();
    }
    PlayerCtrl::Instance().ClearAll();
    StoneManager::Instance().ClearAll();
    engine::Time().scale = 1;
    // Without this the next EnterGame would skip MapCtrl::Init and start on the map torn down
    // above.
    isInitComplete() = false;
    MapManager::Instance().MapId = 1;
    SpriteManager::Instance().RemoveAllEnemy();
    // A defeat never passes through `EndGame`, and leaves its drops lying.
    DataManager::Instance().DropManager->ClearDropGoodsList();
}

void GameCtrl::CloneEndEffect() {
    MyUtils::CloneEffect(kEndEffect, kEndEffectPosition, nullptr, kEndEffectSeconds);
}

void GameCtrl::OnAudioSetup(const EventData& data) {
    // An event without data leaves the music as it is.
    if (!data.empty()) SetMusic(data.As<bool>());
}

void GameCtrl::OnPlayerDead() { SetMusic(false); }

void GameCtrl::SetMusic(bool on) {
    if (!audioSource) return;
    // The player's setting outranks the request: with audio off, even asking for music stops it.
    // The setting counts as on until one is stored.
    if (!on || PlayerData::GetInt(PlayerData::KEY_AUDIO, 1) != 1) {
        audioSource->Stop();
    } else if (!audioSource->playing()) {
        audioSource->Play();
    }
}

void GameCtrl::StrengthCountDown() {
    // The timer stands still at full strength and keeps the seconds it has, which count once
    // strength is spent.
    if (gState == GameState::Loading || StrengthValue() >= GameConfig::StrengthMax) return;
    StrengthTimer += engine::Time().delta;
    if (StrengthTimer < kSecondsPerStrength) return;
    ChangeStrength(1);
    // Subtracting keeps the remainder: if a point takes 60 seconds, 60.2 leaves 0.2 for the next.
    // A call gives one point at most, so a very long frame is paid out over the following calls.
    StrengthTimer -= kSecondsPerStrength;
}

}  // namespace game
