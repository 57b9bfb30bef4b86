/*
 * Runs a pooled drop through its life. `SetData` fits the model and makes the drop live,
 * `GetDropGoods` flies it to the hero, and `Terminus` returns it to the pool and grants its
 * contents. Two flags, both reset by `Action`, keep a life from ending or paying out twice.
 */
#include "world/drops/drop_goods.h"

#include "combat/hero/player.h"
#include "engine/tween/tween.h"
#include "foundation/app/constants.h"
#include "foundation/data/data_manager.h"
#include "foundation/helpers/my_utils.h"
#include "foundation/pools/pool_manager.h"
#include "world/drops/drop_manager.h"
#include "world/equipment/equip_rows.h"

namespace game {
namespace {

constexpr float kEquipScale = 1.1f;

/// Empty when the tables do not have the item.
std::string EquipModelName(int configId) {
    const auto* basic = FindEquipRows(configId).basic;
    return basic ? basic->PrefablName : std::string();
}

std::string ModelName(const DropVO& drop) {
    switch (drop.DropType) {
        case DROP_TYPE::GOLD: return "qiandai";
        case DROP_TYPE::EQUIP: return EquipModelName(drop.CfgId);
        case DROP_TYPE::EQUIP_TIME: return "jiatelindiaoluo";
        // Healing shares this model with any type not listed above.
        default: return "jitui";
    }
}

}  // namespace

void DropGoods::Started() {
    Init();
    node().tag = TagConfig::TAG_DROPGOODS;
}

void DropGoods::SetData(DropVO data) {
    DropData = data;
    const std::string path = AssetManager::Effect + ModelName(data);
    if (path != _lastDropPrefabName) {
        // The model is taken to be the first child. It goes at once, and only when the new drop
        // needs another one.
        engine::DestroyNow(node().child(0));
        // Forgotten before loading, so that after a failed load the next call tries again instead
        // of trusting a model that is gone.
        _lastDropPrefabName.clear();
        engine::Node* model = MyUtils::AddPrefabByName(path, &node());
        if (!model) return engine::LogError("[zr] dropGoods not found prefab={}", path);
        if (data.DropType == DROP_TYPE::EQUIP) {
            // Applied only to a freshly loaded model; a reused one keeps its scale instead of
            // growing by a tenth each time.
            model->SetLocalScale(model->localScale() * kEquipScale);
        }
        _lastDropPrefabName = path;
    }
    Action();
}

void DropGoods::Action() {
    _isAction = true;
    _isAddToPlayer = false;
    node().SetActive(true);
}

void DropGoods::GetDropGoods(float duration) {
    const Player* hero = Player::Instance();
    if (!hero) return;
    engine::MoveTo(node(), hero->node().position(), duration)
        .OnComplete({this, &DropGoods::Terminus});
}

void DropGoods::Terminus() {
    // A drop already collected or cleared is not granted by a late arrival.
    if (!_isAction) return;
    Dispose();
    AddDropToPlayer();
    Player* hero = Player::Instance();
    if (hero && DropData.DropType == DROP_TYPE::BLOOD) hero->PlayAddBloodEffect();
}

void DropGoods::AddDropToPlayer() {
    // Guarded separately from `_isAction`, because this can also be called without `Terminus`.
    if (std::exchange(_isAddToPlayer, true)) return;
    DataManager::Instance().DropManager->AddDropToPlayer(DropData);
}

void DropGoods::Dispose() {
    // A second call does nothing, so the node is not put into the pool twice.
    if (!std::exchange(_isAction, false)) return;
    // Flights still under way would carry off the next drop that gets this node.
    engine::KillTweens(node());
    PoolManager::Instance().AddPool(&node());
}

}  // namespace game
