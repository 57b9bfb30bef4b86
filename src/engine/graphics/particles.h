#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/renderer.h"
#include "engine/support/random.h"

namespace engine {

/// A number drawn anew for each particle. In content: one number, or [least, most].
struct Spread {
    float least = 0, most = 0;
};

template <>
struct Codec<Spread> {
    static void Read(Spread& spread, const Data& data, Node* holder);
};

/// Emits and moves small sprites or meshes. It has chance of its own, so it never changes a run.
/// Lengths are in the node's units, and times in seconds.
class Particles final : public Renderer {
public:
    /// Where particles start, and which way they fly.
    enum class Shape {
        Sphere,  ///< Within `radius`, outward.
        Dome,    ///< The upper half of that.
        Cone,    ///< Within `radius` of the y axis, up to `angle` off +y.
        Jet,     ///< The same about +z.
        Ring,    ///< Evenly around a flat circle of `radius`, outward and raised by `angle`.
        Box,     ///< Within `box`, up to `angle` off +y.
    };

    struct Particle {
        Vec3 position;  ///< In the world's space or the node's, as `worldSpace` says.
        Vec3 velocity;
        Vec3 axis;  ///< About which a mesh tumbles.
        Color color;
        float size, roll, spin, age, lifetime;
    };

    bool playOnEnable = true;
    bool loop = false;
    bool realTime = false;   ///< Goes on while the game is paused.
    bool worldSpace = true;  ///< Otherwise the particles move with the node.
    float delay = 0;
    float duration = 1;     ///< Of the emission, or of one round of a loop.
    int burst = 0;          ///< Particles at the start of each round.
    float rate = 0;         ///< Particles a second.
    float perDistance = 0;  ///< Particles for each world unit that the node moves.

    Shape shape = Shape::Sphere;
    float radius = 0;
    float angle = 0;
    Vec3 box{1};

    Spread lifetime{1, 1};
    Spread speed;
    float startSize = 1;   ///< A sprite's width, or a mesh's scale.
    float sizeJitter = 0;  ///< The share by which a particle may be smaller.
    Spread roll;           ///< Degrees.
    Spread spin;           ///< Degrees a second.
    Color startColor;
    std::vector<Color> palette;  ///< Each particle takes one of these, times `startColor`.

    float gravity = 0;  ///< Downward; below 0 they rise.
    float drag = 0;     ///< How quickly they slow: by a factor of e in 1 / `drag` seconds.
    float swirl = 0;    ///< Degrees a second about the node's y axis.
    // Factors on a particle's size and colour, evenly spaced over its life.
    std::vector<float> sizes;
    std::vector<Color> colors;

    /// World-space particles bounce off the ground at y 0, or off the xz plane of
    /// `collisionPlane`, keeping this share of their speed. At 0 they pass through.
    float bounce = 0;
    Ref<Node> collisionPlane;

    SpritePtr sprite;
    Alignment align = Alignment::Camera;
    float stretch = 1;                 ///< Multiplies a sprite's height.
    std::shared_ptr<const Mesh> mesh;  ///< `parts` in content: lit, and drawn in place of a sprite.

    Particles() : Renderer(Shader::Lit) {}
    void Describe(Fields& field) override;

    /// Starts the emission from its beginning.
    void Play();
    /// Ends the emission; the particles live out their lives.
    void Stop() { emitting_ = false; }
    void Clear() { particles_.clear(); }
    bool playing() const { return emitting_ || !particles_.empty(); }

    const std::vector<Particle>& particles() const { return particles_; }
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Animate() override;

    void Emit(float seconds);
    /// `turn` is the particle's place around a ring, 0 to 1.
    void Spawn(Vec3 origin, float turn);
    Ray Launch(float turn);
    void Move(float seconds);
    float Draw(Spread spread) { return random_.Range(spread.least, spread.most); }

    std::vector<Particle> particles_;
    Random random_;
    std::optional<Vec3> lastOrigin_;
    float time_ = 0;  ///< Into this round; below 0 during the delay.
    float owed_ = 0;  ///< The fraction of a particle that is left over from earlier frames.
    bool burstDue_ = false;
    bool emitting_ = false;
};

/// Plays every emitter on the active nodes of a tree.
void PlayParticles(const Node& root);

}  // namespace engine
