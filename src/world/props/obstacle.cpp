/*
 * Takes an obstacle from its first hit to its break and, for tDamage, on to a blast. Harm of
 * whatever source goes through ApplyDamage, which starts Break a single time. Break warns, waits,
 * hides the node, counts towards the next drop and may call Explode. Explode in turn calls
 * ApplyDamage on the obstacles around it, so a row of barrels goes off link by link, with a fuse
 * between them. The break counter is shared by all obstacles.
 */
#include "world/props/obstacle.h"

#include "combat/entity/sprite_manager.h"
#include "combat/hero/player.h"
#include "engine/animation/animator.h"
#include "engine/graphics/particles.h"
#include "foundation/data/data_manager.h"
#include "foundation/pools/effect_pool.h"
#include "foundation/sound/audio_utils.h"
#include "monsters/entity/ordinary_monster.h"
#include "world/drops/drop_manager.h"
#include "world/flow/game_ctrl.h"
#include "world/map/map_manager.h"

namespace game {
namespace {

constexpr char kWarningTemplate[] = "Prefabs/Effect/Mutong_BoomWarn";
constexpr float kFuseSeconds = 1;
constexpr float kBreakEffectSeconds = 1;
constexpr float kHitEffectSeconds = 2;
constexpr int kBreaksPerDrop = 6;
constexpr int kBossTrample = 9999999;
constexpr int kMineTheme = 5;  ///< Where every obstacle goes up in smoke.

// A type of its own, since engine::Local is asked by type and a plain int could clash with another
// counter.
struct BreakCount {
    int count = 0;
};

void ShowEffect(std::string_view name, engine::Vec3 position, float seconds) {
    EffectPool<>::Instance().DoSpawn(name, position, seconds);
}

}  // namespace

void ObstacleBase::Describe(engine::Fields& field) {
    field("obType", obType);
    field("maxHP", maxHP);
    field("harm", harm);
    field("distance", distance);
    field("bulletCross", bulletCross);
    field("curShader", curShader);
    field("grayScaleAmount", grayScaleAmount);
    field("whiteCoolTime", whiteCoolTime);
    field("effectName", effectName);
    field("effectNightName", effectNightName);
    field("applyDamage", applyDamage);
}

int& ObstacleBase::BreakNum() { return engine::Local<BreakCount>().count; }

void ObstacleBase::Created() {
    isBoom = false;
    HP = maxHP;
}

void ObstacleBase::Disabled() {
    curMaterial.reset();
    // A break that is cut short, by the end of the level say, must not leave its warning behind.
    engine::Destroy(warn.get());
}

void ObstacleBase::TriggerEntered(engine::Node& other) {
    const auto* monster = other.Get<OrdinaryMonster>();
    // Other monsters pass through without harm to the obstacle.
    if (monster && monster->IsBoss()) ApplyDamage(kBossTrample);
}

void ObstacleBase::ApplyDamage(int mDamage) {
    // With HP 30, a hit of 20 leaves 10 and returns; the next leaves -10 and starts the break.
    // Later hits skip this block, and isBoom stops them from starting a second one. An obstacle
    // whose maxHP is 0 breaks at the first hit, without the hit animation.
    if (HP > 0) {
        HP -= mDamage;
        BeAttack();
        if (HP > 0) return;
    }
    if (!std::exchange(isBoom, true)) StartRoutine(Break());
}

void ObstacleBase::ApplyHit(const engine::Node& other) const {
    if (!applyDamage.empty()) ShowEffect(applyDamage, other.position(), kHitEffectSeconds);
}

void ObstacleBase::BeAttack() {
    if (auto* animation = node().GetInChildren<engine::ClipPlayer>()) animation->Play();
}

std::string ObstacleBase::BreakEffect() const {
    // The theme is tested first, so it overrides both the day and the night effect.
    if (GameCtrl::CurrentTheme() == kMineTheme) return "baozha";
    return MapManager::Instance().IsNightMap() ? effectNightName : effectName;
}

engine::Routine ObstacleBase::Break() {
    warn = engine::Instantiate(engine::LoadTemplate(kWarningTemplate), node().position(), {});
    if (auto* ring = warn ? warn->GetInChildren<engine::Particles>() : nullptr) {
        ring->startSize = distance;
    }
    co_await engine::Seconds{kFuseSeconds};

    const engine::Vec3 position = node().position();
    ShowEffect(BreakEffect(), position, kBreakEffectSeconds);
    // Hidden first, so that the blast does not find this barrel among its targets.
    node().SetActive(false);
    // Nothing below waits, so the rest of the break finishes in one go although the node is
    // already inactive.
    AudioUtils::Instance().PlayEffect("effect_mutong");
    // Both obstacle types count. Breaks one to five only raise the number; the sixth drops goods
    // here and starts again from 0.
    if (++BreakNum() >= kBreaksPerDrop) {
        BreakNum() = 0;
        DataManager::Instance().DropManager->KillDropGoods(position);
    }
    if (obType == ObstacleType::tDamage) {
        ShowEffect("Effect_Barrel_TNT", position, kBreakEffectSeconds);
        Explode();
    }
}

void ObstacleBase::Explode() {
    // Tests for null as well, so the hero and walls that have no ObstacleBase need no check of
    // their own. A target at exactly `distance` is hit.
    const auto reaches = [this](const engine::Component* target) {
        return target && engine::Distance(target->node().position(), node().position()) <= distance;
    };
    if (Player* hero = Player::Instance(); reaches(hero)) hero->ApplyDamage(harm);
    for (engine::Node* wall : engine::FindAllTagged(TagConfig::TAG_Wall)) {
        // A neighbour that breaks from this waits out its own fuse first, so Explode does not
        // nest.
        if (auto* other = wall->Get<ObstacleBase>(); reaches(other)) other->ApplyDamage(harm);
    }
    // Loops over a copy, because a monster that dies here may drop out of EnemyList while the loop
    // runs.
    for (const auto& monster : std::vector(SpriteManager::Instance().EnemyList)) {
        if (reaches(monster.get())) monster->ApplyDamage(harm);
    }
}

engine::Routine ObstacleBase::waitToRevert() {
    // The flash must already be on when this starts; the routine just waits and clears it.
    co_await engine::Seconds{whiteCoolTime};
    if (auto* sprite = node().GetInChildren<engine::SpriteRenderer>()) {
        sprite->material.SetInt(engine::Material::kWhiteFlash, 0);
    }
}

const engine::Material* ObstacleBase::screenMaterial() const {
    if (!curShader) return nullptr;
    if (!curMaterial) curMaterial.emplace(*curShader);
    // Set on each call, not just when the material is made, so a change of grayScaleAmount shows
    // at once.
    curMaterial->SetFloat(engine::Material::kGrayAmount, grayScaleAmount);
    return &*curMaterial;
}

}  // namespace game
