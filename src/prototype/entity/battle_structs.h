/*
 * Defines the plain data of a battle: the kinds of entity, hit and element, and the records that
 * describe a hit, a death or a buff. The entity pointers start null and own nothing.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace game {

class EntityBase;

// The numbers matter: EntityBase::Init casts a character row's TypeID straight to this type, so 11
// becomes Soldier. Renumbering a value changes what existing rows mean.
enum class EntityType {
    Invalid = 0,
    Hero = 1,
    Soldier = 11,
    Elite = 12,
    Boss = 21,
    Baby = 31,
    PartBody = 32,
    Tower = 33,
    Ornament = 51,
};

enum class HitType { Normal, Crit, HeadShot, Add, Rebound, Block, Miss, HPMaxChange };
enum class HitSourceType { eBullet, eTrap, eBody, eBuff, eSkill, eRecover };
enum class EElementType { eNone, eThunder, eFire, eIce, ePoison, eThunderFire };

/// What an entity's controllers are told of a battle.
struct BattleStruct {
    struct HittedAllStruct {
        EntityBase* entity = nullptr;
    };
    struct DeadStruct {
        EntityBase* entity = nullptr;
    };
    struct BuffStruct {
        EntityBase* entity = nullptr;
        int buffId = 0;
        std::vector<float> args;
    };
};

/// The bullet's part of a hit.
struct HitBulletStruct {};

struct HitStruct {
    EntityBase* source = nullptr;
    std::int64_t before_hit = 0;  ///< Harm before reductions.
    std::int64_t real_hit = 0;    ///< Harm applied.
    HitType type = HitType::Normal;
    HitBulletStruct bulletdata;
    HitSourceType sourcetype = HitSourceType::eBullet;
    EElementType element = EElementType::eNone;
    int soundid = 0;
    int buffid = 0;
};

}  // namespace game
