/*
 * Sets the game up when the application component is created, and winds it down on pause or quit.
 * Created checks the save's version, fixes the frame rate and reference resolution, then loads
 * data and the hero; Started adds the game controller on a node of its own. Both act only for the
 * instance that Existing returns. Quitting saves the hero, if there is one, before it tells the
 * game manager.
 */
#include "foundation/app/game_app.h"

#include "combat/records/player_role_info.h"
#include "engine/core.h"
#include "engine/graphics/camera.h"
#include "engine/storage/store.h"
#include "foundation/app/constants.h"
#include "foundation/data/data_manager.h"
#include "foundation/prefs/crypto_prefs.h"
#include "world/flow/game_ctrl.h"
#include "world/flow/game_manager.h"

namespace game {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr engine::Vec2 kDesignSize{GameConfig::DesignWidth, GameConfig::DesignHeight};

struct Resolution {
    engine::Vec2 size = kDesignSize;
};

/// A wide screen keeps the design's height. A tall one keeps its width, and gains 480 pixels on
/// the way from 9:16 to 9:22.
engine::Vec2 ResolutionFor(engine::Vec2 screen) {
    constexpr float kDesignAspect = kDesignSize.x / kDesignSize.y;
    constexpr float kTallSpan = kDesignAspect - 9.f / 22;
    constexpr float kTallGain = 480;
    const float aspect = screen.x / screen.y;
    // A 3:4 screen gets 1440 by 1920.
    if (aspect >= kDesignAspect) return {aspect * kDesignSize.x / kDesignAspect, kDesignSize.y};
    // A 1080 by 2400 screen has an aspect of 0.45, which is 0.733 of the way to 9:22, so it gains
    // 352 and gets 1080 by 2272. Beyond 9:22 the gain keeps growing at the same rate.
    return {kDesignSize.x, kDesignSize.y + (kDesignAspect - aspect) / kTallSpan * kTallGain};
}

// A save without a version is stamped with the current one and kept; one with a different version
// is wiped.
void CheckSaveVersion() {
    const auto version = CryptoPrefs::GetString(GameApp::KEY_VERSION);
    if (version.empty()) {
        CryptoPrefs::SetValue(GameApp::KEY_VERSION, GameApp::VersioneInScript);
    } else if (version != GameApp::VersioneInScript) {
        engine::Prefs().RemoveAll();
    }
}

}  // namespace

void GameApp::Describe(engine::Fields& field) {
    field("moveJoy", moveJoy);
    field("uiCamera", uiCamera);
    field("ui3dModelCamera", ui3dModelCamera);
    field("Canvas", Canvas);
    field("lightPosition", lightPosition);
}

engine::Ref<GameApp> GameApp::instance() { return Existing(); }

engine::Vec2 GameApp::referenceResolution() { return engine::Local<Resolution>().size; }

void GameApp::ShowMoveJoy(bool show) {
    if (const GameApp* app = Existing(); app && app->moveJoy) app->moveJoy->SetActive(show);
}

void GameApp::Created() {
    SingletonMono::Created();
    // A duplicate stops here, before it could repeat the set-up.
    if (Existing() != this) return;

    engine::Local<engine::Log>().enabled = false;
    // Comes before the data manager's Init, so that preferences of another version are gone by
    // then.
    CheckSaveVersion();
    engine::Time().targetFrameRate = kFramesPerSecond;
    engine::Local<Resolution>().size = ResolutionFor(engine::ScreenSize());
    DataManager::Instance().Init();
    ShowMoveJoy(false);
    engine::KeepAcrossScenes(node());
    RoleManager::InitPlayerRoleInfo();
}

void GameApp::Started() {
    if (Existing() == this) engine::NewNode("GameCtrl").Add<GameCtrl>();
}

void GameApp::AppPaused(bool paused) {
    if (paused) GameManager::Instance().SetQuitGame();
}

void GameApp::AppQuitting() {
    if (const PlayerRoleInfo* hero = RoleManager::PlayerRoleInfo()) hero->SavePlayerInfo();
    GameManager::Instance().SetQuitGame();
}

}  // namespace game
