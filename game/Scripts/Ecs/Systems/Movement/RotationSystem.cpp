#include "Scripts/Ecs/Systems/Movement/RotationSystem.h"

#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"
#include "Scripts/Ecs/Rotation/RotationComponent.h"

namespace Ecs::Systems::Movement {

using ::Ecs::Movement::TransformComponent;
using ::Ecs::Rotation::RotationComponent;
using ::Ecs::Rotation::SharesTurn;

RotationSystem::RotationSystem(ecs::World& world)
    : _world(world),
      _joining(world.Filter<ecs::Inc<RotationComponent, TransformComponent, Flags::Active>, ecs::Exc<SharesTurn>>()),
      _leaving(world.Filter<ecs::Inc<SharesTurn>, ecs::Exc<Flags::Active>>()) {}

RotationSystem::~RotationSystem() = default;

const std::shared_ptr<engine::SharedTurn>& RotationSystem::TurnFor(engine::Vec3 speed) {
    for (const Turn& t : _turns)
        if (t.speed == speed) return t.turn;
    _turns.push_back({speed, std::make_shared<engine::SharedTurn>()});
    return _turns.back().turn;
}

void RotationSystem::Share(engine::Transform& transform, const std::shared_ptr<engine::SharedTurn>& turn) {
    _renderers.clear();
    transform.object().GetComponentsInChildren(_renderers, true);
    for (engine::Renderer* renderer : _renderers) renderer->ShareTurn(turn);
}

void RotationSystem::Run() {
    // Stopped: the turn it was drawn at last goes into its transform.
    for (ecs::Entity entity : _leaving) {
        engine::Transform* transform =
            _world.Has<TransformComponent>(entity) ? _world.Get<TransformComponent>(entity).Transform.get() : nullptr;
        if (transform != nullptr && _world.Has<RotationComponent>(entity)) {
            const auto& turn = TurnFor(_world.Get<RotationComponent>(entity).RotationSpeed);
            transform->SetLocalRotation(glm::normalize(transform->localRotation() * turn->rotation));
            Share(*transform, nullptr);
        }
        _world.Del<SharesTurn>(entity);
    }
    for (ecs::Entity entity : _joining) {
        if (engine::Transform* transform = _world.Get<TransformComponent>(entity).Transform.get())
            Share(*transform, TurnFor(_world.Get<RotationComponent>(entity).RotationSpeed));
        _world.Get<SharesTurn>(entity);
    }
    // One rotation a frame for every spin of a speed.
    const float dt = engine::Time::Delta();
    if (dt != 0.f)
        for (const Turn& t : _turns) t.turn->rotation = glm::normalize(t.turn->rotation * engine::FromEuler(t.speed * dt));
}

}  // namespace Ecs::Systems::Movement
