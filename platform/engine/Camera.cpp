/*
 * Converts between world, viewport and pixel positions, tests boxes against the view volume and
 * lets one rig place the main camera each frame. Cameras and rigs add themselves to the runtime's
 * shared ViewState in OnEnable and leave it in OnDisable. The first call of ViewState::Of also
 * hooks LatePass into the late phase, where the rig moves the camera before visibility is updated,
 * so that update sees this frame's pose.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/Fields.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace engine {

// Solves origin.y + t * direction.y = height: from y = 10 with direction.y = -0.5, height 0 gives
// t = 20. Rays almost level with the plane or meeting it behind the origin return false and leave
// hit unchanged.
bool IntersectHorizontalPlane(const Ray& ray, float height, Vec3& hit) {
    if (std::abs(ray.direction.y) < 1e-8f) return false;
    const float t = (height - ray.origin.y) / ray.direction.y;
    if (t < 0) return false;
    hit = ray.GetPoint(t);
    // Removes the rounding error of GetPoint, so the hit lies exactly on the plane.
    hit.y = height;
    return true;
}

bool Bounds::Contains(Vec3 p) const {
    const Vec3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vec3 d = glm::abs(other.center - center);
    const Vec3 e = extents + other.extents;
    return d.x <= e.x && d.y <= e.y && d.z <= e.z;
}

Bounds Bounds::Transformed(const glm::mat4& m) const {
    Bounds out;
    out.center = Vec3(m * Vec4(center, 1));
    // Adds up the absolute reach of each box axis along this world axis. A unit-extent box turned
    // 45 degrees about y gets 0.707 + 0.707 = 1.414 in x, so the result can be looser than the
    // turned box.
    for (int row = 0; row < 3; ++row)
        out.extents[row] = std::abs(m[0][row]) * extents.x + std::abs(m[1][row]) * extents.y +
                           std::abs(m[2][row]) * extents.z;
    return out;
}

// A point is inside when -w <= x, y, z <= w in clip space; row 3 plus or minus another row states
// one such limit as a plane. The planes are not normalised, as only the sign of the result is
// used.
Frustum Frustum::FromMatrix(const glm::mat4& m) {
    auto row = [&m](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    return {{r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2}};
}

// Tests the box corner farthest along each inward normal. One plane with that corner behind it
// rules the box out; a box outside near a frustum edge may still pass.
bool Frustum::Intersects(const Bounds& bounds) const {
    for (const Vec4& p : planes) {
        const Vec3 n(p);
        if (glm::dot(n, bounds.center) + p.w + glm::dot(bounds.extents, glm::abs(n)) < 0) return false;
    }
    return true;
}

namespace detail {

ViewState& ViewState::Of(Runtime& runtime) {
    ViewState& state = runtime.Extension<ViewState>();
    if (!state.hooked) {
        state.hooked = true;
        // The hook keeps a reference to the state, so the extension must stay at one address while
        // the hook can run.
        runtime.AddHook(Phase::Late, [&state] { state.LatePass(); });
    }
    return state;
}

void ViewState::LatePass() {
    Camera* camera = cameras.empty() ? nullptr : cameras.front();
    if (camera && !rigs.empty()) {
        CameraRig* best = nullptr;
        for (CameraRig* rig : rigs)
            if (!best || rig->priority_ > best->priority_ ||
                (rig->priority_ == best->priority_ && rig->liveOrder_ > best->liveOrder_))
                best = rig;
        best->Pose(*camera);
    }
    UpdateVisibility();
}

}  // namespace detail

namespace {
detail::ViewState& StateOf(const Component& c) { return detail::ViewState::Of(c.object().scene().runtime()); }
}  // namespace

Camera* Camera::Main() {
    auto& cameras = detail::ViewState::Of(Runtime::Current()).cameras;
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::SetScreenSize(int width, int height) {
    detail::ViewState::Of(Runtime::Current()).screen = Vec2(std::max(width, 1), std::max(height, 1));
}

Vec2 Camera::ScreenSize() { return detail::ViewState::Of(Runtime::Current()).screen; }

float Camera::aspect() const {
    const Vec2 s = StateOf(*this).screen;
    return s.x / s.y;
}

glm::mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    return glm::mat4_cast(glm::conjugate(t.rotation())) * glm::translate(glm::mat4(1), -t.position());
}

glm::mat4 Camera::projectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView_), aspect(), near_, far_);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec4 view = viewMatrix() * Vec4(world, 1);
    Vec4 clip = projectionMatrix() * view;
    if (std::abs(clip.w) < 1e-12f) clip.w = 1e-12f;
    return {clip.x / clip.w * 0.5f + 0.5f, clip.y / clip.w * 0.5f + 0.5f, view.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 v = WorldToViewportPoint(world);
    const Vec2 s = StateOf(*this).screen;
    // Flips y between the two conventions: on a 720x1280 screen, viewport (0.5, 0.25) becomes
    // pixel (360, 960).
    return {v.x * s.x, (1.f - v.y) * s.y, v.z};
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    const float tanY = std::tan(glm::radians(fieldOfView_) * 0.5f);
    // The point at depth 1, so multiplying by near_ puts the origin on the near plane. This must
    // happen before normalising, which changes the depth.
    const Vec3 local((viewport.x * 2.f - 1.f) * tanY * aspect(), (viewport.y * 2.f - 1.f) * tanY, 1.f);
    const Transform& t = transform();
    const Quat r = t.rotation();
    return {t.position() + r * (local * near_), glm::normalize(r * local)};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec2 s = StateOf(*this).screen;
    return ViewportPointToRay({screen.x / s.x, 1.f - screen.y / s.y});
}

bool Camera::ViewportPointToGround(Vec2 viewport, Vec3& hit, float groundHeight) const {
    return IntersectHorizontalPlane(ViewportPointToRay(viewport), groundHeight, hit);
}

void Camera::VisitFields(FieldReader& f) { f("fieldOfView", fieldOfView_)("nearClip", near_)("farClip", far_); }

void Camera::OnEnable() { StateOf(*this).cameras.push_back(this); }

void Camera::OnDisable() { std::erase(StateOf(*this).cameras, this); }

void CameraRig::Pose(Camera& camera) const {
    Transform& target = camera.transform();
    const Vec3 position = follow ? follow->position() + offset : transform().position();
    target.SetPosition(position);
    if (lookAt) {
        const Vec3 direction = lookAt->position() - position;
        // A target at the camera's own position gives no direction, so the camera keeps its
        // rotation.
        if (glm::length(direction) > 1e-6f) target.SetRotation(LookRotation(direction));
    } else {
        target.SetRotation(transform().rotation());
    }
}

void CameraRig::VisitFields(FieldReader& f) {
    f("follow", follow)("lookAt", lookAt)("offset", offset)("priority", priority_);
}

void CameraRig::OnEnable() {
    auto& state = StateOf(*this);
    liveOrder_ = state.nextLiveOrder++;
    state.rigs.push_back(this);
}

void CameraRig::OnDisable() { std::erase(StateOf(*this).rigs, this); }

}  // namespace engine
