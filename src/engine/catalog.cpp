/*
 * Gathers the engine's component types and then the behaviour tasks into one catalog.
 * EngineCatalog names the types group by group as template arguments, lets tasks::AddTo add its
 * own to the same object, and returns the result by value. A component type that is missing from
 * these lists is missing from the result, unless the tasks' function adds it.
 */
#include "engine/assets/catalog.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/behavior/tasks.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"

namespace engine {

Catalog EngineCatalog() {
    Catalog catalog;
    catalog.Add<AudioListener, AudioSource>();
    catalog.Add<Camera, Light, LineRenderer, MeshRenderer, Particles, SpriteRenderer>();
    catalog.Add<Button, CameraLayer, Canvas, Graphic, Grid, Image, ScrollView, Slider, Text, Toggle,
                Widget>();
    catalog.Add<BoxCollider, CapsuleCollider, CharacterController, RigidBody, SphereCollider>();
    catalog.Add<Animator, ClipPlayer>();
    catalog.Add<BehaviorTree>();
    tasks::AddTo(catalog);
    return catalog;
}

}  // namespace engine
