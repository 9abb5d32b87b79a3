// Joystick to motion: the shaped stick axes go to the hero's character controller every frame,
// whose top speed follows the Speed statistic.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace physics {
class CharacterController;
}
namespace Infrastructure::Services {
class PlayerStatsService;
}
namespace Infrastructure::Services::Input {
class IInputService;
}

namespace Player {

class PlayerMovement : public engine::Component {
public:
    static constexpr float DeadZone = 0.1f;

    // The controller's input record: what the controller moves by.
    struct Inputs {
        float MoveAxisForward = 0.f;
        float MoveAxisRight = 0.f;
    };

    void Construct(Infrastructure::Services::Input::IInputService& inputService,
                   Infrastructure::Services::PlayerStatsService& playerStatsService);

    // 0 inside the dead zone; else the sign times 0.5 + 0.5 * min(|v|, 1): a stick just past
    // the dead zone moves at about half speed.
    static float ProcessDirectionSpeed(float v);

    const Inputs& inputs() const { return _inputs; }

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void SetInputs();

    engine::Handle<physics::CharacterController> _character;
    Inputs _inputs;
    Infrastructure::Services::Input::IInputService* _inputService = nullptr;
    Infrastructure::Services::PlayerStatsService* _playerStatsService = nullptr;
};

}  // namespace Player
