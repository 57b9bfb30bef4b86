/*
 * Turns the finger's place relative to a stick's base into a `JoyData` and passes it to the
 * listeners of that stick's class. A press moves the base under the finger, a drag measures the
 * offset from there, and a release returns the parts to rest. Within a drag the order matters: the
 * sector is chosen first, since it decides whether the stick counts as deflected, and that in turn
 * decides the knob, the light and the reading. `m_Data` outlives a release, so its last values
 * stay until the next drag overwrites them.
 */
#include "ui/input/joy_stick.h"

#include "engine/core.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "foundation/app/game_app.h"
#include "foundation/helpers/angle_utils.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr int kSectors = 8;

// `top` gives 0. `center` has no index: the subtraction would wrap to the largest `size_t` and
// make `at` throw, so callers rule it out first.
std::size_t IndexOf(JoyStick_DirType sector) { return static_cast<std::size_t>(sector) - 1; }

}  // namespace

void JoyStickBase::Describe(engine::Fields& field) {
    field("MinSize", MinSize);
    field("MaxSize", MaxSize);
    field("m_minRadius", m_minRadius);
    field("pointDistance", pointDistance);
    field("dirType", dirType);
    field("holdObjects", holdObjects);
    field("subObjects", subObjects);
}

// The sizes are copied once here, so a later change of `MinSize` or `MaxSize` does not reach a
// drag.
void JoyStickBase::Created() {
    _mixR = MinSize;
    _maxR = MaxSize;
    point = node().Find("touch");
    light = node().Find("Light");
    touch_On = node().Find("touch/touch_On");
    m_Data.name = JoyData::kMoveJoy;
}

Vec3 JoyStickBase::Finger() {
    const Vec3 finger =
        GameApp::instance()->uiCamera->ScreenToWorld({engine::Pointer().position, 0});
    return {finger.x, finger.y, 0};
}

void JoyStickBase::OnPointerDown(const engine::PointerEvent& /*event*/) {
    ShowPress();
    node().SetPosition(Finger());
    listeners().touchStart(m_Data);
    touch_On->SetActive(true);
}

void JoyStickBase::OnDrag(const engine::PointerEvent& /*event*/) {
    if (!std::exchange(touchdown, true)) listeners().touchStart(m_Data);

    const bool steering = design.kind == Kind::Steering;
    const Vec2 offset = Vec2(Finger() - node().position()) / kUnit;
    const Vec2 direction = engine::Normalized(offset);
    const float distance = std::min(engine::Length(offset), _maxR);
    // The base moves by the part of the offset beyond the rim. With `_maxR` 3 and the finger 500
    // pixels to the right, the offset is 5 and the base follows by 200 pixels, which leaves the
    // finger exactly on the rim.
    if (steering) node().Move({(offset - direction * distance) * kUnit, 0});
    if (design.kind != Kind::Free) GetDir(direction, distance);

    // Needs the `dirType` that `GetDir` has just set: a steering stick inside `m_minRadius` is at
    // `center` and so not deflected, even when the finger is beyond `_mixR`.
    const bool deflected = distance > _mixR && !(steering && dirType == JoyStick_DirType::center);
    const float knobDistance = !steering ? distance : deflected ? pointDistance : 0;
    point->SetPosition(node().position() + Vec3(direction * knobDistance * kUnit, 0));
    // A steering stick's light goes off again in the dead zone. With the other kinds it stays on
    // until the release once it has come on.
    if (deflected || steering) light->SetActive(deflected);

    const Vec2 reported = Reported(direction, deflected);
    m_Data.direction = {reported.x, 0, reported.y};
    if (design.reportsLength) m_Data.length = distance;
    light->SetLocalEuler({0, 0, -engine::ToEuler(engine::Facing(m_Data.direction)).y});
    ShowDrag(deflected);
    listeners().touching(m_Data);
}

// Also run when the component is disabled, so `touchEnd` can come without a press before it.
// Listeners still see the last reading and the last `dirType`, which is reset after them.
void JoyStickBase::OnPointerUp(const engine::PointerEvent& /*event*/) {
    ShowRelease();
    touchdown = false;
    point->SetLocalPosition({});
    listeners().touchEnd(m_Data);
    light->SetActive(false);
    touch_On->SetActive(false);
    node().SetLocalPosition(RestPosition());
    dirType = JoyStick_DirType::center;
    LightSector(dirType);
}

// Rounds the angle to a multiple of 45 degrees and counts that many sectors on from `right`. 90
// gives ceil(1.5) = 2 and index 4, `bottom`; -135 gives ceil(-3.5) = -3 and index -1, which wraps
// to 7, `topLeft`.
JoyStick_DirType JoyStickBase::SectorOf(float angle) {
    // Negated as a whole so that NaN, which fails both comparisons, is caught too and never gets
    // to the integer cast.
    if (!(angle > -180 && angle <= 180)) return JoyStick_DirType::topLeft;
    // A border belongs to the sector before it.
    const int pastRight = static_cast<int>(std::ceil(angle / (360.0 / kSectors) - 0.5));
    const int index = static_cast<int>(IndexOf(JoyStick_DirType::right)) + pastRight;
    return static_cast<JoyStick_DirType>((index + kSectors) % kSectors + 1);
}

// Inside `m_minRadius` a sectored stick keeps the sector it had, while a steering one falls back
// to `center`.
void JoyStickBase::GetDir(Vec2 direction, float distance) {
    if (distance >= m_minRadius) {
        dirType = SectorOf(AngleUtils::VectorAngle(engine::kRight, {direction, 0}));
    } else if (design.kind == Kind::Steering) {
        dirType = JoyStick_DirType::center;
    }
    if (design.kind == Kind::Sectored) LightSector(dirType);
}

// `center` matches no mark and so turns them all off. Other sectors need an entry in
// `holdObjects`, or `at` throws.
void JoyStickBase::LightSector(JoyStick_DirType sector) {
    const engine::Node* lit =
        sector == JoyStick_DirType::center ? nullptr : holdObjects.at(IndexOf(sector)).get();
    for (const auto& mark : holdObjects) mark->SetActive(mark.get() == lit);
}

Vec2 JoyStickBase::Reported(Vec2 direction, bool deflected) const {
    // A steering stick reports the way from its base to its knob, which is parked on the base
    // until the finger is beyond the inner radius, whatever the sector.
    if (design.kind != Kind::Sectored) return deflected ? direction : Vec2();
    if (dirType == JoyStick_DirType::center) return {};
    const std::size_t index = IndexOf(dirType);
    return engine::Normalized(
        Vec2(subObjects.at(index)->position() - holdObjects.at(index)->position()));
}

void JoyStick_Dir_Move_Remote::Describe(engine::Fields& field) {
    JoyStickBase::Describe(field);
    field("JoyStickObject", JoyStickObject);
    field("JoyCenter", JoyCenter);
    field("JoyLight", JoyLight);
    field("JoyLightRotate", JoyLightRotate);
}

void JoyStick_Dir_Move_Remote::ShowPress() {
    JoyStickObject->SetPosition(Finger());
    JoyLight->SetActive(true);
}

// Relies on `OnDrag` having turned `light` and filled `m_Data` already. An undeflected stick
// reports a zero direction, which puts the knob in the middle whatever the length.
void JoyStick_Dir_Move_Remote::ShowDrag(bool deflected) {
    if (deflected) JoyLightRotate->SetActive(true);
    JoyLightRotate->SetLocalRotation(light->localRotation());
    JoyCenter->SetLocalPosition(Vec3(m_Data.direction.x, m_Data.direction.z, 0) * m_Data.length *
                                kUnit);
}

void JoyStick_Dir_Move_Remote::ShowRelease() {
    // The picture is no child of the base, so it may have been destroyed first.
    if (!JoyStickObject) return;
    JoyLight->SetActive(false);
    JoyLightRotate->SetActive(false);
    JoyCenter->SetLocalPosition({});
    JoyStickObject->SetLocalPosition(RestPosition());
}

}  // namespace game
