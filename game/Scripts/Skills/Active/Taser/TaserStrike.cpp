/*
 * Flies a spark from enemy to enemy, one step per frame. OnFrame either ends the spark, looks for
 * another target, strikes or moves closer; a strike uses up one of _strikeNumber and searches
 * again at once. Targets are held by handles to their health, so one destroyed in flight reads as
 * null and leads to a new search. Once _ending is set, the object only waits for its delayed
 * destruction.
 */
#include "Scripts/Skills/Active/Taser/TaserStrike.h"

#include "engine/Particles.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include "Scripts/Ecs/Helper/Extension.h"
#include "Scripts/Enemy/EnemyHealth.h"
#include "Scripts/Enemy/EntityHolder.h"
#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Skills/Active/Taser/TaserSphere.h"
#include "Scripts/Units/IPlayerTarget.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(TaserStrike, "TaserStrike");

namespace {

bool Alive(const Enemy::EnemyHealth* health) {
    return health != nullptr && health->object().activeInHierarchy() && health->Health.Value() > 0.f;
}

}  // namespace

void TaserStrike::VisitFields(engine::FieldReader& fields) {
    fields("_speed", _speed)("_strikeRadius", _strikeRadius)("_taserSpherePrefab", _taserSpherePrefab)("_effect",
                                                                                                     _effect);
}

void TaserStrike::Strike(float damage, int strikeNumber, float radius, float stunDuration,
                         Units::IPlayerTarget& firstTarget, Infrastructure::Factories::EnemyFactory& enemyFactory) {
    _damage = damage;
    _strikeNumber = strikeNumber;
    _radius = radius;
    _stunDuration = stunDuration;
    _enemyFactory = &enemyFactory;
    SetTarget(&firstTarget);
}

void TaserStrike::SetTarget(Units::IPlayerTarget* target) {
    _currentUnit = target;
    _currentTarget = target != nullptr ? engine::Handle<Enemy::EnemyHealth>(&target->GetEnemyHealth())
                                       : engine::Handle<Enemy::EnemyHealth>();
}

void TaserStrike::OnFrame() {
    if (_ending) return;
    _age += engine::Time::Delta();
    if (_strikeNumber < 1 || _age > MaxLifeSeconds) {
        End();
        return;
    }
    Enemy::EnemyHealth* target = _currentTarget.get();
    // The enemy struck last is refused as well, so the spark cannot hit the same one twice in a
    // row.
    if (!Alive(target) || target == _prevTarget.get()) {
        StrikeAgain();
        return;
    }
    const engine::Vec3 position = transform().position();
    const engine::Vec3 offset = target->transform().position() - position;
    _distance = glm::length(offset);
    if (_distance < HitDistance) {
        Hit(*target);
    } else if (_distance < GiveUpDistance) {
        const float step = _speed * engine::Time::Delta();
        // A step longer than the remaining way lands on the target instead of overshooting. Speed
        // 4 over 0.02 s moves 0.08.
        transform().SetPosition(step >= _distance ? position + offset : position + offset * (step / _distance));
    } else {
        StrikeAgain();
    }
}

void TaserStrike::Hit(Enemy::EnemyHealth& target) {
    if (engine::ParticleSystem* effect = _effect.get(); effect != nullptr && effect->object().activeInHierarchy())
        effect->Play();
    SpawnTaserSphere(target);
    if (target.EnemyType() == Enemy::EnemyType::Creep) {
        if (auto* holder = target.GetComponent<Enemy::EntityHolder>())
            Ecs::Helper::Extension::AddStunWithFx(holder->EcsEntity, _stunDuration);
    }
    _prevTarget = engine::Handle<Enemy::EnemyHealth>(&target);
    // Reset before StrikeAgain, which counts the jump itself as the first retarget.
    _retargetsWithoutHit = 0;
    --_strikeNumber;
    if (_strikeNumber >= 1)
        StrikeAgain();
    else
        End();
}

void TaserStrike::SpawnTaserSphere(Enemy::EnemyHealth& target) {
    engine::InstantiateArgs args;
    args.parent = transform().parent();
    args.position = target.transform().position();
    // The struck enemy takes the full damage directly below, the sphere deals half: with damage
    // 20, 20 and 10.
    FromTemplate<TaserSphere>(_taserSpherePrefab, args).Splash(_damage * SplashShare, _radius);
    if (auto* holder = target.GetComponent<Enemy::EntityHolder>())
        Ecs::Helper::Extension::AddDamage(holder->EcsEntity, _damage, true);
}

void TaserStrike::StrikeAgain() {
    if (_ending) return;
    // The fourth search in a row without a hit ends the spark. With the default radius of 12, a
    // search can find an enemy 9 away, which OnFrame gives up next frame for being beyond 8.
    if (++_retargetsWithoutHit > MaxRetargetsWithoutHit || _enemyFactory == nullptr) {
        End();
        return;
    }
    // _currentUnit is a raw pointer, so it is passed on only while the health handle shows its
    // enemy alive.
    Units::IPlayerTarget* current = Alive(_currentTarget.get()) ? _currentUnit : nullptr;
    Units::IPlayerTarget* next = _enemyFactory->CheckNearestUnit(_strikeRadius, transform().position(), current);
    // Finding only the enemy just struck means there is nobody to jump to.
    if (next == nullptr || &next->GetEnemyHealth() == _prevTarget.get()) {
        End();
        return;
    }
    SetTarget(next);
}

void TaserStrike::End() {
    if (_ending) return;
    _ending = true;
    engine::Destroy(object(), EndDelaySeconds);
}

}  // namespace Skills::Active
