/*
 * Feeds the hero's position and the light's direction to the shadow materials collected from its
 * child renderers, every frame, since both may change.
 */
#include "combat/hero/player_shadow.h"

#include "engine/graphics/renderer.h"
#include "foundation/app/game_app.h"

namespace game {
namespace {

constexpr engine::Vec4 kShadowPlane{0, 0.4f, 0, 0};
constexpr engine::Vec4 kShadowFade{1, 0.9f, 0.8f, 0.7f};

}  // namespace

void PlayerShadow::Created() {
    for (auto* mesh : node().GetAllInChildren<engine::MeshRenderer>()) {
        // Other shaders are left out, so they never receive these parameters.
        if (mesh->material.shader == engine::Shader::PlayerShadow) {
            mMatList.emplace_back(&mesh->material);
        }
    }
}

void PlayerShadow::Started() {
    if (const auto app = GameApp::instance()) mLight = app->lightPosition;
    // The application's light takes precedence; the search by name is only a fallback. Without
    // either, Frame() does nothing.
    if (!mLight) mLight = engine::FindNode("LightPosition");
}

void PlayerShadow::Frame() {
    if (!mLight) return;
    for (engine::Material* material : mMatList) {
        if (!material) continue;
        material->SetVector("_WorldPos", {node().position(), 0});
        material->SetVector(engine::Material::kShadowDirection, {mLight->forward(), 0});
        material->SetVector("_ShadowPlane", kShadowPlane);
        material->SetVector("_ShadowFadeParams", kShadowFade);
    }
}

}  // namespace game
