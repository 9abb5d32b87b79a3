/*
 * Stuns one creep at once, throws it after a short delay and reports its end later, all in one
 * timed routine. SetParametres has to come before StartEffect, because the throw reads the stored
 * point and strength.
 */
#include "Scripts/Skills/Passive/SecondChance/SecondChanceEffect.h"

#include "physics/RigidBody.h"

#include "Scripts/Ecs/Helper/Extension.h"

namespace Skills::Passive {

void SecondChanceEffect::SetParametres(engine::Vec3 explosionPoint, float strength) {
    _explosionPoint = explosionPoint;
    _strength = strength;
}

void SecondChanceEffect::StartEffect() { StartRoutine(Run()); }

engine::Routine SecondChanceEffect::Run() {
    Ecs::Helper::Extension::AddStunWithFx(Entity(), _stunDuration);
    co_await engine::WaitSeconds(ThrowDelay);
    if (physics::RigidBody* body = EnemyRigidbody.get())
        body->AddExplosionVelocityChange(_strength * ThrowShare, _explosionPoint, ThrowRadius, ThrowUpwardModifier);
    // Counted from the throw, so the end comes 0.2 + 1.6 = 1.8 seconds after the start.
    co_await engine::WaitSeconds(_stunDuration);
    _isStunRemoved = true;
    StopEffect();
}

void SecondChanceEffect::StopEffect() {
    // EffectEnd fires once, however often the effect is stopped.
    if (_ended) return;
    _ended = true;
    EffectEnd.Invoke();
}

}  // namespace Skills::Passive
