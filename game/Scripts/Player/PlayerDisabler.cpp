/*
 * Turns the hero's motor and damage intake on or off together, through handles that are looked up
 * on first use, whether by OnCreate or by an earlier switch.
 */
#include "Scripts/Player/PlayerDisabler.h"

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "physics/CharacterController.h"

#include "Scripts/Player/PlayerHealth.h"

namespace Player {

ENGINE_REGISTER_COMPONENT(PlayerDisabler, "PlayerDisabler");

void PlayerDisabler::OnCreate() { Cache(); }

// Callable before OnCreate: a hero made inactive is switched off before it first goes live.
void PlayerDisabler::Cache() {
    if (_cached) return;
    // Marked before the lookups, so they run once even if a component is absent; its handle then
    // stays empty and both switches skip it.
    _cached = true;
    _characterMotor = GetComponent<physics::CharacterController>();
    _playerHealth = GetComponent<PlayerHealth>();
}

void PlayerDisabler::DisablePlayer() {
    Cache();
    if (physics::CharacterController* motor = _characterMotor.get()) motor->SetEnabled(false);
    if (PlayerHealth* health = _playerHealth.get()) {
        health->ShouldCollectDamage = false;
        health->CancelRevive();
    }
}

void PlayerDisabler::EnablePlayer() {
    Cache();
    if (physics::CharacterController* motor = _characterMotor.get()) motor->SetEnabled(true);
    if (PlayerHealth* health = _playerHealth.get()) health->ShouldCollectDamage = true;
}

}  // namespace Player
