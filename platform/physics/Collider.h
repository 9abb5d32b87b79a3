// Collider components: sphere, capsule and box shapes on an object's layer, solid or trigger,
// sized by their fields times the transform's scale. Switched-off colliders leave the simulation.
#pragma once

#include <cstdint>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace physics {

class RigidBody;
class World;

enum class ShapeKind : std::uint8_t { Sphere, Capsule, Box };

// The world reads the fields and the transform every step, so changes (a growing sphere, a
// tweened scale) take effect at the next step; setters also refresh queries at once. A collider
// moves with the nearest live RigidBody among its object and parents, when there is one.
class Collider : public engine::Component {
public:
    ShapeKind kind() const { return kind_; }
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    engine::Vec3 center() const { return center_; }  // local to the transform
    void SetCenter(engine::Vec3 center);

    RigidBody* attachedBody() const;
    // World box as of the last step (or since going live); empty when not in the simulation.
    engine::Bounds bounds() const;

    void VisitFields(engine::FieldReader& fields) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Collider(ShapeKind kind) : kind_(kind) {}
    // Tells the world a field changed.
    void Changed();

private:
    friend class World;
    ShapeKind kind_;
    bool isTrigger_ = false;
    engine::Vec3 center_{0};
    int slot_ = -1;
};

class SphereCollider : public Collider {
public:
    SphereCollider() : Collider(ShapeKind::Sphere) {}
    float radius() const { return radius_; }
    void SetRadius(float radius);
    void VisitFields(engine::FieldReader& fields) override;

private:
    float radius_ = 0.5f;
};

// Upright along the local y axis; `height` includes the two caps.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider() : Collider(ShapeKind::Capsule) {}
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    void VisitFields(engine::FieldReader& fields) override;

private:
    float radius_ = 0.5f;
    float height_ = 2.f;
};

class BoxCollider : public Collider {
public:
    BoxCollider() : Collider(ShapeKind::Box) {}
    engine::Vec3 size() const { return size_; }
    void SetSize(engine::Vec3 size);
    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::Vec3 size_{1};
};

}  // namespace physics
