/*
 * Finds the animator and the motor once at creation, then copies the motor's speed into the
 * animator on every frame; without either, the update is skipped.
 */
#include "Scripts/Player/PlayerAnimator.h"

#include "engine/Animator.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "physics/CharacterController.h"

namespace Player {

ENGINE_REGISTER_COMPONENT(PlayerAnimator, "PlayerAnimator");

void PlayerAnimator::OnCreate() {
    _animator = object().GetComponentInChildren<engine::Animator>(true);
    _characterMotor = GetComponent<physics::CharacterController>();
}

void PlayerAnimator::OnFrame() {
    engine::Animator* animator = _animator.get();
    physics::CharacterController* motor = _characterMotor.get();
    if (animator != nullptr && motor != nullptr) animator->SetFloat(Speed, glm::length(motor->velocity()));
}

void PlayerAnimator::Kill() {
    if (engine::Animator* animator = _animator.get()) {
        // The trigger starts the death, while the bool keeps the state set afterwards; nothing
        // here clears it.
        animator->SetTrigger(Death);
        animator->SetBool(IsDead, true);
    }
}

}  // namespace Player
