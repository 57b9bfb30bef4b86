#pragma once

#include "engine/widgets/controls.h"
#include "engine/widgets/text.h"

namespace game {

struct Skill_SkillData;

/// One cell of a skill reel. Its node is a button, named after the row it starts in: "0" at the
/// top, "1" or "2". It spins on real time, since the game is paused meanwhile.
class ChooseSkillItem final : public engine::Component {
public:
    /// Optional: a copy of the picture one reel further down, which fills the gap that the cell
    /// leaves when it wraps round to the top.
    engine::Ref<engine::Image> echo;
    int skillid = 0;
    int endindex = 0;  ///< The row in which it comes to rest. Only the middle one can be chosen.

    void Describe(engine::Fields& field) override;

    /// Shows a skill and starts the spin. The label gets the skill's name if this cell stops in
    /// the middle.
    void Init(int skillid, engine::Text* skillNameText);
    /// Starts a spin of `count` rows, during which `randomname` is called every third frame.
    void AddAction(int column, int count, engine::Action randomname);
    void RandomName() {}
    /// Goes back to its starting row.
    void Modify();
    /// Wraps round from below the bottom row.
    void ModifyPositionY();
    /// Gives the hero the skill, and begins the next level.
    void OnClick();

private:
    enum class Motion { Resting, Spinning, Stopping, Dipping, Returning };

    void Created() override;
    void Frame() override;

    void Spin(float step);
    void Stop();
    void Bounce(float step);
    float y() const { return skillItemButton->anchoredPosition().y; }
    void SetY(float y);

    int index = 0;
    Motion motion = Motion::Resting;
    float allspeed = 0;  ///< Pixels gone since the last whole row.
    int mCount = 0;      ///< Rows still to go.
    engine::Action mRandomName;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Button> skillItemButton;
    const Skill_SkillData* _skillCfgData = nullptr;
};

}  // namespace game
