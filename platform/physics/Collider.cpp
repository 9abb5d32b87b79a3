/*
 * Connects collider components to the physics world of their scene's runtime. Enabling adds a
 * collider and disabling removes it; a slot_ of zero or more marks it as taking part. Shape
 * setters store the value and call Changed, which refreshes the world only for a collider taking
 * part, so setting up one that is off costs no world work.
 */
#include "physics/Collider.h"

#include "engine/Fields.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "physics/World.h"

namespace physics {
namespace {
World& WorldOf(const engine::Component& c) { return World::Of(c.object().scene().runtime()); }
}  // namespace

void Collider::SetTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    // Outside the simulation the flag is enough; OnEnable adds the collider with it later.
    if (slot_ < 0) {
        isTrigger_ = trigger;
        return;
    }
    // A different kind of participant: it leaves and comes back, reporting enters anew.
    World& world = WorldOf(*this);
    // The flag changes only between Remove and Add, so the world does not see it switch on a
    // collider it holds.
    world.Remove(*this);
    isTrigger_ = trigger;
    world.Add(*this);
}

void Collider::SetCenter(engine::Vec3 center) {
    center_ = center;
    Changed();
}

void Collider::Changed() {
    if (slot_ >= 0) WorldOf(*this).Refresh(*this);
}

// Null when outside the simulation, even if a parent has a body.
RigidBody* Collider::attachedBody() const { return slot_ >= 0 ? WorldOf(*this).AttachedBody(*this) : nullptr; }

engine::Bounds Collider::bounds() const { return slot_ >= 0 ? WorldOf(*this).BoundsOf(*this) : engine::Bounds{}; }

// Fills the fields directly, without SetTrigger or Changed.
void Collider::VisitFields(engine::FieldReader& f) { f("isTrigger", isTrigger_)("center", center_); }

void Collider::OnEnable() { WorldOf(*this).Add(*this); }

void Collider::OnDisable() { WorldOf(*this).Remove(*this); }

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    Changed();
}

void SphereCollider::VisitFields(engine::FieldReader& f) {
    Collider::VisitFields(f);
    f("radius", radius_);
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    Changed();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    Changed();
}

void CapsuleCollider::VisitFields(engine::FieldReader& f) {
    Collider::VisitFields(f);
    f("radius", radius_)("height", height_);
}

void BoxCollider::SetSize(engine::Vec3 size) {
    size_ = size;
    Changed();
}

void BoxCollider::VisitFields(engine::FieldReader& f) {
    Collider::VisitFields(f);
    f("size", size_);
}

}  // namespace physics
