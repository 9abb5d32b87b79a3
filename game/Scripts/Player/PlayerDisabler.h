// Switches the hero on for a run and off outside it: its character controller and its damage
// intake together.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace physics {
class CharacterController;
}

namespace Player {

class PlayerHealth;

class PlayerDisabler : public engine::Component {
public:
    // Also ends a revive immunity still running, so a switched-off hero never takes damage again.
    void DisablePlayer();
    void EnablePlayer();

    void OnCreate() override;

private:
    void Cache();

    engine::Handle<physics::CharacterController> _characterMotor;
    engine::Handle<PlayerHealth> _playerHealth;
    bool _cached = false;
};

}  // namespace Player
