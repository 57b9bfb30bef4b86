/*
 * Picks the camera that shows the world and converts points between world, viewport, screen and
 * clip space. The conversions rest on HalfExtent, which hides the difference between an
 * orthographic and a perspective view, and on the node's position and rotation; its scale is left
 * out.
 */
#include "engine/graphics/camera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core.h"

namespace engine {
namespace {

struct MainCamera {
    Ref<Camera> found;
};

bool ShowsWorld(const Camera* camera) {
    return camera && camera->sees == Camera::Subject::World && camera->enabled() &&
           camera->node().active();
}

}  // namespace

// A search, and not a list that cameras join, so that it also works from a `Created` hook that
// runs before the camera's own.
Camera* Camera::Main() {
    // The last answer is remembered and tested again on each call. It stays the answer for as long
    // as it qualifies, and only then is a search saved.
    Ref<Camera>& found = Local<MainCamera>().found;
    if (ShowsWorld(found)) return found;
    for (Camera* each : FindAll<Camera>()) {
        if (ShowsWorld(each)) return found = each;
    }
    return nullptr;
}

void Camera::Describe(Fields& field) {
    field("sees", sees);
    field("order", order);
    field("background", background);
    field("orthographic", orthographic);
    field("size", size);
    field("fieldOfView", fieldOfView);
    field("nearClip", nearClip);
    field("farClip", farClip);
}

Vec2 Camera::pixelSize() const { return ScreenSize(); }

float Camera::aspect() const { return pixelSize().x / pixelSize().y; }

Vec2 Camera::HalfExtent(float distance) const {
    // An orthographic view is equally large at any distance. In perspective, 60 degrees at
    // distance 10 give 10 * tan(30°), about 5.8.
    const float height =
        orthographic ? size : distance * std::tan(fieldOfView / 2 * kRadiansPerDegree);
    return {height * aspect(), height};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    // The conjugate of a unit quaternion is its inverse, so this is the point in the camera's own
    // axes, with z as its depth.
    const Vec3 seen = glm::conjugate(node().rotation()) * (point - node().position());
    const Vec2 half = HalfExtent(seen.z);
    // In perspective a point at depth 0 has no extent to divide by, so it counts as the centre.
    if (half.y == 0) return {0.5f, 0.5f, seen.z};
    // With an orthographic size of 5, a point 2.5 above the axis gives 2.5 / 5 / 2 + 0.5 = 0.75.
    return {Vec2(seen) / half / 2.f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Vec3 seen((Vec2(point) * 2.f - 1.f) * HalfExtent(point.z), point.z);
    return node().position() + node().rotation() * seen;
}

Vec3 Camera::ScreenToViewport(Vec3 point) const { return point / Vec3(pixelSize(), 1); }

Vec3 Camera::ViewportToScreen(Vec3 point) const { return point * Vec3(pixelSize(), 1); }

Ray Camera::ScreenRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorld({point, nearClip});
    // Orthographic rays are parallel, while those in perspective fan out from the node. That needs
    // a near plane above 0, or the two points coincide and give no direction.
    return {origin, orthographic ? node().forward() : Normalized(origin - node().position())};
}

Mat4 Camera::WorldToClip() const {
    const Vec2 half = HalfExtent(nearClip);
    const Mat4 projection =
        orthographic
            ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
            : glm::perspectiveLH_NO(fieldOfView * kRadiansPerDegree, aspect(), nearClip, farClip);
    // The rightmost matrix applies first: move the camera to the origin, undo its rotation, then
    // project.
    return projection *
           glm::translate(glm::mat4_cast(glm::conjugate(node().rotation())), -node().position());
}

}  // namespace engine
