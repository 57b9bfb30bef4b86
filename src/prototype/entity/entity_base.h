#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core.h"
#include "prototype/entity/action_basic.h"
#include "prototype/entity/battle_structs.h"
#include "prototype/entity/entity_data.h"
#include "prototype/entity/entity_hit.h"

namespace engine {
class RigidBody;
}

namespace game {

class AnimatorBase;
class AttackControl;
class BodyMask;
class MoveControl;

/// A character's row. The earlier framework has no table of them, so set-up fills in one test
/// character.
struct Character_Char {
    int CharID = 0;
    int TypeID = 0;
    std::string ModelID;
    float BodyScale = 0;
    std::string TextureID;
    int WeaponID = 0;
    int Attackrangetype = 0;
    int Speed = 0;
    int HP = 0;
    int RotateSpeed = 0;
    int BodyAttack = 0;
    int Divide = 0;
    std::vector<int> Skills;
    float BackRatio = 0;
    std::vector<float> ActionSpeed;
    int HittedEffectID = 0;
    int DeadSoundID = 0;
    int Cache = 0;
};

/// An entity of the earlier framework: a character row, its numbers, its controllers, its
/// colliders, its model and its queue of actions.
class EntityBase : public engine::Component {
public:
    Character_Char m_Data;
    std::unique_ptr<EntityData> m_EntityData;
    EntityType m_Type = EntityType::Invalid;  ///< A template may preset it.
    /// Made apart from any node, so the model's set-up leaves it alone.
    std::unique_ptr<AnimatorBase> m_AniCtrl;
    engine::Ref<HitEdit> m_HitEdit;
    bool bCall = false;
    bool bDivide = false;
    bool m_bElite = false;
    std::unique_ptr<EntityHitCtrl> mHitCtrl;
    int ClassID = 0;
    engine::Vec3 _position;           ///< As last set through `SetPosition`.
    engine::Ref<engine::Node> child;  ///< The model.
    engine::Ref<BodyMask> m_Body;
    // Nothing makes these two.
    std::unique_ptr<MoveControl> m_MoveCtrl;
    std::unique_ptr<AttackControl> m_AttackCtrl;
    std::vector<std::unique_ptr<EntityCtrlBase>> ctrlsList;
    ActionBasic mAction;

    EntityBase();
    ~EntityBase() override;

    void Describe(engine::Fields& field) override;

    void Init(int id);
    void SetElite(bool value) { m_bElite = value; }
    void SetEntityType(EntityType type);
    /// "Entity_", the type, the character and four random digits.
    void UpdateName();
    /// The node's name when it was first asked.
    const std::string& _name();
    engine::RigidBody* rigid();
    void SetPosition(engine::Vec3 pos);
    void CreateModel();
    void OnInitAfter();
    static std::string GetBodyString(const std::string& value) { return "Game/Models/" + value; }
    void AddInitSkills() {}
    void CreateHP() {}

    template <class T>
    void AddController() {
        auto ctrl = std::make_unique<T>();
        ctrl->OnStart(ctrl->mActionsList);
        ctrl->SetEntity(this);
        ctrlsList.push_back(std::move(ctrl));
    }

protected:
    virtual void StartInit() {}
    virtual void OnInit() {}
    virtual void InitCharacter();
    virtual void OnCreateModel() {}
    virtual void OnInitBefore() {}

private:
    engine::Ref<engine::RigidBody> _rigid;
    std::string _namep;
};

/// An entry of an earlier map: ids 3000 to 5000 are soldiers.
class MapGoods {
public:
    enum class MapGoodType { Empty, Goods, Soldier, Boss, Event, Tower };

    explicit MapGoods(int id);

    const int id;
    const MapGoodType type;
};

/// Builds the entities of an earlier map under `monster`.
class MapCreator final : public engine::Component {
public:
    struct CreateData {
        static constexpr char path[] = "Game/Solider/SoliderNode3001";

        EntityBase* parent = nullptr;
        int entityid = 0;
        glm::ivec2 v;  ///< The cell.
        float x = 0;   ///< World x.
        float y = 0;   ///< World z.
        bool m_bElite = false;
        bool bDivide = false;
        bool bCall = false;
    };

    engine::Ref<engine::Node> monster;
    int mapId = 1;
    engine::Vec2 CombineOffset;

    void Describe(engine::Fields& field) override;

    void CreateAllGoods();
    /// Twenty soldiers, whatever the map.
    std::vector<MapGoods> GetGoodsByMapID(int mapId) const;
    /// Places soldiers and bosses; other goods are left out.
    void CreateOneGoods(const MapGoods& good, int x, int y);
    engine::Vec3 GetWorldPositionUnscale(int x, int y) const;
    engine::Vec3 GetWorldPositionUnscale(glm::ivec2 v) const {
        return GetWorldPositionUnscale(v.x, v.y);
    }
    /// Cells are deeper than they are wide.
    engine::Vec3 GetWorldPosition(int x, int y) const;
    engine::Vec3 GetWorldPosition(glm::ivec2 v) const { return GetWorldPosition(v.x, v.y); }
    /// None when the template has no entity.
    EntityBase* CreateEntity(const CreateData& data);

private:
    void Started() override { CreateAllGoods(); }
};

}  // namespace game
