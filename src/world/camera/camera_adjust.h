#pragma once

#include "engine/core.h"

namespace engine {
class Camera;
}

namespace game {

/// Hangs two hidden markers on its camera. Their x and z bound the play area.
class CameraAdjust final : public engine::Component {
public:
    bool isOnAwake = false;  ///< Adjust at creation.
    float leftBottomDepth = 8;
    float rightTopDepth = 24;
    float worldScreenHeiht = 0;  ///< The markers' difference in height.

    engine::Ref<engine::Camera> MCamera;
    engine::Ref<engine::Node> RightTop;
    engine::Ref<engine::Node> LeftBottom;

    void Describe(engine::Fields& field) override;

    /// The one created last; none before that.
    static engine::Ref<CameraAdjust> Instance();

    CameraAdjust& Adjust();

private:
    void Created() override;
    void PlaceMarker(engine::Ref<engine::Node>& marker, const char* name, engine::Vec3 position);
};

}  // namespace game
