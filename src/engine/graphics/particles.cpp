/*
 * Simulates an emitter's particles one frame at a time. Play resets the emission state, which Emit
 * then uses up: the clock, the due burst, the fraction owed and the last origin. Animate moves the
 * living particles before it emits, so a new one keeps its starting state until the next frame.
 * Spawn gets a place and direction in node space from Launch and turns them into world space if
 * asked. Size and colour over life are not stored, but worked out from age by SizeOf and ColorOf.
 */
#include "engine/graphics/particles.h"

#include <algorithm>

#include "engine/core.h"
#include "engine/graphics/mesh.h"

namespace engine {
namespace {

constexpr std::size_t kMostParticles = 400;
/// A node that moves farther in one frame was put somewhere else, and leaves no trail.
constexpr float kLongestStride = 4;

/// Gives each emitter of a world a seed of its own.
struct EmitterSeeds {
    Random random;
};

// Needs at least one key, which the callers check, since size() - 1 would wrap on an empty list.
// With three keys and t 0.75, place is 1.5, so the result is halfway between keys 1 and 2. At t 1
// both indices are the last key.
template <class T>
T SampleEvenly(const std::vector<T>& keys, float t) {
    const float place = Clamp01(t) * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    const std::size_t after = std::min(before + 1, keys.size() - 1);
    return Lerp(keys[before], keys[after], place - static_cast<float>(before));
}

/// The direction `tilt` degrees off +y, at `turn` (0 to 1) of the way around it.
Vec3 OffUp(float tilt, float turn) { return FromEuler({tilt, turn * 360, 0}) * kUp; }

// The normal must have length 1, so that a negative height is the depth below the plane. A
// particle already on its way out is left alone, or the reflection would send it back in. The
// whole velocity is scaled: with bounce 0.5 off level ground, (2, -4, 0) becomes (1, 2, 0).
void BounceOff(Particles::Particle& particle, Vec3 point, Vec3 normal, float bounce) {
    const float height = glm::dot(particle.position - point, normal);
    if (height >= 0 || glm::dot(particle.velocity, normal) >= 0) return;
    particle.position -= normal * height;
    particle.velocity = glm::reflect(particle.velocity, normal) * bounce;
    particle.spin *= bounce;
}

}  // namespace

void Codec<Spread>::Read(Spread& spread, const Data& data, Node*) {
    const Vec2 ends = engine::Read<Vec2>(data);
    spread = {ends.x, ends.y};
}

void Particles::Describe(Fields& field) {
    Renderer::Describe(field);
    field("playOnEnable", playOnEnable);
    field("loop", loop);
    field("realTime", realTime);
    field("worldSpace", worldSpace);
    field("delay", delay);
    field("duration", duration);
    field("burst", burst);
    field("rate", rate);
    field("perDistance", perDistance);
    field("shape", shape);
    field("radius", radius);
    field("angle", angle);
    field("box", box);
    field("lifetime", lifetime);
    field("speed", speed);
    field("startSize", startSize);
    field("sizeJitter", sizeJitter);
    field("roll", roll);
    field("spin", spin);
    field("startColor", startColor);
    field("palette", palette);
    field("gravity", gravity);
    field("drag", drag);
    field("swirl", swirl);
    field("sizes", sizes);
    field("colors", colors);
    field("bounce", bounce);
    field("collisionPlane", collisionPlane);
    field("sprite", sprite);
    field("align", align);
    field("stretch", stretch);
    field("parts", mesh);
    field.Method("Play", {this, &Particles::Play});
    field.Method("Stop", {this, &Particles::Stop});
}

// Particles from an earlier run stay alive. The clock starts at minus the delay, and Emit waits
// until it reaches 0. Forgetting the last origin prevents a trail from where the node was before.
void Particles::Play() {
    emitting_ = burstDue_ = true;
    time_ = -delay;
    owed_ = 0;
    lastOrigin_.reset();
}

// Spawn's lower limit on lifetime keeps a lifetime of 0 in content from dividing by zero here.
float Particles::SizeOf(const Particle& particle) const {
    if (sizes.empty()) return particle.size;
    return particle.size * SampleEvenly(sizes, particle.age / particle.lifetime);
}

Color Particles::ColorOf(const Particle& particle) const {
    if (colors.empty()) return particle.color;
    return particle.color * SampleEvenly(colors, particle.age / particle.lifetime);
}

void Particles::Created() { random_.Seed(Local<EmitterSeeds>().random.Bits()); }

// Nothing is emitted before the next frame step, because a pooled effect is placed and tuned
// after it is switched on.
void Particles::Enabled() {
    if (playOnEnable) Play();
}

void Particles::Disabled() {
    Stop();
    Clear();
}

void Particles::Animate() {
    const float seconds = realTime ? Time().realDelta : Time().delta;
    if (seconds <= 0) return;
    if (!particles_.empty()) Move(seconds);
    if (emitting_) Emit(seconds);
}

void Particles::Emit(float seconds) {
    const Vec3 origin = node().position();
    // After a jump, or on the first frame, `from` equals `origin`, so the distance adds nothing
    // and no particles are strewn along the gap.
    const bool steady = lastOrigin_ && Distance(*lastOrigin_, origin) < kLongestStride;
    const Vec3 from = steady ? *lastOrigin_ : origin;
    // Stored even during the delay, so the way covered while waiting is not charged to the first
    // frame of emission.
    lastOrigin_ = origin;

    time_ += seconds;
    if (time_ < 0) return;

    // The exchange clears the flag, so a round bursts once. A burst of 4 gets the turns 0, 0.25,
    // 0.5 and 0.75, which spaces a ring evenly.
    if (std::exchange(burstDue_, false)) {
        for (int i = 0; i < burst; ++i) Spawn(origin, static_cast<float>(i) / burst);
    }
    // At a rate of 30 and frames of 0.02 seconds, 0.6 is owed after the first frame and nothing
    // spawns; after the second it is 1.2, so one spawns and 0.2 is carried on.
    owed_ += rate * seconds + perDistance * Distance(from, origin);
    const int count = ToInt(owed_);
    owed_ -= static_cast<float>(count);
    // Counting from 1 spreads the particles along the path and ends at the new origin, so the old
    // one, where the last frame ended, is not used twice.
    for (int i = 1; i <= count; ++i) {
        Spawn(Lerp(from, origin, static_cast<float>(i) / count), random_.Unit());
    }

    if (time_ < duration) return;
    // Wrapping keeps the overshoot, so loops do not drift: with a duration of 1, a time of 1.01
    // goes on from 0.01. The next round's burst comes a frame later.
    time_ = Wrap(time_, duration);
    emitting_ = burstDue_ = loop;
}

Ray Particles::Launch(float turn) {
    switch (shape) {
        case Shape::Sphere:
        case Shape::Dome: {
            Vec3 offset = random_.InsideSphere();
            if (shape == Shape::Dome) offset.y = std::abs(offset.y);
            // The direction is taken before scaling by `radius`, so a radius of 0 still sends
            // particles different ways from one point.
            return {offset * radius, Normalized(offset)};
        }
        case Shape::Cone:
        case Shape::Jet: {
            // The square root spreads them evenly over the disc, whose area grows with the square
            // of its radius: a draw of 0.25 lands at half the radius. The same share scales the
            // tilt, so the middle flies straight and the rim leans by the full `angle`.
            const float outward = std::sqrt(random_.Unit());
            const Quat aim = shape == Shape::Jet ? AroundAxis(kRight, 90) : Quat();
            return {aim * OffUp(90, turn) * radius * outward, aim * OffUp(angle * outward, turn)};
        }
        case Shape::Ring: return {OffUp(90, turn) * radius, OffUp(90 - angle, turn)};
        case Shape::Box: break;
    }
    const Vec3 within{random_.Unit(), random_.Unit(), random_.Unit()};
    return {(within - 0.5f) * box, OffUp(angle * random_.Unit(), turn)};
}

void Particles::Spawn(Vec3 origin, float turn) {
    // At the limit a new particle is dropped, not postponed, as Emit has already taken it off what
    // is owed.
    if (particles_.size() >= kMostParticles) return;
    const Ray launch = Launch(turn);
    Particle particle{.position = launch.origin,
                      .velocity = launch.direction * Draw(speed),
                      .axis = OffUp(random_.Unit() * 180, turn),
                      .color = startColor,
                      .size = startSize * (1 - sizeJitter * random_.Unit()),
                      .roll = Draw(roll),
                      .spin = Draw(spin),
                      .age = 0,
                      .lifetime = std::max(Draw(lifetime), kFrameSeconds)};
    if (!palette.empty()) {
        particle.color = startColor * palette[random_.Range(0, static_cast<int>(palette.size()))];
    }
    if (worldSpace) {
        // The w of 0 applies the node's turn and scale but not its position. `origin` is added
        // instead, because it may be a point along the path rather than where the node is now.
        particle.position = origin + Vec3(node().matrix() * Vec4(particle.position, 0));
        particle.velocity = node().matrix() * Vec4(particle.velocity, 0);
    }
    particles_.push_back(particle);
}

void Particles::Move(float seconds) {
    // Gravity is given in the node's units, so in world space it has to grow with the node's
    // scale.
    const float unit = worldSpace ? std::abs(node().scale().y) : 1;
    // Exponential decay makes the slowing independent of the frame rate: two steps of 0.1 seconds
    // keep the same share as one of 0.2.
    const float kept = std::exp(-drag * seconds);
    const Vec3 hub = worldSpace ? node().position() : Vec3();
    const Quat orbit = AroundAxis(worldSpace ? node().up() : kUp, swirl * seconds);
    const Node* plane = collisionPlane;

    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.roll += particle.spin * seconds;
        particle.velocity.y -= gravity * unit * seconds;
        particle.velocity *= kept;
        particle.position += particle.velocity * seconds;
        if (swirl != 0) particle.position = hub + orbit * (particle.position - hub);
        // Positions in the node's space cannot be compared with a plane in the world's, so only
        // world-space particles bounce.
        if (bounce > 0 && worldSpace) {
            BounceOff(particle, plane ? plane->position() : Vec3(), plane ? plane->up() : kUp,
                      bounce);
        }
    }
    std::erase_if(particles_, [](const Particle& each) { return each.age >= each.lifetime; });
}

void PlayParticles(const Node& root) {
    for (Particles* each : root.GetAllInChildren<Particles>()) each->Play();
}

}  // namespace engine
