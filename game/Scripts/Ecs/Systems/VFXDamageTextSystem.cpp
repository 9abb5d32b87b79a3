#include "Scripts/Ecs/Systems/VFXDamageTextSystem.h"

#include "engine/Transform.h"

#include "Scripts/Ecs/Components/DamageDealer/DamageComponents.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"
#include "Scripts/Infrastructure/Services/VFXText/VFXTextService.h"

namespace Ecs::Systems {

using Components::DamageDealer::DamageDealer;
using Movement::TransformComponent;

VFXDamageTextSystem::VFXDamageTextSystem(ecs::World& world,
                                         Infrastructure::Services::VFXText::VFXTextService& vfxTextService)
    : _world(world),
      _hits(world.Filter<ecs::Inc<DamageDealer, TransformComponent>>()),
      _vfxTextService(vfxTextService) {}

void VFXDamageTextSystem::Run() {
    for (ecs::Entity entity : _hits) {
        const engine::Transform* transform = _world.Get<TransformComponent>(entity).Transform.get();
        if (transform == nullptr) continue;
        const DamageDealer& hit = _world.Get<DamageDealer>(entity);
        _vfxTextService.ShowText(hit.DamageType, transform->position() + engine::kUp, hit.Damage);
    }
}

}  // namespace Ecs::Systems
