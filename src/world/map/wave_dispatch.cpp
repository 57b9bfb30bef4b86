// The part of `MapManager` that runs a level from the waves of its `Monster` cell.

#include "combat/entity/sprite_manager.h"
#include "combat/hero/player.h"
#include "foundation/helpers/my_utils.h"
#include "foundation/tables/rows.h"
#include "world/camera/camera_adjust.h"
#include "world/flow/game_ctrl.h"
#include "world/flow/game_manager.h"
#include "world/map/map_ctrl.h"
#include "world/map/map_manager.h"
#include "world/props/bar.h"

namespace game {
namespace {

constexpr char kBarTemplate[] = "Prefabs/Player/JiuBaoNan";
constexpr float kBarDelaySeconds = 0.6f;
/// How far the rig goes on after the bar has reached the play area's far edge.
constexpr float kTravelPastBar = 11.5f;

}  // namespace

void MapManager::DispatchTroops() {
    const Player* hero = Player::Instance();
    // The next step waits until as many monsters have been killed as the wave released: with 4
    // released and 3 killed it holds. A wave whose records were all skipped released 0 and holds
    // nothing up.
    if (!hero || hero->GetIsDead() || _killEnemyNum < _waveEnemyNum) return;
    if (_needEnemyNum > 0) {
        // Cleared here because `CreateEnemy` only adds to it.
        _waveEnemyNum = 0;
        return CreateEnemy();
    }
    if (SpriteManager::Instance().GetEnemyNum() > 0) return;
    if (GameCtrl::Instance().gState != GameState::Game) return;
    // `DispatchBoss` clears `_isCreateBoss`, so once the boss's own wave is dead this line goes to
    // `FinishLevel`.
    _isCreateBoss ? DispatchBoss() : FinishLevel();
}

void MapManager::CreateEnemy() {
    if (waveID >= _waveList.size() || _waveList[waveID].empty()) return;
    _killEnemyNum = 0;
    --_needEnemyNum;
    for (const SpawnRecord& record : _waveList[waveID++]) {
        const Z_Map_BirthPos* line = GetBirthPos(record.positionId);
        const auto start = line ? ParseGroundPoint(line->PosStart) : std::nullopt;
        const auto end = line ? ParseGroundPoint(line->PosEnd) : std::nullopt;
        if (!start || !end) {
            engine::LogError("The birth position {} is missing or faulty", record.positionId);
            // Only this record is lost; the rest of the wave still comes.
            continue;
        }
        // The offset is added to both ends, so the formation keeps its shape on the way: from (0,
        // 20) to (0, 5), offset (2, 0) walks from (2, 20) to (2, 5). A faulty pattern releases
        // nothing.
        for (const engine::Vec3& offset : PatternOf(record).value_or(std::vector<engine::Vec3>{})) {
            SpriteManager::Instance().EnemyGotoWar(&root(), *start + offset, record.roleId,
                                                   *end + offset, record.delay, false);
            ++_waveEnemyNum;
            if (IsBossMonster) return;
        }
    }
}

void MapManager::DispatchBoss() {
    _isCreateBoss = false;
    // The boss passes through `CreateEnemy` as a wave of one, with its id as the role, birth
    // position 1, pattern 1 and no delay.
    _waveList = {{SpawnRecord{std::to_string(_bossId), 1, 1, 0}}};
    _needEnemyNum = 1;
    _waveEnemyNum = 0;
    waveID = 0;
    // Must precede `CreateEnemy`, which stops after one monster only while `IsBossMonster` is set.
    AnnounceBoss();
    HideObs();
    CreateEnemy();
}

void MapManager::FinishLevel() {
    GameManager::Instance().levelProcess = 1;
    const bool isLast = MapCtrl::Instance().IsLastLevelNum();
    // `DispatchTroops` can arrive here on many frames in a row; the flag lets the goods and the
    // bar through once, until `Reset` lowers it.
    if (!isLast && std::exchange(_jiubaoShow, true)) return;
    Player::Instance()->GetDropGoods(0);
    isLast ? RaiseGameState(GameState::End) : PrepareBar();
}

void MapManager::PrepareBar() {
    if (!_jiubaoShopUi) {
        engine::Node* bar = MyUtils::AddPrefabByName(kBarTemplate, MapCtrl::Instance().mapObj);
        if (!bar) return engine::LogError("The bar {} is missing", kBarTemplate);
        _jiubaoShopUi = &bar->GetOrAdd<JiubaoShopUI>();
        // Kept hidden until `ShowJiubao` has put it in its place.
        _jiubaoShopUi->ShowSelf(false);
    }
    if (!_jiubaoShopUi->node().activeSelf()) CallAfter("ShowJiubao", kBarDelaySeconds);
}

void MapManager::ShowJiubao() {
    const float farEdge = CameraAdjust::Instance()->RightTop->position().z;
    const float ground = Player::Instance()->node().position().y;
    // With the far edge at z 50 and the default distance of 10, the bar stands at z 60 and the
    // camera event carries 21.5.
    _jiubaoShopUi->node().SetPosition({0, ground, farEdge + _jiubaoDistance});
    _jiubaoShopUi->ShowSelf(true);
    EventManager::Instance().InvokeEvent(EventConfig::EVENT_STOP_CAMERA_BY_DISTANCE,
                                         _jiubaoDistance + kTravelPastBar);
}

void MapManager::HideObs() {
    for (engine::Node* each : MapCtrl::Instance().WallsAndTrees()) each->SetActive(false);
}

bool MapManager::IsObjWall(const engine::Node& obj) { return IsWallOrTree(obj); }

}  // namespace game
