// One poison puddle: it falls onto its mark, removes it and spreads; the last body that stepped
// in takes a tick at once and one every _dotDelay seconds, until any body steps out.
#pragma once

#include "engine/Component.h"
#include "engine/Curve.h"
#include "engine/Handle.h"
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

namespace Skills::BossSkills::PoisonPuddle {

class PoisonPuddleZoneDestroyer;

class PoisonPuddle : public engine::Component {
public:
    static constexpr float FallSeconds = 0.75f;
    static constexpr float RestHeight = 0.1f;

    void DropPoisonPuddle(float damage, float radius, float zoneDuration, PoisonPuddleZoneDestroyer& zoneDestroyer);
    void PoisonPuddleExplode();

    void VisitFields(engine::FieldReader& fields) override;
    void OnTriggerEnter(engine::Component& other) override;
    void OnTriggerExit(engine::Component& other) override;

private:
    engine::Routine DealDamage();

    float _dotDelay = 1.f;
    engine::Handle<engine::SceneObject> _poisonExplosion;
    engine::Handle<engine::Renderer> _renderer;
    engine::Handle<physics::Collider> _collider;
    engine::Curve _curve;
    engine::Handle<PoisonPuddleZoneDestroyer> _zoneDestroyer;
    engine::Handle<Enemy::EntityHolder> _damageable;
    float _damage = 0.f;
    float _radius = 0.f;
    float _zoneDuration = 0.f;
};

}  // namespace Skills::BossSkills::PoisonPuddle
