/*
 * Measures the distance between boss and hero each frame, and uses the result to decide whether an
 * activation moves the boss. Teleporting suspends the boss's movement, relocates it and starts
 * StopAbilities, which gives the movement back. Activate waits for the same HoldSeconds alongside
 * that routine, and it waits even when no jump took place.
 */
#include "Scripts/Skills/BossSkills/Teleport/TeleportSkill.h"

#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "physics/RigidBody.h"

#include "Scripts/Enemy/EnemyAnimations.h"
#include "Scripts/Enemy/EntityHolder.h"

namespace Skills::BossSkills::Teleport {

ENGINE_REGISTER_COMPONENT(TeleportSkill, "TeleportSkill");

void TeleportSkill::OnCreate() {
    _boss = engine::Handle<engine::Transform>(&Boss());
    _entityHolder = engine::Handle<Enemy::EntityHolder>(object().GetComponentInParent<Enemy::EntityHolder>());
    _enemyAnimations = engine::Handle<Enemy::EnemyAnimations>(object().GetComponentInParent<Enemy::EnemyAnimations>());
}

void TeleportSkill::OnFrame() {
    const engine::Transform* boss = _boss.get();
    const engine::Transform* hero = PlayerTransform.get();
    if (boss == nullptr || hero == nullptr) return;
    _distanceToTarget = glm::distance(boss->position(), hero->position());
    // Exactly 0.5 units already counts as far enough; nearer than that, Teleporting does nothing.
    _inAction = !(_distanceToTarget < NearerThan);
}

engine::Routine TeleportSkill::Activate() {
    Teleporting();
    co_await engine::WaitSeconds(HoldSeconds);
}

void TeleportSkill::Teleporting() {
    engine::Transform* boss = _boss.get();
    const engine::Transform* hero = PlayerTransform.get();
    if (!_inAction || boss == nullptr || hero == nullptr) return;
    // Suspended only after the checks above, because an early return starts no StopAbilities and
    // the movement would stay suspended.
    SuspendBossMovement();
    const engine::Vec3 v = engine::Random::Shared().OnUnitSphere();
    const engine::Vec3 at = hero->position();
    // Dropping the height of the unit vector keeps the point within Spread on the ground plane,
    // often closer. With the hero at (10, 0, 4) and v = (0.6, 0, 0.8), the boss goes to (11.2, 0,
    // 5.6). The height is 0 whatever the hero's is.
    const engine::Vec3 to(at.x + Spread * v.x, 0.f, at.z + Spread * v.z);
    // A boss with a rigid body is moved through physics; the transform is set directly only when
    // there is none.
    if (physics::RigidBody* body = boss->object().GetComponent<physics::RigidBody>())
        body->MovePosition(to);
    else
        boss->SetPosition(to);
    StartRoutine(StopAbilities());
}

engine::Routine TeleportSkill::StopAbilities() {
    co_await engine::WaitSeconds(HoldSeconds);
    _inAction = false;
    RestoreBossMovement();
}

}  // namespace Skills::BossSkills::Teleport
