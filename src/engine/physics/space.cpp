/*
 * Finds contacts, walks characters and casts rays among the enabled colliders. Each collider has a
 * body, whose shape is refreshed from the node only when something has changed, and whose leaf
 * lies in a bounding-volume tree shared by one layer and one trigger state. `Step` refreshes all
 * bodies, collects the touching pairs and reports those that were not touching in the step before.
 * `Walk` and `Raycast` may come between steps, so they first refresh the bodies that they could
 * meet. Bodies are reused, and a serial number tells one collider's stay in a body from the next.
 */
#include "engine/physics/space.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/support/local.h"
#include "engine/support/log.h"

namespace engine {
namespace {

/// Solids this near count as touching, since a character stops just short of what it runs into.
constexpr float kTouchingGap = 0.01f;
// A moving body's box in its tree is widened all round, and stretched ahead by some steps, so that
// the tree need not be rearranged in every frame.
constexpr float kSlack = 0.1f;
constexpr float kStepsAhead = 4;
constexpr float kLongestLead = 1;
/// Beyond this a coordinate has lost the precision for contacts.
constexpr float kFarthest = 1e6f;
/// The least upward part of the normal of a surface that a character can stand on.
constexpr float kGroundNormalY = 0.7f;
/// A surface as level as this is no wall, but the seam between two pieces of ground.
constexpr float kSeamNormalY = 0.99f;
constexpr int kMaxSlides = 3;

// Widened by the touching gap, so that the cheap box tests do not rule out solids that are close
// enough to count as touching.
btDbvtVolume Bounds(const Convex& shape) {
    return btDbvtVolume::FromCE(ToBullet(shape.center()), ToBullet(shape.extent() + kTouchingGap));
}

bool WithinReach(Vec3 v) { return Length(v) < kFarthest; }  // False for NaN too.

// The radius grows by the largest scale among the axes without length. A capsule with half-size
// {0, 0.5, 0} and radius 0.5, scaled by {2, 3, 1}, gets a half-length of 1.5 and a radius of 1. A
// sphere has no length at all, so all three axes count. Signs are dropped, as a mirrored solid has
// the same form.
Solid Scaled(const Solid& solid, Vec3 scale) {
    scale = glm::abs(scale);
    float across = 0;  // A capsule's length does not thicken it.
    for (int axis = 0; axis < 3; ++axis) {
        if (solid.halfSize[axis] == 0) across = std::max(across, scale[axis]);
    }
    return {glm::abs(solid.halfSize) * scale, std::abs(solid.radius) * across};
}

Body& BodyOf(const btDbvtNode* leaf) { return *static_cast<Body*>(leaf->data); }

template <class F>
struct EachLeaf final : btDbvt::ICollide {
    explicit EachLeaf(F f) : visit(f) {}
    void Process(const btDbvtNode* leaf) override { visit(BodyOf(leaf)); }
    F visit;
};

template <class F>
struct EachPair final : btDbvt::ICollide {
    explicit EachPair(F f) : visit(f) {}
    void Process(const btDbvtNode* a, const btDbvtNode* b) override { visit(BodyOf(a), BodyOf(b)); }
    F visit;
};

// Two solids touch when less than `kTouchingGap` apart, but a trigger needs a real overlap, a
// width below 0. No gap at all means that even the cores overlap.
bool Touching(const Body& a, const Body& b) {
    if (!Intersect(Bounds(a.shape), Bounds(b.shape))) return false;
    const bool solids = !a.collider->isTrigger && !b.collider->isTrigger;
    const auto gap = a.shape.GapTo(b.shape);
    return !gap || gap->width < (solids ? kTouchingGap : 0);
}

}  // namespace

Space::Space() : System(Phase::Contacts) {
    try {
        if (const Data* settings = LoadData("Physics")) ReadSettings(*settings);
    } catch (const ContentError& error) {
        // What was read before the error stays in force, and the space works on with it.
        Alert("{}", error.what());
    }
}

void Space::ReadSettings(const Data& settings) {
    for (const Data& setting : settings.entries()) {
        if (setting.key() == "ignore") {
            for (const Data& layer : setting.entries()) {
                for (const Data& other : layer.items()) {
                    // Entered for both layers, so it is enough for the content to name the pair
                    // once.
                    ignored_[Layer(layer.key())] |= MaskOf(other.text());
                    ignored_[Layer(other.text())] |= MaskOf(layer.key());
                }
            }
        } else if (setting.key() == "hiddenFromRays") {
            for (const Data& layer : setting.items()) rayLayers_ &= ~MaskOf(layer.text());
        } else {
            setting.Fail("unknown setting " + setting.key());
        }
    }
}

// A pool enables an object before it moves it, so a new body is placed only when it is needed.
void Space::Add(Collider& collider) {
    if (spare_.empty()) spare_.push_back(&bodies_.emplace_back());
    Body& body = *spare_.back();
    spare_.pop_back();
    body.collider = &collider;
    // A new number for each stay, so touches noted for the body's former collider no longer match.
    body.serial = ++serials_;
    body.character = dynamic_cast<CharacterController*>(&collider) != nullptr;
    collider.body_ = &body;
    // The mask keeps the layer within the bounds of `filed_`.
    File(body, collider.node().layer & (kLayerCount - 1));
    // Only solids can stop a walker, so only they must be in a tree before the next `Walk`.
    // Triggers can wait for the next step or ray.
    if (!collider.isTrigger) unplaced_.push_back(&body);
}

void Space::Remove(Collider& collider) {
    Body* body = std::exchange(collider.body_, nullptr);
    if (!body) return;
    Unlist(*body);
    File(*body, -1);
    body->collider = nullptr;
    // Voids the touches that the running `Step` has still to report for this body.
    body->serial = 0;
    spare_.push_back(body);
}

void Space::Unlist(Body& body) {
    if (body.leaf) groups_[body.group].tree.remove(std::exchange(body.leaf, nullptr));
}

// Moves the body to the list of `layer`, or out of all lists for -1. The last entry fills the
// hole, so nothing else has to shift: taking a out of [a, b, c] gives [c, b], and c's `filedAt`
// becomes 0. This holds too when the body is itself the last.
void Space::File(Body& body, int layer) {
    if (body.filedLayer == layer) return;
    if (body.filedLayer >= 0) {
        std::vector<Body*>& file = filed_[body.filedLayer];
        file[body.filedAt] = file.back();
        file[body.filedAt]->filedAt = body.filedAt;
        file.pop_back();
    }
    body.filedLayer = layer;
    if (layer < 0) return;
    body.filedAt = filed_[layer].size();
    filed_[layer].push_back(&body);
}

// Triggers get trees apart from solids, so that a walk can pass over them whole. A group is added
// when its first body needs it.
int Space::GroupFor(const Collider& collider) {
    const int layer = collider.node().layer & (kLayerCount - 1);
    int index = 0;
    for (const Group& group : groups_) {
        if (group.layer == layer && group.triggers == collider.isTrigger) return index;
        ++index;
    }
    Group& added = groups_.emplace_back();
    added.layer = layer;
    added.triggers = collider.isTrigger;
    return index;
}

void Space::Update(Body& body) {
    // `unplaced_` may still hold a body that was removed since, and `UpdateAll` passes the spare
    // ones too.
    if (!body.collider) return;
    const Collider& collider = *body.collider;
    const Node& node = collider.node();
    const Solid solid = collider.solid();
    // A body in the right group whose pose, solid and center are unchanged stays as it is. One
    // without a leaf is placed anew on every call: it is new, has changed its group or was out of
    // reach.
    if (body.leaf) {
        const Group& group = groups_[body.group];
        if (group.layer != node.layer || group.triggers != collider.isTrigger) {
            Unlist(body);
        } else if (body.poseVersion == node.poseVersion() && body.solid == solid &&
                   body.center == collider.center) {
            return;
        }
    }
    body.poseVersion = node.poseVersion();
    body.solid = solid;
    body.center = collider.center;
    // Stays set until the next `FindTouches`, so moves made between steps are tested as well.
    body.moved = true;

    const Vec3 before = body.shape.center();
    const Solid scaled = Scaled(solid, node.scale());
    const Vec3 center = node.ToWorld(collider.center);
    if (body.character) {
        // A character stays upright however its node is turned. Its origin is at the lower tip, so
        // the shape is raised by half its height: 0.5 + 0.5 = 1 for the default sizes at scale 1.
        body.shape.Place(scaled, center + kUp * (scaled.halfSize.y + scaled.radius), Quat{});
    } else {
        body.shape.Place(scaled, center, node.rotation());
    }
    // Out of the tree it meets nothing, and no useless number gets into the tree's boxes. It comes
    // back once an update finds it within reach.
    if (!WithinReach(body.shape.center()) || !WithinReach(body.shape.extent())) return Unlist(body);

    btDbvtVolume bounds = Bounds(body.shape);
    if (body.leaf) {
        // A body that moved 0.1 gets a lead of 0.4. One that moved 0.5 would get 2, which is cut
        // to 1.
        const Vec3 lead = ClampLength((body.shape.center() - before) * kStepsAhead, kLongestLead);
        groups_[body.group].tree.update(body.leaf, bounds, ToBullet(lead), kSlack);
    } else {
        body.group = GroupFor(collider);
        body.leaf = groups_[body.group].tree.insert(bounds, &body);
    }
}

void Space::UpdateAll() {
    for (Body& body : bodies_) {
        // Layers are filed anew here and not in `Update`, which `Raycast` calls while it walks
        // these very lists.
        if (body.collider) File(body, body.collider->node().layer & (kLayerCount - 1));
        Update(body);
    }
    unplaced_.clear();
}

void Space::Step() {
    UpdateAll();
    // All touches are found before the first is reported, so what a hook moves or disables cannot
    // disturb the search. Both lists are sorted, as the binary search needs.
    FindTouches();
    for (const Touch& touch : touches_) {
        if (!std::binary_search(earlierTouches_.begin(), earlierTouches_.end(), touch)) {
            Report(touch);
        }
    }
}

void Space::FindTouches() {
    earlierTouches_.swap(touches_);
    touches_.clear();
    EachPair pairs([this](Body& a, Body& b) { Consider(a, b); });
    for (auto a = groups_.begin(); a != groups_.end(); ++a) {
        // Starting at `a` takes each pair of groups once, and also pairs a group with itself.
        for (auto b = a; b != groups_.end(); ++b) {
            if (!Interact(a->layer, b->layer)) continue;
            a->tree.collideTTpersistentStack(a->tree.m_root, b->tree.m_root, pairs);
        }
    }
    std::sort(touches_.begin(), touches_.end());
    for (Body& body : bodies_) body.moved = false;
}

void Space::Consider(Body& a, Body& b) {
    // The lower serial goes first, so 7 and 3 become the same touch as 3 and 7, in whatever order
    // the trees give them.
    if (a.serial > b.serial) return Consider(b, a);
    if (&a.collider->node() == &b.collider->node()) return;
    const Touch touch{a.serial, b.serial, &a, &b};
    // If neither has moved, the answer of the last step still holds and the costly gap test is
    // spared.
    if (a.moved || b.moved
            ? Touching(a, b)
            : std::binary_search(earlierTouches_.begin(), earlierTouches_.end(), touch)) {
        touches_.push_back(touch);
    }
}

// A collider that an earlier contact took away meets nobody else. But both sides hear of a contact
// that has begun, so a bullet that its own hook disables still hurts.
void Space::Report(const Touch& touch) {
    if (touch.first->serial != touch.firstSerial || touch.second->serial != touch.secondSerial) {
        return;
    }
    const Collider& first = *touch.first->collider;
    const Collider& second = *touch.second->collider;
    const auto kind =
        first.isTrigger || second.isTrigger ? Node::Contact::Trigger : Node::Contact::Collision;
    // Both nodes are taken before any hook runs, as the first hook may disable a collider and so
    // empty its body.
    Node& firstNode = first.node();
    Node& secondNode = second.node();
    firstNode.ReportContact(kind, secondNode);
    if (secondNode.alive()) secondNode.ReportContact(kind, firstNode);
}

// The character must be running, since its body is used unchecked. The move across comes first,
// with other characters as obstacles. These are then dropped, so that the walker can neither stand
// on one nor be lifted by it.
Space::Walked Space::Walk(const CharacterController& character, Vec3 offset) {
    for (Body* body : unplaced_) Update(*body);
    unplaced_.clear();
    Body& walker = *character.body_;
    Update(walker);
    if (!walker.leaf || !WithinReach(offset)) return {};
    FindObstacles(walker, offset);

    Walked walked{SlideAcross(walker, {offset.x, 0, offset.z})};
    std::erase_if(obstacles_, [](const Body* body) { return body->character; });
    // A walker sunk into the ground is lifted out in place of its vertical move, and counts as
    // grounded. The depth is measured where it stood before the move across.
    if (const float depth = DepthInGround(walker); depth > kTouchingGap) {
        return {walked.offset + kUp * depth, true};
    }
    const auto impact = FirstImpact(walker, walked.offset, kUp * offset.y);
    walked.offset.y = impact ? std::copysign(impact->distance, offset.y) : offset.y;
    // Only a stopped downward move grounds the walker, so a move with no vertical part leaves it
    // ungrounded.
    walked.grounded = impact && offset.y < 0;
    return walked;
}

float Space::DepthInGround(const Body& walker) const {
    float depth = 0;
    for (const Body* obstacle : obstacles_) {
        const Vec3 wayOut = walker.shape.WayOutOf(obstacle->shape);
        // Only a way out that points mostly up counts as ground. {0.03, 0.04, 0} has an upward
        // part of 0.8 and gives a depth of 0.04, while a steeper surface is left to the slide.
        if (Normalized(wayOut).y > kGroundNormalY) depth = std::max(depth, wayOut.y);
    }
    return depth;
}

void Space::FindObstacles(const Body& walker, Vec3 offset) {
    // A slide may turn the move any way across.
    const float across = Length(Vec2{offset.x, offset.z});
    // For an offset of {3, -1, 4} the box grows by 5 to both sides in x and z, but by 1 only
    // downward.
    btDbvtVolume swept = Bounds(walker.shape);
    swept.Expand({across, 0, across});
    swept.SignedExpand({0, offset.y, 0});

    obstacles_.clear();
    EachLeaf collect([&](Body& body) {
        if (body.character && walker.collider->isTrigger) return;
        if (!body.collider->node().IsWithin(walker.collider->node())) obstacles_.push_back(&body);
    });
    for (const Group& group : groups_) {
        if (group.triggers || !Interact(group.layer, groups_[walker.group].layer)) continue;
        group.tree.collideTVNoStackAlloc(group.tree.m_root, swept, stack_, collect);
    }
    // The bodies are refreshed after the search, because an update may rearrange the tree being
    // searched. Tree boxes are loose and may be out of date, so each body is then checked again by
    // its present state.
    for (Body* body : obstacles_) Update(*body);
    std::erase_if(obstacles_, [&](const Body* body) {
        return !body->leaf || body->collider->isTrigger || !Intersect(swept, Bounds(body->shape));
    });
    // Makes the result of a walk independent of how the trees happen to be arranged.
    std::sort(obstacles_.begin(), obstacles_.end(),
              [](const Body* a, const Body* b) { return a->serial < b->serial; });
}

// Goes up to each obstacle and turns what is left along it. With an offset of {3, 0, 4} and a wall
// of normal {-1, 0, 0} met after 1, the step is {0.6, 0, 0.8}, {2.4, 0, 3.2} is left, and the wall
// takes its x part, leaving {0, 0, 3.2}. The normal is flattened so that a slope cannot turn the
// move up or down. What remains after `kMaxSlides` is dropped.
Vec3 Space::SlideAcross(const Body& walker, Vec3 offset) const {
    Vec3 done;
    Vec3 left = offset;
    for (int slide = 0; slide < kMaxSlides; ++slide) {
        const auto impact = FirstImpact(walker, done, left);
        if (!impact) return done + left;
        const Vec3 step = Normalized(left) * impact->distance;
        const Vec3 away = Normalized(Vec3{impact->normal.x, 0, impact->normal.z});
        done += step;
        left -= step;
        left -= away * glm::dot(left, away);
        // What is left no longer leads forward, and following it would push the walker back.
        if (glm::dot(left, offset) <= 0) break;  // In a corner.
    }
    return done;
}

std::optional<Convex::Impact> Space::FirstImpact(const Body& walker, Vec3 from, Vec3 offset) const {
    const Vec3 direction = Normalized(offset);
    if (direction == Vec3{}) return std::nullopt;
    std::optional<Convex::Impact> first;
    for (const Body* obstacle : obstacles_) {
        // Each hit shortens the reach for the next obstacles, so a later hit is never farther than
        // the one it replaces.
        const float reach = first ? first->distance : Length(offset);
        const auto impact = walker.shape.Sweep(obstacle->shape, from, direction, reach);
        // A nearly level surface is passed over in a move across, but it does stop a vertical one.
        if (impact && (direction.y != 0 || impact->normal.y < kSeamNormalY)) first = impact;
    }
    return first;
}

std::optional<RayHit> Space::Raycast(Vec3 origin, Vec3 direction, float reach, LayerMask layers) {
    direction = Normalized(direction);
    // Written as negations so that NaN is turned away too.
    if (!WithinReach(origin) || !(Length(direction) > 0) || !(reach > 0)) return std::nullopt;
    // An unlimited reach becomes finite here, since the end of the ray is computed from it.
    reach = std::min(reach, kFarthest);
    // An update files nobody anew, so the files stay as they are while they are walked.
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (!(layers >> layer & 1)) continue;
        for (Body* body : filed_[layer]) Update(*body);
    }

    Convex point;
    point.Place({}, origin, Quat{});
    const Body* nearest = nullptr;
    EachLeaf test([&](const Body& body) {
        const auto impact = point.Sweep(body.shape, {}, direction, reach);
        // A distance of 0 means that the ray starts on or inside the surface.
        if (!impact || impact->distance == 0) return;
        // Of two hits at the same distance the lower serial wins, so the order in which the tree
        // offers them does not matter.
        if (nearest && impact->distance == reach && nearest->serial < body.serial) return;
        nearest = &body;
        reach = impact->distance;
    });
    for (const Group& group : groups_) {
        if (!(layers >> group.layer & 1)) continue;
        // `reach` has shrunk to the nearest hit so far, so later groups are searched only up to
        // there.
        btDbvt::rayTest(group.tree.m_root, ToBullet(origin), ToBullet(origin + direction * reach),
                        test);
    }
    if (!nearest) return std::nullopt;
    return RayHit{origin + direction * reach, reach, nearest->collider};
}

LayerMask DefaultRayLayers() { return Local<Space>().rayLayers(); }

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float reach, LayerMask layers) {
    return Local<Space>().Raycast(origin, direction, reach, layers);
}

}  // namespace engine
