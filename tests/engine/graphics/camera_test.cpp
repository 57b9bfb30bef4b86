/*
 * Checks the conversions of Camera between world, viewport, screen and clip space, first against
 * fixed numbers and then against each other. The last test covers which camera Camera::Main picks
 * as nodes are created, switched off and destroyed.
 */
#include "engine/graphics/camera.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, TheBattleViewMeetsTheGroundWhereTheGameExpects) {
    const Camera& camera = *Spawn(R"(
        position: [0, 12.728, -18]
        rotation: [45, 0, 0]
        scale: 3
        components: {Camera: {size: 10}})")
                                .Get<Camera>();

    // Looking 45 degrees down, 18 units forward are 12.728 down and 12.728 ahead: y reaches 0 and
    // z is -18 + 12.728 = -5.272. The node's scale of 3 must not lengthen this.
    EXPECT_THAT(camera.ViewportToWorld({0.5f, 0.5f, 18}), IsNear({0, 0, -5.272f}));
    // The corner lies 10 units up and 10 * 9 / 16 = 5.625 to the right of the axis, so size is
    // half the height of the view.
    EXPECT_THAT(camera.ViewportToWorld({1, 1, 24}), IsNear({5.625f, 2.829f, 6.042f}));
    EXPECT_THAT(camera.WorldToScreen({-5.625f, 0, -5.272f}), IsNear({0, 960, 18}, 0.05f));
}

TEST_F(CameraTest, ConversionsRaysAndTheClipMatrixAgree) {
    for (bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic);
        Camera& camera =
            *Spawn("{position: [1, 9, -7], rotation: [40, 15, 5], components: {Camera: {}}}")
                 .Get<Camera>();
        camera.orthographic = orthographic;
        const Vec3 point{2, 1, 3};
        const Vec3 onScreen = camera.WorldToScreen(point);
        EXPECT_THAT(camera.ScreenToWorld(onScreen), IsNear(point));

        const Ray ray = camera.ScreenRay(onScreen);
        // Holds only if the ray has a direction of unit length.
        EXPECT_THAT(ray.At(Distance(ray.origin, point)), IsNear(point));

        const Vec4 clip = camera.WorldToClip() * Vec4(point, 1);
        // Clip space runs from -1 to 1 after the division by w, the viewport from 0 to 1.
        const Vec2 viewport = Vec2(clip) / clip.w / 2.f + 0.5f;
        EXPECT_THAT(Vec3(viewport, onScreen.z), IsNear(camera.WorldToViewport(point)));
    }
}

struct CameraSeeker final : Component {
    void Created() override { found = Camera::Main(); }
    Camera* found = nullptr;
};

TEST_F(CameraTest, TheMainOneSeesTheWorldAndIsFoundBeforeItsOwnHooksRun) {
    Register<CameraSeeker>();
    Node& scene = Spawn(R"(
        components: {CameraSeeker: {}}
        children:
          - {name: interface, components: {Camera: {sees: Canvas}}}
          - {name: first, components: {Camera: {}}}
          - {name: second, components: {Camera: {}}})");
    // The seeker sits on the root and looks in Created, yet the cameras of its children must be
    // known by then. The one that sees Canvas is passed over although it comes first.
    EXPECT_EQ(scene.Get<CameraSeeker>()->found, scene.Find("first")->Get<Camera>());

    scene.Find("first")->SetActive(false);
    EXPECT_EQ(Camera::Main(), scene.Find("second")->Get<Camera>());
    DestroyNow(&scene);
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace engine
