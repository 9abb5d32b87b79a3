// One black hole: it grows, drifts toward the nearest enemy on the ground and pulls in the creeps
// it touches (a boss inside takes damage over time); when its time is over it collapses and
// explodes, damaging everything inside and hurling the creeps away.
#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
namespace physics {
class SphereCollider;
}
namespace Enemy {
class EntityHolder;
}
namespace Infrastructure::Factories {
class EnemyFactory;
}

namespace Skills::Active {

class BlackholeSphere : public engine::Component {
public:
    static constexpr float GrowSeconds = 1.5f;
    static constexpr float StartScale = 0.001f;
    static constexpr float CollapseSeconds = 0.5f;
    static constexpr float CollapsedScale = 0.1f;
    static constexpr float BlastSeconds = 0.1f;
    static constexpr float LingerSeconds = 1.f;
    static constexpr float BossDotSeconds = 0.3f;
    static constexpr float ExplosionStrength = 80.f;
    static constexpr float ExplosionRadius = 100.f;
    static constexpr float ExplosionUpwardModifier = 1.f;

    // Read by the pulled creeps' effects: they follow the hole while it drifts.
    bool StartMoving = false;

    void LaunchHole(float damage, float dotDamage, float radius, float duration, engine::Vec3 direction,
                    Infrastructure::Factories::EnemyFactory* enemyFactory);
    void StartDotBoss(Enemy::EntityHolder& holder);

    bool canPull() const { return _canPull; }
    bool explosionDamage() const { return _explosionDamage; }
    engine::Vec3 targetPos() const { return _targetPos; }
    engine::Transform* target() const { return _target.get(); }
    float radius() const { return _radius; }
    engine::Vec3 direction() const { return _direction; }

    void OnFrame() override;
    void OnTriggerEnter(engine::Component& other) override;
    void OnTriggerExit(engine::Component& other) override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    void ChooseTarget();
    engine::Routine LifeTimer();
    engine::Routine DotBoss(engine::Handle<Enemy::EntityHolder> holder);
    void Explode();

    engine::Handle<engine::SceneObject> _blackholeProjectile;
    engine::Handle<engine::SceneObject> _blackholeExplosion;
    engine::Handle<physics::SphereCollider> _collider;
    engine::TemplateRef _blackholeEffect;
    float _speed = 4.f;
    bool _canPull = false;
    bool _explosionDamage = false;
    float _damage = 0.f;
    float _dotDamage = 0.f;
    float _radius = 0.f;
    float _duration = 0.f;
    engine::Vec3 _direction{0.f};
    // The enemy drifted toward, by its transform; the point it stood at when chosen.
    engine::Handle<engine::Transform> _target;
    engine::Vec3 _targetPos{0.f};
    engine::RoutineHandle _bossDot;
    Infrastructure::Factories::EnemyFactory* _enemyFactory = nullptr;
};

}  // namespace Skills::Active
