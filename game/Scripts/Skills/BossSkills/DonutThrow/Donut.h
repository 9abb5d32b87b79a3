// The thrown copy of a boss's donut: it arcs onto its mark (the held one hidden meanwhile),
// removes it, bursts and hurts every body in the burst once during half a second.
#pragma once

#include "engine/Component.h"
#include "engine/Curve.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class Renderer;
class SceneObject;
}  // namespace engine
namespace physics {
class Collider;
}
namespace Enemy {
class EntityHolder;
}

class BossDonut;
class DonutZoneDestroyer;

class Donut : public engine::Component {
public:
    static constexpr float HitSeconds = 0.5f;
    static constexpr float LingerSeconds = 1.5f;

    void SetParameters(float damage, float radius);
    void ThrowDonut(engine::Vec3 target, DonutZoneDestroyer& zoneDestroyer);
    void ExplodeDonut();

    void OnCreate() override;
    void VisitFields(engine::FieldReader& fields) override;
    void OnTriggerEnter(engine::Component& other) override;

private:
    engine::Routine Burst();

    engine::Handle<engine::Renderer> _meshRenderer;
    engine::Handle<physics::Collider> _collider;
    engine::Curve _curve;
    engine::Handle<engine::SceneObject> _particles;
    engine::Handle<DonutZoneDestroyer> _zoneDestroyer;
    engine::Handle<BossDonut> _bossDonut;
    float _damage = 0.f;
    float _radius = 0.f;
    engine::Handle<Enemy::EntityHolder> _damageable;
};
