/*
 * Runs one hole from growth to blast with a single trigger collider. LaunchHole starts the growth,
 * the drift and the LifeTimer, which collapses the hole and hands over to Explode. _canPull and
 * _explosionDamage decide what an entering enemy meets: first the pull or the boss damage, later
 * the blast. StartMoving drives the drift here and is watched by the creeps' effects, so clearing
 * it also lets them go.
 */
#include "Scripts/Skills/Active/Blackhole/BlackholeSphere.h"

#include <stdexcept>

#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "physics/Collider.h"
#include "tween/Tween.h"

#include "Scripts/Ecs/Helper/Extension.h"
#include "Scripts/Enemy/EffectsHolder.h"
#include "Scripts/Enemy/EnemyHealth.h"
#include "Scripts/Enemy/EntityHolder.h"
#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Skills/Active/Blackhole/BlackholeEffect.h"
#include "Scripts/Skills/SkillMath.h"
#include "Scripts/Units/IPlayerTarget.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(BlackholeSphere, "BlackholeSphere");

using Ecs::Helper::Extension;

void BlackholeSphere::VisitFields(engine::FieldReader& fields) {
    fields("_blackholeProjectile", _blackholeProjectile)("_blackholeExplosion", _blackholeExplosion)(
        "_collider", _collider)("_blackholeEffect", _blackholeEffect)("_speed", _speed);
}

void BlackholeSphere::LaunchHole(float damage, float dotDamage, float radius, float duration, engine::Vec3 direction,
                                 Infrastructure::Factories::EnemyFactory* enemyFactory) {
    _damage = damage;
    _dotDamage = dotDamage;
    _radius = radius;
    _duration = duration;
    _direction = direction;
    _enemyFactory = enemyFactory;
    // Starts almost at nothing and swells to the full radius over GrowSeconds, so the reach grows
    // with it.
    transform().SetLocalScale(engine::Vec3(StartScale));
    tween::Scale(transform(), radius, GrowSeconds);
    ChooseTarget();
    if (physics::SphereCollider* collider = _collider.get()) collider->SetEnabled(true);
    _canPull = true;
    // Comes after ChooseTarget: from here on OnFrame moves toward _targetPos, which must already
    // hold a point.
    StartMoving = true;
    StartRoutine(LifeTimer());
}

// The nearest enemy on the ground, or a random step away while there is none.
void BlackholeSphere::ChooseTarget() {
    const engine::Vec3 position = transform().position();
    Units::IPlayerTarget* target = _enemyFactory != nullptr ? _enemyFactory->CheckNearestUnitForHole(position) : nullptr;
    _target = target != nullptr ? engine::Handle<engine::Transform>(&target->Transform())
                                : engine::Handle<engine::Transform>();
    if (target != nullptr) {
        const engine::Vec3 at = target->Transform().position();
        // The hole's own height is kept, so it drifts level and doesn't sink to the enemy's feet.
        _targetPos = {at.x, position.y, at.z};
    } else {
        // The height of the step is dropped: (0.6, 0.8, 0) moves the point 0.6 along x. With
        // _target empty, OnFrame chooses again on the next frame, so this point lasts until then.
        const engine::Vec3 step = UnitOrZero(engine::Random::Shared().InsideUnitSphere());
        _targetPos = {position.x + step.x, position.y, position.z + step.z};
    }
}

void BlackholeSphere::OnFrame() {
    if (!StartMoving) return;
    // Exactly 0: a lifted enemy, or one dead and pooled, is given up for another.
    const engine::Transform* target = _target.get();
    if (target == nullptr || target->position().y != 0.f || !target->object().activeInHierarchy()) ChooseTarget();
    transform().SetPosition(engine::MoveTowards(transform().position(), _targetPos, _speed * engine::Time::Delta()));
}

void BlackholeSphere::OnTriggerEnter(engine::Component& other) {
    auto* health = other.object().GetComponent<Enemy::EnemyHealth>();
    if (health == nullptr) return;
    auto* holder = other.object().GetComponent<Enemy::EntityHolder>();
    const Enemy::EnemyType kind = health->EnemyType();
    // Tested before the blast flag; with both flags down, as after the blast has spread, entering
    // does nothing.
    if (_canPull) {
        if (kind == Enemy::EnemyType::Boss && holder != nullptr) {
            StartDotBoss(*holder);
        } else if (kind == Enemy::EnemyType::Creep) {
            Enemy::EffectsHolder* effects = health->EffectsHolder.get();
            if (effects == nullptr) return;
            // Fails with the hole's name in the message, before the empty template is used.
            if (!_blackholeEffect)
                throw std::logic_error("black hole on \"" + object().name() + "\" has no _blackholeEffect");
            BlackholeEffect& effect = effects->CreateEffect<BlackholeEffect>(*_blackholeEffect.value);
            // The effect gets the hole's own speed and a reference to it before it is applied,
            // because its pull follows both.
            effect.SetParametres(_dotDamage, transform(), _speed, *this);
            effects->ApplyEffect(effect);
        }
    } else if (_explosionDamage && holder != nullptr) {
        // The blast hurts any enemy that has an EntityHolder, bosses included, but throws creeps
        // alone.
        Extension::AddDamage(holder->EcsEntity, _damage, true);
        if (kind == Enemy::EnemyType::Creep)
            Extension::AddExplosion(holder->EcsEntity, ExplosionStrength, transform().position(), ExplosionRadius,
                                    ExplosionUpwardModifier);
    }
}

void BlackholeSphere::OnTriggerExit(engine::Component& other) {
    const auto* health = other.object().GetComponent<Enemy::EnemyHealth>();
    if (health != nullptr && health->EnemyType() == Enemy::EnemyType::Boss && _bossDot.running()) StopRoutine(_bossDot);
}

void BlackholeSphere::StartDotBoss(Enemy::EntityHolder& holder) {
    // There is one damage routine for bosses, so a new entry replaces the running one and ticks
    // don't pile up.
    if (_bossDot.running()) StopRoutine(_bossDot);
    _bossDot = StartRoutine(DotBoss(engine::Handle<Enemy::EntityHolder>(&holder)));
}

engine::Routine BlackholeSphere::DotBoss(engine::Handle<Enemy::EntityHolder> holder) {
    while (_canPull) {
        // Looked up again after each wait, since the boss may be gone by then. At 10 damage the
        // ticks at 0, 0.3 and 0.6 s take 30.
        const Enemy::EntityHolder* boss = holder.get();
        if (boss == nullptr) break;
        Extension::AddDamage(boss->EcsEntity, _dotDamage, true);
        co_await engine::WaitSeconds(BossDotSeconds);
    }
}

engine::Routine BlackholeSphere::LifeTimer() {
    // Pulling goes on through the collapse. With a duration of 3 the blast comes at 3.5 s, is
    // fully spread at 3.6 and the object goes at 4.6.
    co_await engine::WaitSeconds(_duration);
    // The tween may finish after the hole is destroyed, so the callback holds a handle and checks
    // it.
    engine::Handle<BlackholeSphere> self(this);
    tween::Scale(transform(), CollapsedScale, CollapseSeconds).SetEase(tween::Ease::InBack).OnComplete([self] {
        if (BlackholeSphere* hole = self.get()) hole->Explode();
    });
}

void BlackholeSphere::Explode() {
    StartMoving = false;
    tween::MoveY(transform(), 0.f, 0.01f);
    // Off and on again: the enemies inside enter anew, now into the blast.
    physics::SphereCollider* collider = _collider.get();
    if (collider != nullptr) collider->SetEnabled(false);
    // Both flags change while the collider is off, so the enemies entering anew find the blast
    // already set. Clearing this one also ends the boss damage loop at its next check.
    _canPull = false;
    _explosionDamage = true;
    if (collider != nullptr) collider->SetEnabled(true);
    if (engine::SceneObject* visual = _blackholeProjectile.get()) visual->SetActive(false);
    if (engine::SceneObject* blast = _blackholeExplosion.get()) blast->SetActive(true);
    engine::Handle<BlackholeSphere> self(this);
    // The blast spreads to twice the pulling scale, 8 for a radius of 4, and so catches enemies
    // that stood outside the hole.
    tween::Scale(transform(), _radius * 2.f, BlastSeconds).OnComplete([self] {
        BlackholeSphere* hole = self.get();
        if (hole == nullptr) return;
        // Enemies walking in while the object lingers take no damage.
        hole->_explosionDamage = false;
        engine::Destroy(hole->object(), LingerSeconds);
    });
}

}  // namespace Skills::Active
