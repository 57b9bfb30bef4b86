/*
 * Binds the fields of the renderers to their names in content, with each derived Describe calling
 * the base first so that material, color and order are bound on mesh, sprite and line renderers
 * alike.
 */
#include "engine/graphics/renderer.h"

#include "engine/graphics/mesh.h"

namespace engine {

void Renderer::Describe(Fields& field) {
    field("material", material);
    field("color", color);
    field("order", order);
}

void MeshRenderer::Describe(Fields& field) {
    Renderer::Describe(field);
    // The list goes through the mesh Codec, so renderers with equal lists share one mesh.
    field("parts", mesh);
    field("shadow", shadow);
    field("skin", skin);
}

void SpriteRenderer::Describe(Fields& field) {
    Renderer::Describe(field);
    field("sprite", sprite);
    field("size", size);
    field("align", align);
}

void LineRenderer::Describe(Fields& field) {
    Renderer::Describe(field);
    field("points", points);
    field("worldSpace", worldSpace);
    field("width", width);
    field("taper", taper);
    field("endColor", endColor);
    field("sprite", sprite);
    field("tileLength", tileLength);
    field("scroll", scroll);
    field("align", align);
}

}  // namespace engine
