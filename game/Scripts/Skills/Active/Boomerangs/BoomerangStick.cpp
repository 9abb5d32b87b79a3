/*
 * Moves one projectile out and back with two routines that run one after the other, a step per
 * frame. ThrowBoomerang stores the flight's values and starts the outward routine, which ends by
 * starting the return routine, and that one destroys the object when it finishes. Trigger hits
 * count _hitCount down, and the outward routine reads it to turn back early.
 */
#include "Scripts/Skills/Active/Boomerangs/BoomerangStick.h"

#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include "Scripts/Ecs/Helper/Extension.h"
#include "Scripts/Enemy/EntityHolder.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(BoomerangStick, "BoomerangStick");

void BoomerangStick::VisitFields(engine::FieldReader& fields) { fields("_speed", _speed)("_hitCount", _hitCount); }

void BoomerangStick::ThrowBoomerang(float damage, float speed, float range, engine::Vec3 target,
                                    engine::Transform& player, int hitCount) {
    _damage = damage;
    _speed = speed;
    _range = range;
    _target = target;
    _player = &player;
    _hitCount = hitCount;
    StartRoutine(MoveToTarget());
}

engine::Routine BoomerangStick::MoveToTarget() {
    for (;;) {
        const engine::Vec3 position = transform().position();
        if (engine::Distance(position, _target) <= ArriveDistance) break;
        transform().SetPosition(engine::MoveTowards(position, _target, _speed * SpeedScale * engine::Time::Delta()));
        // Checked after the step, so a boomerang thrown with a count of 0 still moves once before
        // it turns.
        if (_hitCount <= 0) break;
        co_await engine::NextFrame();
    }
    StartMoveToPlayer();
}

void BoomerangStick::StartMoveToPlayer() {
    _returning = true;
    StartRoutine(MoveToPlayer());
}

engine::Routine BoomerangStick::MoveToPlayer() {
    for (;;) {
        // A thrower gone (the run ended) takes its boomerangs with it.
        const engine::Transform* player = _player.get();
        if (player == nullptr) break;
        const engine::Vec3 position = transform().position();
        // Height is left out because the boomerang steers for a point above the thrower; the full
        // distance would stay over CatchDistance even on arrival.
        if (engine::Distance(engine::Flat(position), engine::Flat(player->position())) <= CatchDistance) break;
        transform().SetPosition(engine::MoveTowards(position, player->position() + engine::kUp,
                                                    _speed * SpeedScale * engine::Time::Delta()));
        co_await engine::NextFrame();
    }
    engine::Destroy(object());
}

void BoomerangStick::OnTriggerEnter(engine::Component& other) {
    const auto* holder = other.object().GetComponent<Enemy::EntityHolder>();
    if (holder == nullptr) return;
    Ecs::Helper::Extension::AddDamage(holder->EcsEntity, _damage, true);
    // Hits on the way back count down too, so the value can go below zero.
    --_hitCount;
}

}  // namespace Skills::Active
