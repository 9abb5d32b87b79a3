/*
 * Derives world poses by walking up the parent chain on each call; nothing is cached, so moving a
 * parent shows at once in its descendants. The world setters convert back to local values.
 * SetParent keeps parent_ and the children_ lists in step and then lets the owner refresh its
 * active state.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/SceneObject.h"

namespace engine {

glm::mat4 Transform::localToWorld() const {
    glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1), localScale_);
    return parent_ ? parent_->localToWorld() * local : local;
}

// Parent scale counts too: local (1,0,0) under an unrotated root at (10,0,0) with scale 2 gives
// (12,0,0).
Vec3 Transform::position() const {
    return parent_ ? Vec3(parent_->localToWorld() * Vec4(localPosition_, 1)) : localPosition_;
}

Quat Transform::rotation() const {
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

// Multiplies per axis and ignores rotation, so it is inexact under rotated, unevenly scaled
// parents.
Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::SetPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

void Transform::SetRotation(Quat world) {
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : glm::normalize(world);
}

Vec3 Transform::TransformPoint(Vec3 local) const { return Vec3(localToWorld() * Vec4(local, 1)); }

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return Vec3(glm::inverse(localToWorld()) * Vec4(world, 1));
}

void Transform::LookAt(Vec3 worldTarget, Vec3 up) {
    const Vec3 direction = worldTarget - position();
    // A target at the transform's own position gives no direction, so the rotation stays.
    if (glm::length(direction) < 1e-6f) return;
    SetRotation(LookRotation(direction, up));
}

// Turns the offset from the point as well as the object: (3,0,0) turned 180 degrees about the y
// axis through (1,0,0) lands at (-1,0,0).
void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat q = glm::angleAxis(glm::radians(degrees), SafeNormalize(axis));
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::SetParent(Transform* newParent, bool keepWorldPose) {
    if (newParent == parent_) return;
    // A cycle would make every walk up the parents endless.
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) return;
    // Read before parent_ changes, or these would describe the pose under the new parent.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorldPose) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1);
        // World scale 6 under parent scale 2 becomes local 3; a zero parent axis gives 0 instead
        // of a division by zero.
        localScale_ = Vec3(ps.x ? worldScale.x / ps.x : 0, ps.y ? worldScale.y / ps.y : 0,
                           ps.z ? worldScale.z / ps.z : 0);
    }
    if (parent_) owner_.persistent_ = false;
    // Comes last because it can run component callbacks, which should find the tree and pose
    // finished.
    owner_.RefreshActive(parent_ ? parent_->object().activeInHierarchy() : true);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    std::erase(s, this);
    // The size is taken after the removal: with four siblings, SetAsLastSibling passes 4, which
    // clamps to 3, the end.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// An empty path returns this transform, and "a//b" equals "a/b". The first child with a matching
// name is taken without backtracking, so a later namesake is not tried.
Transform* Transform::Find(std::string_view path) {
    Transform* current = this;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (name.empty() || name == ".") continue;
        Transform* next = nullptr;
        for (Transform* c : current->children_)
            if (c->object().name() == name) {
                next = c;
                break;
            }
        current = next;
    }
    return current;
}

}  // namespace engine
