#pragma once

#include <string>

#include "engine/core.h"

namespace game {

enum class EnemyType { Enemy, Boss, Jiubao };

/// A marker in a level section, which releases monsters once the spawn line reaches it. It is a
/// candidate for as long as it is enabled.
class EnemySpawn final : public engine::Component {
public:
    std::string roleInfo;  ///< "role,position,pattern,delay"; see `ParseSpawnRecord`.
    EnemyType enemyTpye = EnemyType::Enemy;
    engine::Ref<engine::Node> endPoint;  ///< Where its monsters walk to.
    bool isDropJiaTeLin = false;         ///< A bullet that kills one of them earns the gatling.

    void Describe(engine::Fields& field) override;
    const std::string& RoleInfo() const { return roleInfo; }

private:
    void Enabled() override;
    void Disabled() override;
};

// Components that a template may carry, but that do nothing.

class Enemy final : public engine::Component {};

class EnemyAI final : public engine::Component {
public:
    static constexpr int STATE_STAND = 0;
    static constexpr int STATE_WALK = 1;
    static constexpr int STATE_RUN = 2;
    static constexpr int AI_THINK_TIME = 2;
    static constexpr int AT_ATTACT_DISTANCE = 10;
};

class EnemyBase : public engine::Component {};

}  // namespace game
