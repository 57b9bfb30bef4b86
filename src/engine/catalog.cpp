#include "engine/assets/catalog.h"

#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/renderer.h"

namespace engine {

Catalog EngineCatalog() {
    Catalog catalog;
    catalog.Add<AudioListener, AudioSource>();
    catalog.Add<Camera, Light, LineRenderer, MeshRenderer, Particles, SpriteRenderer>();
    return catalog;
}

}  // namespace engine
