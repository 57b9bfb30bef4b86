#pragma once

#include "foundation/singletons/singleton_mono.h"

namespace engine {
class Camera;
}

namespace game {

class UISCamera final : public SingletonMono<UISCamera> {
public:
    engine::Ref<engine::Camera> uiCamera;
    engine::Vec3 pos;  ///< The point last asked about, on the canvas.

    void Describe(engine::Fields& field) override;

    /// Whether a point of the world shows on the screen; its very edge does not count.
    bool InCamera(engine::Vec3 mWorldPos);
};

}  // namespace game
