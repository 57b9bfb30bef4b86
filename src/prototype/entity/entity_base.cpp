/*
 * Sets up entities and builds them from map cells. CreateEntity instantiates a template, places
 * it, copies the flags and calls Init. Init fills in the character row, settles type and name,
 * makes the data object and the controllers, then builds the model and runs the closing hooks.
 * Later steps read what earlier ones made, so their order matters. The row is the same for every
 * id; the id itself is kept in ClassID and handed to the entity data.
 */
#include "prototype/entity/entity_base.h"

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/support/names.h"
#include "engine/support/random.h"
#include "prototype/entity/entity_controls.h"

namespace game {
namespace {

/// The test character that set-up fills in.
Character_Char TestCharacter() {
    return {
        .CharID = 3004,
        .TypeID = static_cast<int>(EntityType::Soldier),
        .ModelID = "3004_01",
        .BodyScale = 0.56f,
        .TextureID = "3004_01",
        .WeaponID = 1002,
        .Attackrangetype = 2,
        .Speed = 0,
        .HP = 600,
        .RotateSpeed = 1200,
        .BodyAttack = 200,
        .ActionSpeed = {1, 1, 2, 1, 1, 1.5f, 1, 1, 1, 1},
        .HittedEffectID = 2100001,
    };
}

std::string_view TypeText(EntityType type) {
    switch (type) {
        case EntityType::Invalid: return "Invalid";
        case EntityType::Hero: return "Hero";
        case EntityType::Soldier: return "Soldier";
        case EntityType::Elite: return "Elite";
        case EntityType::Boss: return "Boss";
        case EntityType::Baby: return "Baby";
        case EntityType::PartBody: return "PartBody";
        case EntityType::Tower: return "Tower";
        case EntityType::Ornament: return "Ornament";
    }
    // Reached by a number outside the enumeration, which a cast from TypeID can produce; the
    // type's part of the name is then empty.
    return {};
}

void PlaceUnder(engine::Node& made, engine::Node* parent) {
    // The parent comes first, because the local values that follow are relative to it.
    made.SetParent(parent);
    made.SetLocalPosition({});
    made.SetLocalRotation({});
    made.SetLocalScale(engine::Vec3(1));
}

}  // namespace

EntityBase::EntityBase() = default;
EntityBase::~EntityBase() = default;

void EntityBase::Describe(engine::Fields& field) { field("m_Type", m_Type); }

void EntityBase::Init(int id) {
    ClassID = id;
    m_Data = TestCharacter();
    UpdateName();
    // A character without speed must not be pushed about, so its body, if it has one, is frozen.
    // The test row has speed 0 and takes this path.
    if (m_Data.Speed == 0) {
        if (engine::RigidBody* body = rigid()) body->frozen = true;
    }
    // A type preset by the template wins over the row. Otherwise TypeID 11 gives Soldier, and the
    // name is built again because it contains the type.
    if (m_Type == EntityType::Invalid) {
        m_Type = static_cast<EntityType>(m_Data.TypeID);
        UpdateName();
    }
    OnInitBefore();
    m_HitEdit = node().Get<HitEdit>();
    // Made before InitCharacter and OnInitAfter, which both use it without a null test.
    m_EntityData = std::make_unique<EntityData>();
    m_AniCtrl = std::make_unique<AnimatorBase>();
    mHitCtrl = std::make_unique<EntityHitCtrl>();
    mHitCtrl->Init(*this);
    AddController<EntityLifeCtrl>();
    AddController<BuffCtrl>();
    mAction.Init(false);
    // The node stays where it is; this brings _position into line with it.
    SetPosition(node().position());
    InitCharacter();
    CreateModel();
    OnInit();
    OnInitAfter();
}

void EntityBase::InitCharacter() { m_EntityData->Init(this, ClassID); }

void EntityBase::SetEntityType(EntityType type) {
    m_Type = type;
    UpdateName();
}

void EntityBase::UpdateName() {
    constexpr int kFirstSuffix = 1000;
    constexpr int kSuffixEnd = 9999;
    // A row without a character number falls back on the node's own name.
    const std::string character = m_Data.CharID != 0 ? std::to_string(m_Data.CharID) : _name();
    node().name = fmt::format("Entity_{}_{}_{}", TypeText(m_Type), character,
                              engine::Local<engine::Random>().Range(kFirstSuffix, kSuffixEnd));
}

const std::string& EntityBase::_name() {
    // Kept from the first call, because UpdateName overwrites the node's name. Reading it afresh
    // would nest the old name inside the new one at each update.
    if (_namep.empty()) _namep = node().name;
    return _namep;
}

engine::RigidBody* EntityBase::rigid() {
    // A body that was not found is looked up again at the next call.
    if (!_rigid) _rigid = node().Get<engine::RigidBody>();
    return _rigid.get();
}

void EntityBase::SetPosition(engine::Vec3 pos) {
    node().SetPosition(pos);
    _position = pos;
}

void EntityBase::CreateModel() {
    engine::Node* model = engine::Instantiate(engine::LoadTemplate(GetBodyString(m_Data.ModelID)));
    // Without a model, child and m_Body are left as they were, but OnCreateModel still runs.
    if (model) {
        PlaceUnder(*model, &node());
        child = model;
        m_Body = model->Get<BodyMask>();
    }
    // The animation controller was made apart from any node, so there is nothing to set up here.
    OnCreateModel();
}

void EntityBase::OnInitAfter() {
    if (m_MoveCtrl) m_MoveCtrl->Start();
    if (m_AttackCtrl) m_AttackCtrl->Start();
    if (m_HitEdit) m_HitEdit->Init(*this);
    m_EntityData->InitAfter();
    StartInit();
}

MapGoods::MapGoods(int id)
    : id(id), type(id >= 3000 && id <= 5000 ? MapGoodType::Soldier : MapGoodType::Empty) {}

void MapCreator::Describe(engine::Fields& field) {
    field("monster", monster);
    field("mapId", mapId);
}

void MapCreator::CreateAllGoods() {
    // Nothing is placed from the map's goods.
    [[maybe_unused]] const std::vector<MapGoods> goods = GetGoodsByMapID(mapId);
}

std::vector<MapGoods> MapCreator::GetGoodsByMapID(int /*mapId*/) const {
    constexpr int kFirstSoldier = 3000;
    constexpr int kCount = 20;
    std::vector<MapGoods> goods;
    // Gives ids 3000 to 3019, which MapGoods all classes as soldiers.
    for (int id = kFirstSoldier; id < kFirstSoldier + kCount; ++id) goods.emplace_back(id);
    return goods;
}

void MapCreator::CreateOneGoods(const MapGoods& good, int x, int y) {
    if (good.type != MapGoods::MapGoodType::Soldier && good.type != MapGoods::MapGoodType::Boss) {
        return;
    }
    const engine::Vec3 world = GetWorldPosition(x, y);
    // The record's y takes the world's z, which CreateEntity puts back in third place.
    CreateEntity({.entityid = good.id, .v = {x, y}, .x = world.x, .y = world.z});
}

engine::Vec3 MapCreator::GetWorldPositionUnscale(int x, int y) const {
    // Rows run towards negative z: with a zero offset, cell (2, 3) lies at (2, 0, -3).
    return {CombineOffset.x + static_cast<float>(x), 0, CombineOffset.y - static_cast<float>(y)};
}

engine::Vec3 MapCreator::GetWorldPosition(int x, int y) const {
    constexpr float kCellDepth = 1.23f;
    engine::Vec3 point = GetWorldPositionUnscale(x, y);
    // The offset is stretched along with the row: with CombineOffset.y at 10, row 3 gives (10 - 3)
    // * 1.23 = 8.61.
    point.z *= kCellDepth;
    return point;
}

EntityBase* MapCreator::CreateEntity(const CreateData& data) {
    engine::Node* made = engine::Instantiate(engine::LoadTemplate(CreateData::path));
    if (!made) return nullptr;
    made->SetParent(monster.get());
    made->SetPosition({data.x, 0, data.y});
    made->SetLocalScale(engine::Vec3(1));
    made->SetLocalRotation({});
    auto* entity = made->Get<EntityBase>();
    if (!entity) return nullptr;
    // The flags are set before Init, so that its hooks can already read them.
    entity->SetElite(data.m_bElite);
    entity->bCall = data.bCall;
    entity->bDivide = data.bDivide;
    entity->Init(data.entityid);
    return entity;
}

}  // namespace game
