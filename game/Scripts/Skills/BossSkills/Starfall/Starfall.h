// One falling star: it drops from above its mark in a second, removes the mark, bursts to its
// size and hurts every body in the burst once during 0.7 s, then goes a second later.
#pragma once

#include "engine/Component.h"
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

namespace Skills::BossSkills::Starfall {

class StarfallZoneDestroyer;

class Starfall : public engine::Component {
public:
    static constexpr float FallSeconds = 1.f;
    static constexpr float HitSeconds = 0.7f;
    static constexpr float LingerSeconds = 1.f;

    void DropStarfall(float damage, float radius, StarfallZoneDestroyer& starfallZone);
    void DealDamage();

    void VisitFields(engine::FieldReader& fields) override;
    void OnTriggerEnter(engine::Component& other) override;

private:
    void Explode();
    engine::Routine Burst();

    engine::Handle<engine::SceneObject> _grenadeFilling;
    engine::Handle<engine::Renderer> _renderer;
    engine::Handle<physics::Collider> _collider;
    engine::Handle<StarfallZoneDestroyer> _starfallZoneDestroyer;
    engine::Handle<Enemy::EntityHolder> _entityHolder;
    float _damage = 0.f;
    float _radius = 0.f;
};

}  // namespace Skills::BossSkills::Starfall
