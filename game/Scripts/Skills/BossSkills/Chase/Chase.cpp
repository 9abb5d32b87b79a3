/*
 * Moves a shot along its own forward direction and spends it on the first touched body that has an
 * entity holder. SetParameters has to supply the damage before a contact, as it starts at zero.
 */
#include "Scripts/Skills/BossSkills/Chase/Chase.h"

#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include "Scripts/Enemy/EntityHolder.h"
#include "Scripts/Skills/BossSkills/BossSkillHit.h"

namespace Skills::BossSkills::Chase {

ENGINE_REGISTER_COMPONENT(Chase, "Chase");

// Bounds the range too: 10 s at 10 units a second is about 100 units.
void Chase::OnCreate() { engine::Destroy(object(), LongestFlightSeconds); }

void Chase::OnPhysicsStep() {
    transform().SetPosition(transform().position() + transform().forward() * (engine::Time::FixedDelta() * Speed));
}

void Chase::DealDamage() {
    if (const Enemy::EntityHolder* holder = _damageable.get()) BossSkillHit::Deal(*holder, _damage);
}

void Chase::OnTriggerEnter(engine::Component& other) {
    Enemy::EntityHolder* holder = BossSkillHit::HolderOf(other);
    if (holder == nullptr || _spent) return;
    // Set before the damage, so a further contact before the object is gone does nothing.
    _spent = true;
    _damageable = engine::Handle<Enemy::EntityHolder>(holder);
    DealDamage();
    engine::Destroy(object());
}

}  // namespace Skills::BossSkills::Chase
