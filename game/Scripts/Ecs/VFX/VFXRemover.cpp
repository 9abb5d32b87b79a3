#include "Scripts/Ecs/VFX/VFXRemover.h"

#include "Scripts/Ecs/TimerBehaviour/Timer.h"
#include "Scripts/Ecs/VFX/VFXComponents.h"
#include "Scripts/Infrastructure/ObjectPools/FXPool.h"

namespace Ecs::VFX {

VFXRemover::VFXRemover(ecs::World& world, Infrastructure::ObjectPools::FXPool& fxPool)
    : _world(world), _fxPool(fxPool), _shown(world.Filter<ecs::Inc<VFXComponent, TimerBehaviour::Timer>>()) {}

void VFXRemover::Run() {
    for (ecs::Entity entity : _shown) {
        const VFXComponent& shown = _world.Get<VFXComponent>(entity);
        // A body pooled while it showed the effect must not carry it into its next life.
        if (!_world.Get<TimerBehaviour::Timer>(entity).IsTimeUp() && _world.IsAlive(shown.Target)) continue;
        if (FX::IEffect* effect = shown.Effect.get()) _fxPool.Return(*effect, shown.FXType);
        _world.DestroyEntity(entity);
    }
}

}  // namespace Ecs::VFX
