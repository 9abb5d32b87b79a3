/*
 * Carries the boss through one tweened leap. Activate calls Jump, which suspends movement, opens
 * the hit collider and starts the tween; the tween's end calls Land, which undoes these. _inTheAir
 * is set between the two and decides whether a touch hurts.
 */
#include "Scripts/Skills/BossSkills/Jump/JumpSkill.h"

#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "physics/Collider.h"
#include "tween/Tween.h"

#include "Scripts/Enemy/EnemyAnimations.h"
#include "Scripts/Enemy/EntityHolder.h"
#include "Scripts/Skills/BossSkills/BossSkillHit.h"

namespace Skills::BossSkills::Jump {

ENGINE_REGISTER_COMPONENT(JumpSkill, "JumpSkill");

void JumpSkill::VisitFields(engine::FieldReader& fields) {
    BossSkillBehaviour::VisitFields(fields);
    fields("_jumpSpeed", _jumpSpeed)("_collider", _collider)("_jumpHeight", _jumpHeight);
}

void JumpSkill::OnCreate() {
    _boss = engine::Handle<engine::Transform>(&Boss());
    _enemyAnimations = engine::Handle<Enemy::EnemyAnimations>(object().GetComponentInParent<Enemy::EnemyAnimations>());
    _entityHolder = engine::Handle<Enemy::EntityHolder>(object().GetComponentInParent<Enemy::EntityHolder>());
    if (physics::Collider* collider = _collider.get()) collider->SetEnabled(false);
}

engine::Routine JumpSkill::Activate() {
    Jump();
    // A fixed wait in seconds, apart from the leap's own length: the routine can end while the
    // boss is still in the air.
    co_await engine::WaitSeconds(_jumpSpeed);
}

void JumpSkill::Jump() {
    engine::Transform* boss = _boss.get();
    const engine::Transform* hero = PlayerTransform.get();
    // Checked before anything changes, since only Land gives movement back and without a tween it
    // would not run.
    if (boss == nullptr || hero == nullptr) return;
    SuspendBossMovement();
    if (physics::Collider* collider = _collider.get()) collider->SetEnabled(true);
    _inTheAir = true;
    const engine::Vec3 v = engine::Random::Shared().OnUnitSphere();
    // Dropping y shortens the offset: v = (0.6, 0.64, 0.48) lands the boss (0.9, 0, 0.72) from the
    // hero.
    _jumpDestination = hero->position() + Spread * engine::Vec3(v.x, 0.f, v.z);
    _jumpDestination.y = 0.f;
    const engine::Vec3 from = transform().position();
    // Flat distance sets both height and time: 8 units give a leap 4 high lasting 1 s.
    const float d = glm::distance(engine::Vec2(from.x, from.z), engine::Vec2(_jumpDestination.x, _jumpDestination.z));
    if (Enemy::EnemyAnimations* animations = _enemyAnimations.get()) animations->DoJump(d * SecondsPerUnit);
    // The skill may be gone when the tween ends, so the callback looks it up again.
    const engine::Handle<JumpSkill> self(this);
    tween::Jump(*boss, _jumpDestination, d * HeightPerUnit, 1, d * SecondsPerUnit)
        .SetEase(tween::Ease::OutQuint)
        .OnComplete([self] {
            if (JumpSkill* skill = self.get()) skill->Land();
        });
}

void JumpSkill::Land() {
    RestoreBossMovement();
    if (physics::Collider* collider = _collider.get()) collider->SetEnabled(false);
    _inTheAir = false;
}

void JumpSkill::OnTriggerEnter(engine::Component& other) {
    if (_inTheAir) BossSkillHit::Deal(other, ResultDamage());
}

}  // namespace Skills::BossSkills::Jump
