#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "combat/dispose.h"
#include "engine/core.h"

namespace game {

class RoleAttributes;
struct RangeInfo;

/// A pooled shot. Whoever fires it fills in its fields and calls `Action`; it then flies straight
/// until it leaves the play area. It deals with walls and trees itself, and leaves hits on the hero
/// and on monsters to them.
class BaseBullet : public engine::Component, public IDispose {
public:
    float speed = 25;
    engine::Vec3 srcPosition;
    engine::Vec3 direction;  ///< Of any length.
    float range = 30;        ///< How far an arc carries. It does not end a straight flight.
    std::shared_ptr<game::RangeInfo> RangeInfo;  ///< The marker that an arc leaves where it lands.
    int harm = 0;
    bool IsCret = false;  ///< `harm` has been doubled.
    bool IsPierce = false;
    std::string audioName;
    float power = 0;          ///< Knock-back.
    std::string BulletCfgID;  ///< The id of the weapon that fired it.

    /// A template may give the sound, for shooters that set none.
    void Describe(engine::Fields& field) override { field("audioName", audioName); }

    /// Sets `harm` and `IsCret` from the shooter's attack and its roll for a critical hit. Bullets
    /// of the same millisecond share a roll.
    void RollHarm(const RoleAttributes& shooter);
    bool IsFlying() const { return _isAction; }

    virtual void Init() { _isAction = false; }
    /// Starts the flight.
    virtual void Action();
    /// Ends the flight, if there is one, and goes back to the pool.
    virtual void Terminus();
    void Dispose() override { Terminus(); }
    /// Sparks, then `HitDispose`.
    void DieDispose();
    /// Creeps on for a few frames, so that its trail catches up, and ends.
    void HitDispose();
    /// `HitDispose` for a shot that has hurt a monster: it hurts no other on its way out.
    void Spend();
    bool IsSpent() const { return spent; }
    /// Bounces off the front of `monster`.
    virtual void Rebound(engine::Vec3 colliderDir, const engine::Node& monster);
    /// Switches off the particle children below `parent`.
    static void CloseParticle(const engine::Node& parent);

protected:
    /// One frame of the flight.
    virtual void Fly(float seconds);

    float _flyTime = 0;  ///< Seconds that `range` takes at `speed`.

private:
    void Frame() final;
    void TriggerEntered(engine::Node& other) final;
    void HitWall(engine::Node& wall);

    bool _isAction = false;
    bool _isCloseParticle = false;
    bool leftPlayArea = false;
    bool spent = false;
    std::optional<std::int64_t> lastFrame;  ///< Set once this flight has begun to end.
};

class BulletLine final : public BaseBullet {};

/// A lobbed shot, which comes down `range` away whatever the play area.
class BulletParabola final : public BaseBullet {
public:
    static constexpr float g = 9.8f;

    void Action() override;

private:
    void Fly(float seconds) override;
    void Pitch();
    void Land();

    float angle = 0;  ///< Degrees above the horizon at launch.
    float angleSpeed = 0;
    float verticalSpeed = 0;
    float time = 0;
    engine::Vec3 _destPos;
};

}  // namespace game
