// The camera: perspective projection, world/viewport/screen conversions, view rays and the
// ground-plane pick, frustum tests of bounds, and follow rigs that pose the main camera.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {

class Runtime;
class Transform;
class SceneObject;
class Renderer;
class CameraRig;
class FieldReader;
namespace detail {
struct ViewState;
}

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  // unit length
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Where the ray meets the horizontal plane y = height, in front of its origin.
bool IntersectHorizontalPlane(const Ray& ray, float height, Vec3& hit);

// An axis-aligned box.
struct Bounds {
    Vec3 center{0};
    Vec3 extents{0};  // half the size

    static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.f; }
    bool Contains(Vec3 p) const;
    bool Intersects(const Bounds& other) const;
    // This box carried by a transform matrix, boxed again in world axes.
    Bounds Transformed(const glm::mat4& m) const;
};

// Six inward planes (normal, offset) of a view volume.
struct Frustum {
    Vec4 planes[6];
    static Frustum FromMatrix(const glm::mat4& viewProjection);
    bool Intersects(const Bounds& bounds) const;
};

// Perspective camera looking along its transform's forward (+z), right along +x, up along +y.
// Viewport points run from (0,0) bottom-left to (1,1) top-right; screen points are pixels with the
// origin top-left, as pointer events are. z of a converted point is the depth in front of the camera.
class Camera : public Component {
public:
    // The first live camera, in the order they went live; null when none is.
    static Camera* Main();
    // Screen size in pixels, set by the front end; the aspect ratio follows it. 720x1280 until set.
    static void SetScreenSize(int width, int height);
    static Vec2 ScreenSize();

    float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float nearClip() const { return near_; }
    float farClip() const { return far_; }
    void SetClipPlanes(float nearClip, float farClip) {
        near_ = nearClip;
        far_ = farClip;
    }
    float aspect() const;

    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;
    glm::mat4 viewProjectionMatrix() const { return projectionMatrix() * viewMatrix(); }

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // From the near plane through the point, away from the camera.
    Ray ViewportPointToRay(Vec2 viewport) const;
    Ray ScreenPointToRay(Vec2 screen) const;
    // The point of the plane y = groundHeight under a viewport point; false when the ray misses it.
    bool ViewportPointToGround(Vec2 viewport, Vec3& hit, float groundHeight = 0) const;

    Frustum frustum() const { return Frustum::FromMatrix(viewProjectionMatrix()); }
    // Whether the box reaches into the view frustum.
    bool IsVisible(const Bounds& bounds) const { return frustum().Intersects(bounds); }

    void VisitFields(FieldReader& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float fieldOfView_ = 60.f;
    float near_ = 0.3f;
    float far_ = 1000.f;
};

// Poses the main camera: at the follow target plus a world offset (or where the rig stands),
// turned to the look-at target (or as the rig is turned). Of the live rigs, the one with the
// highest priority wins, the latest to go live among equals. Applied every frame after the late
// callbacks.
class CameraRig : public Component {
public:
    Handle<Transform> follow;
    Handle<Transform> lookAt;
    Vec3 offset{0};

    int priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }
    // Puts `camera` where this rig says.
    void Pose(Camera& camera) const;

    void VisitFields(FieldReader& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct detail::ViewState;
    int priority_ = 0;
    std::uint64_t liveOrder_ = 0;
};

namespace detail {
// Per-runtime registry of cameras, rigs and renderers, walked by one late hook that first poses
// the main camera and then updates renderer visibility.
struct ViewState {
    Vec2 screen{720, 1280};
    std::vector<Camera*> cameras;
    std::vector<CameraRig*> rigs;
    std::vector<Renderer*> renderers;  // listened to; null where removed during a visibility pass
    bool iterating = false;
    bool holes = false;
    bool hooked = false;
    std::uint64_t nextLiveOrder = 1;

    static ViewState& Of(Runtime& runtime);
    void LatePass();
    void UpdateVisibility();  // Renderer.cpp
    void Notify(Renderer& renderer, bool visible);
    std::vector<Handle<Component>> scratch;
    // Only renderers whose object has a listener are tested every frame; isVisible tests the
    // others when asked, against the frustum of the last pass.
    void AddRenderer(Renderer& renderer);
    void RemoveRenderer(Renderer& renderer);
    // A listener went live on the object: its live renderers are tested from now on.
    void Listen(SceneObject& object);
    bool Sees(const Bounds& bounds) const { return seeing && frustum.Intersects(bounds); }
    Frustum frustum{};
    bool seeing = false;  // a camera was there at the last pass
};

// Whether the component's class overrides OnBecameVisible or OnBecameInvisible.
bool ListensToVisibility(Component& component);
}  // namespace detail

}  // namespace engine
