/*
 * Applies a velocity change and a stun to one enemy, then ends itself after the stun's time.
 * SetParametres has to be called before the effect starts, because OnStarted reads the stored
 * values at once.
 */
#include "Scripts/Skills/Active/Coupling/CouplingEffect.h"

#include "engine/Fields.h"
#include "engine/Particles.h"
#include "engine/Resources.h"
#include "physics/RigidBody.h"

#include "Scripts/Ecs/Helper/Extension.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(CouplingEffect, "CouplingEffect");

void CouplingEffect::SetParametres(engine::Vec3 explosionPoint, float strength, float stunDuration) {
    _explosionPoint = explosionPoint;
    _strength = strength;
    _stunDuration = stunDuration;
}

void CouplingEffect::OnStarted() {
    // The negative PullShare turns the explosion's push into a pull: a strength of 30 gives -120.
    if (physics::RigidBody* body = EnemyRigidbody.get())
        body->AddExplosionVelocityChange(_strength * PullShare, _explosionPoint, PullRadius, PullUpwardModifier);
    Ecs::Helper::Extension::AddStunWithFx(Entity(), _stunDuration);
    StartRoutine(RemoveStunLater());
}

engine::Routine CouplingEffect::RemoveStunLater() {
    co_await engine::WaitSeconds(_stunDuration);
    _isStunRemoved = true;
    StopEffect();
}

}  // namespace Skills::Active
