// A status effect that a skill puts on one enemy (burning, freezing, pulling...), run by the
// enemy's effects holder, which fills in the enemy's parts before starting it.
#pragma once

#include "ecs/Entity.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "rx/Subject.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
namespace physics {
class RigidBody;
}
namespace Enemy {
class EnemyHealth;
class EntityHolder;
}  // namespace Enemy

namespace Skills {

class Effect : public engine::Component {
public:
    // Raised when the effect ends. StopEffect must raise it, once, before it returns: the
    // holder unregisters and destroys the effect from here.
    rx::Event<> EffectEnd;

    engine::Handle<engine::SceneObject> EnemyObject;
    engine::Handle<engine::Transform> EnemyTransform;
    engine::Handle<physics::RigidBody> EnemyRigidbody;
    engine::Handle<Enemy::EnemyHealth> EnemyHealth;
    engine::Handle<Enemy::EntityHolder> EntityHolder;

    // The enemy's entity as its holder has it now; a dead entity when the enemy is gone.
    ecs::Entity Entity() const;

    virtual void StartEffect() = 0;
    virtual void StopEffect() = 0;
};

}  // namespace Skills
