#pragma once

#include <string>
#include <vector>

#include "engine/core.h"

namespace engine {
class Animator;
}

namespace game {

class TweenPosition;
class TweenRotation;

/// One step of a `BossAnimation`. Times are seconds, and delays count from the step's start.
struct BossBehavior {
    float duration = 0;  ///< Until the next step.
    std::string animName;
    float rotateDelay = 0;
    float rotateDuration = 1;
    float translateDelay = 0;
    float translateDuration = 1;
    float effectDealy = 0;

    void Describe(engine::Fields& field);
};

/// A figure, not a monster, that puts on a show when a run starts. Step i takes it to its sibling
/// "Point i" and switches on its sibling "Effect i".
class BossAnimation final : public engine::Component {
public:
    std::vector<BossBehavior> bossBehavior;

    void Describe(engine::Fields& field) override { field("bossBehavior", bossBehavior); }

    void GameInitFunction() { node().SetActive(false); }
    void GameStartFunction();
    engine::Routine YieldAnim();

private:
    void Created() override;
    engine::Node* Sibling(const char* prefix, std::size_t index) const;
    void HeadFor(const engine::Node& target, const BossBehavior& step) const;

    engine::Ref<TweenPosition> tweenPos;
    engine::Ref<TweenRotation> tweenRotate;
    engine::Ref<engine::Animator> anim;
};

}  // namespace game
