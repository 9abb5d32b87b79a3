// Position, rotation and scale of a scene object, local to its parent, with the world pose derived.
// Reparenting keeps the world pose unless asked otherwise; child order is the sibling order.
#pragma once

#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& object() const { return owner_; }
    const std::shared_ptr<detail::Life>& life() const;

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    void SetLocalRotation(Quat r) { localRotation_ = glm::normalize(r); }
    void SetLocalScale(Vec3 s) { localScale_ = s; }
    Vec3 localEulerAngles() const { return ToEuler(localRotation_); }
    void SetLocalEulerAngles(Vec3 degrees) { localRotation_ = FromEuler(degrees); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void SetPosition(Vec3 world);
    void SetRotation(Quat world);
    Vec3 eulerAngles() const { return ToEuler(rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPositionAndRotation(Vec3 p, Quat r) {
        SetPosition(p);
        SetRotation(r);
    }

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }

    void LookAt(Vec3 worldTarget, Vec3 up = kUp);
    void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }
    // Rotates by Euler degrees about the local axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation_ * FromEuler(degrees)); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);

    glm::mat4 localToWorld() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }

    Transform* parent() const { return parent_; }
    // Moves under `newParent` (null: the scene root). Keeps the world pose when asked.
    void SetParent(Transform* newParent, bool keepWorldPose = true);
    bool IsChildOf(const Transform& ancestor) const;
    Transform* root();

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& child(int index) const { return *children_[static_cast<size_t>(index)]; }
    const std::vector<Transform*>& children() const { return children_; }
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // The descendant at a slash-separated path of names, or null.
    Transform* Find(std::string_view path);

private:
    friend class SceneObject;
    friend class SceneManager;
    SceneObject& owner_;
    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
