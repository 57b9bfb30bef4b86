/*
 * Walks the active nodes of all scenes and turns them into one list of things to draw per camera.
 * World cameras each get a copy of the same shared shot, while a camera that sees its children
 * gets a shot of its own subtree, which the world's shot then lacks. `Visit` decides which shot a
 * node belongs to, and `Collect` fills it from the node's components before going down to its
 * children. Shots keep bare pointers to cameras and flat renderers, so they must not outlive
 * those.
 */
#include "desktop/drawing/shot.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/particles.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"

namespace desktop {
namespace {

using namespace engine;

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

void AddMeshParticles(Shot& shot, const Particles& emitter) {
    const Finish finish = Finish::Of(emitter);
    const Mat4 space = emitter.worldSpace ? Mat4(1) : emitter.node().matrix();
    // Particles in world space skip the node's matrix, so its scale has to come in here: a size of
    // 0.5 under a scale of 2 gives 1.
    const float unit = emitter.worldSpace ? emitter.node().scale().y : 1;
    for (const Particles::Particle& particle : emitter.particles()) {
        Solid solid{emitter.mesh, glm::translate(space, particle.position), finish, false,
                    emitter.order};
        // Each step multiplies on the right, so a vertex is scaled first, then rolled about the
        // particle's axis, and moved last.
        solid.toWorld =
            glm::rotate(solid.toWorld, particle.roll * kRadiansPerDegree, particle.axis);
        solid.toWorld = glm::scale(solid.toWorld, Vec3(emitter.SizeOf(particle) * unit));
        solid.finish.tint = finish.tint * emitter.ColorOf(particle);
        shot.solids.push_back(std::move(solid));
    }
}

/// Walks the scenes once, and deals what it finds out to the cameras.
class Gatherer {
public:
    std::vector<Shot> Gather() {
        Shot world;
        for (const Node* root : Roots()) Visit(*root, world, nullptr);
        for (const Camera* camera : worldCameras_) {
            shots_.push_back(world);
            shots_.back().camera = camera;
        }
        // Being stable, this settles equal orders by position: cameras that see their children
        // come first, as the walk adds them, then world cameras in the order they were found.
        std::stable_sort(shots_.begin(), shots_.end(), [](const Shot& a, const Shot& b) {
            return a.camera->order < b.camera->order;
        });
        return std::move(shots_);
    }

private:
    void Visit(const Node& node, Shot& shot, const MeshRenderer* skin) {
        if (!node.active()) return;
        const Camera* camera = node.Get<Camera>();
        if (camera && camera->sees == Camera::Subject::Children) {
            // Its whole subtree is dropped with it, and does not fall back into the surrounding
            // shot.
            if (!camera->enabled()) return;
            // Starts with default lighting and no skin, so only lights below this camera reach its
            // shot.
            Shot own{camera};
            Collect(node, own, nullptr);
            shots_.push_back(std::move(own));
        } else if (node.Get<Canvas>()) {
            Shot unseen;  // The canvas draws its own, but there may be cameras below it.
            Collect(node, unseen, nullptr);
        } else {
            if (camera && camera->enabled() && camera->sees == Camera::Subject::World) {
                worldCameras_.push_back(camera);
            }
            Collect(node, shot, skin);
        }
    }

    // `skin` is this call's own copy. `Add` may replace it, which affects the node's later
    // components and everything below it, but not its siblings.
    void Collect(const Node& node, Shot& shot, const MeshRenderer* skin) {
        for (const auto& component : node.components()) {
            if (!component->running()) continue;
            if (const auto* renderer = dynamic_cast<const Renderer*>(component.get())) {
                Add(*renderer, shot, skin);
            } else if (const auto* light = dynamic_cast<const Light*>(component.get())) {
                // A shot has a single light: of several, the last one reached wins.
                shot.lighting = *light;
                shot.sun = node.forward();
            }
        }
        for (const Node* child : node.children()) Visit(*child, shot, skin);
    }

    static void Add(const Renderer& renderer, Shot& shot, const MeshRenderer*& skin) {
        if (const auto* solid = dynamic_cast<const MeshRenderer*>(&renderer)) {
            // Comes before the check for a mesh, so a renderer without one can still set the skin
            // for those below it.
            if (solid->skin) skin = solid;
            if (!solid->mesh) return;
            const Finish finish = Finish::Of(skin ? *skin : *solid);
            // Whether it is lit comes from the skin, if there is one, but `shadow` and `order`
            // stay the renderer's own.
            shot.solids.push_back({solid->mesh, solid->node().matrix(), finish,
                                   solid->shadow && finish.lit, solid->order});
            return;
        }
        const auto* emitter = dynamic_cast<const Particles*>(&renderer);
        if (emitter && emitter->mesh) {
            // An emitter with neither a mesh nor living particles matches no branch, and is left
            // out.
            AddMeshParticles(shot, *emitter);
        } else if (!emitter || !emitter->particles().empty()) {
            shot.flats.push_back(&renderer);
        }
    }

    std::vector<Shot> shots_;
    std::vector<const Camera*> worldCameras_;
};

}  // namespace

Finish Finish::Of(const Renderer& renderer) {
    const Material& material = renderer.material;
    // Both flashes add up: a flash colour of (0.25, 0, 0) with a white flash of 0.5 adds (0.75,
    // 0.5, 0.5), whatever the tint.
    Finish finish{.tint = renderer.color,
                  .added = Rgb(material.GetColor(Material::kFlashColor)) +
                           material.GetFloat(Material::kWhiteFlash),
                  .lit = material.shader != Shader::Unlit && material.shader != Shader::Additive,
                  .additive = material.shader == Shader::Additive};
    // This shader adds the material's colour where the others multiply by it, and it alone brings
    // its own shadow direction.
    if (material.shader == Shader::PlayerShadow) {
        finish.added += Rgb(material.color());
        finish.shadowDirection = material.GetVector(Material::kShadowDirection);
    } else {
        finish.tint = finish.tint * material.color();
    }
    return finish;
}

std::vector<Shot> GatherShots() { return Gatherer().Gather(); }

}  // namespace desktop
