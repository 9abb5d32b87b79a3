// The hero's animator parameters: its speed every frame and the death.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Animator;
}
namespace physics {
class CharacterController;
}

namespace Player {

class PlayerAnimator : public engine::Component {
public:
    static constexpr const char* Speed = "Speed";
    static constexpr const char* Death = "Death";
    static constexpr const char* IsDead = "IsDead";

    void Kill();

    void OnCreate() override;
    void OnFrame() override;

private:
    engine::Handle<engine::Animator> _animator;
    engine::Handle<physics::CharacterController> _characterMotor;
};

}  // namespace Player
