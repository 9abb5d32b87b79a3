/*
 * Flies by tween and hits by trigger: FlyOnTarget stores the shot's values and starts the move,
 * and OnTriggerEnter deals damage and push to bodies that hold an entity. The object is destroyed
 * when the flight completes or at the contact that finds no penetration left, whichever comes
 * first.
 */
#include "Scripts/Skills/Weapons/Bullet.h"

#include "engine/Handle.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "tween/Tween.h"

#include "Scripts/Ecs/Flags/EnemyType/EnemyTypeCreep.h"
#include "Scripts/Ecs/Helper/Extension.h"
#include "Scripts/Enemy/EntityHolder.h"
#include "Scripts/Skills/SkillMath.h"

namespace Skills {

ENGINE_REGISTER_COMPONENT(Bullet, "Bullet");

void Bullet::FlyOnTarget(float damage, engine::Vec3 point, bool penetration, int penetrationPower, bool push,
                         float pushPower, Infrastructure::Services::ParentService& parentService, float radius) {
    _damage = damage;
    _point = point;
    _penetration = penetration;
    _pushing = push;
    _pushPower = pushPower;
    _parentService = &parentService;
    _radius = radius;
    // Zero when the point is where the bullet starts: it then pushes nothing.
    _movingDirection = UnitOrZero(point - transform().position());
    // Without penetration the authored count stays as it is, and OnTriggerEnter does not consult
    // it.
    if (penetration) _countOfPenetrations = penetrationPower;

    transform().LookAt(point);
    tween::Tween flight = tween::Move(transform(), point, FlightSeconds);
    if (_curve.empty()) flight.SetEase(tween::Ease::Linear);
    else flight.SetEase(_curve);
    // Held by handle, since a contact may destroy the bullet before the tween completes.
    flight.OnComplete([self = engine::Handle<Bullet>(this)] {
        if (Bullet* bullet = self.get()) engine::Destroy(bullet->object());
    });
}

void Bullet::OnTriggerEnter(engine::Component& other) {
    if (_spent) return;
    const Enemy::EntityHolder* holder = other.object().GetComponent<Enemy::EntityHolder>();
    // Bodies without an entity take no damage and use up no penetration.
    if (holder == nullptr) return;
    const ecs::Entity entity = holder->EcsEntity;
    Ecs::Helper::Extension::AddDamage(entity, _damage, true);
    if (_pushing && Ecs::Helper::Extension::World().Has<Ecs::Flags::EnemyType::EnemyTypeCreep>(entity))
        Ecs::Helper::Extension::AddPush(entity, _movingDirection * _pushPower);
    // With a count of 2, the first two bodies raise the counter to 1 and 2, and the third ends the
    // bullet.
    if (_penetration && _penetrationCounter < _countOfPenetrations) {
        ++_penetrationCounter;
        return;
    }
    _spent = true;
    engine::Destroy(object());
}

void Bullet::VisitFields(engine::FieldReader& fields) {
    fields("_curve", _curve)("_countOfPenetrations", _countOfPenetrations)("_taserSpherePrefab", _taserSpherePrefab)(
        "_pushingDistance", _pushingDistance);
}

}  // namespace Skills
