// The coupling's explosive: it arcs onto its target and explodes, then hops on away from where
// it was thrown, each hop 2 units shorter, exploding after each; every explosion damages what it
// reaches for a tenth of a second and pulls and stuns creeps.
#pragma once

#include "engine/Component.h"
#include "engine/Curve.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class SceneObject;
}
namespace physics {
class Collider;
}

namespace Skills::Active {

class CouplingSphere : public engine::Component {
public:
    static constexpr float ExplosionSeconds = 0.1f;
    static constexpr float LingerSeconds = 0.7f;
    static constexpr float HopStep = 2.f;
    static constexpr float HopHeight = 0.2f;
    static constexpr float PullStrength = 30.f;

    void ThrowCouplimg(float damage, float radius, float stunDuration, int jumps, engine::Vec3 target);
    void NextJump();
    void CouplingExplode();

    float damage() const { return _damage; }
    float radius() const { return _radius; }
    float stunDuration() const { return _stunDuration; }
    int jumps() const { return _jumps; }
    bool explosionDamage() const { return _explosionDamage; }
    int explosions() const { return _explosions; }

    void OnTriggerEnter(engine::Component& other) override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    void SetColliderEnabled(bool enabled);

    engine::Handle<engine::SceneObject> _projectile;
    engine::Handle<engine::SceneObject> _couplingFilling;
    engine::Handle<physics::Collider> _collider;
    engine::Curve _curve;
    engine::TemplateRef _couplingEffect;
    float _damage = 0.f;
    float _radius = 0.f;
    float _stunDuration = 0.f;
    int _jumps = 0;
    bool _explosionDamage = false;
    engine::Vec3 _startPosToJump{0.f};
    int _explosions = 0;
};

}  // namespace Skills::Active
