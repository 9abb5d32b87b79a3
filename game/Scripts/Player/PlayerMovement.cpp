/*
 * Reads the stick every frame, shapes its two axes and passes them as a flat move vector to the
 * character controller on the same object. Construct has to come before OnStart and OnFrame, which
 * use the injected services unchecked. Top speed takes a separate path, through a subscription
 * that lasts until the component is disabled.
 */
#include "Scripts/Player/PlayerMovement.h"

#include <cmath>
#include <stdexcept>

#include "di/Di.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "physics/CharacterController.h"
#include "rx/Disposable.h"

#include "Scripts/Infrastructure/Services/Input/IInputService.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"

namespace Player {

ENGINE_REGISTER_COMPONENT(PlayerMovement, "PlayerMovement");
[[maybe_unused]] static const bool kPlayerMovementInjectable = di::RegisterInjectable<PlayerMovement>();

void PlayerMovement::Construct(Infrastructure::Services::Input::IInputService& inputService,
                               Infrastructure::Services::PlayerStatsService& playerStatsService) {
    _inputService = &inputService;
    _playerStatsService = &playerStatsService;
}

float PlayerMovement::ProcessDirectionSpeed(float v) {
    const float magnitude = std::fabs(v);
    if (magnitude < DeadZone) return 0.f;
    // The sign is put back after shaping: -0.5 gives -0.75, exactly DeadZone gives 0.55, and
    // anything past 1 stays at 1.
    return std::copysign(0.5f + 0.5f * std::fmin(magnitude, 1.f), v);
}

void PlayerMovement::OnCreate() {
    _character = GetComponent<physics::CharacterController>();
    if (!_character) throw std::logic_error("PlayerMovement on \"" + object().name() + "\" needs a CharacterController");
    // The inputs are still zero here, so the controller starts with no movement asked of it.
    SetInputs();
}

void PlayerMovement::OnStart() {
    _playerStatsService->GetCurrentFloat(Infrastructure::StaticData::UpgradeType::Speed)
        .Subscribe([this](float speed) {
            if (physics::CharacterController* character = _character.get()) character->SetMaxSpeed(speed);
        })
        .AddTo(*this, engine::Lifetime::UntilDisabled);
}

void PlayerMovement::OnFrame() {
    const engine::Vec3 direction = _inputService->GetMovementDirection();
    // Each axis has its own dead zone, so a stick pushed forward but 0.05 to the side moves
    // straight ahead.
    _inputs.MoveAxisForward = ProcessDirectionSpeed(direction.z);
    _inputs.MoveAxisRight = ProcessDirectionSpeed(direction.x);
    SetInputs();
}

void PlayerMovement::SetInputs() {
    if (physics::CharacterController* character = _character.get())
        character->SetMoveInput(engine::Vec3(_inputs.MoveAxisRight, 0.f, _inputs.MoveAxisForward));
}

}  // namespace Player
