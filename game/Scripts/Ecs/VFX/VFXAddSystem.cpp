#include "Scripts/Ecs/VFX/VFXAddSystem.h"

#include <algorithm>

#include "engine/Transform.h"

#include "Scripts/Ecs/Movement/MovementComponents.h"
#include "Scripts/Ecs/TimerBehaviour/Timer.h"
#include "Scripts/Ecs/VFX/VFXComponents.h"
#include "Scripts/Infrastructure/ObjectPools/FXPool.h"

namespace Ecs::VFX {

using ::Ecs::Movement::TransformComponent;
using TimerBehaviour::Timer;

VFXAddSystem::VFXAddSystem(ecs::World& world, Infrastructure::ObjectPools::FXPool& fxPool)
    : _world(world), _fxPool(fxPool), _requests(world.Filter<ecs::Inc<AddVFX>>()) {}

void VFXAddSystem::Run() {
    for (ecs::Entity request : _requests) {
        const AddVFX add = _world.Get<AddVFX>(request);
        _world.DestroyEntity(request);
        const ecs::Entity target = add.Target;
        if (!_world.Has<TransformComponent>(target) || !_world.Has<VFXHolder>(target)) continue;
        engine::Transform* body = _world.Get<TransformComponent>(target).Transform.get();
        if (body == nullptr || !_fxPool.Contains(add.FxType)) continue;
        // An effect of the kind registered on the holder is lengthened rather than doubled.
        const auto& registered = _world.Get<VFXHolder>(target).Effects;
        if (const auto found = registered.find(add.FxType); found != registered.end() && _world.IsAlive(found->second)) {
            Timer& timer = _world.Get<Timer>(found->second);
            timer.EstimateTime = std::max(timer.EstimateTime, add.Duration);
            continue;
        }
        FX::IEffect& effect = _fxPool.Get(add.FxType);
        effect.Activate(*body);
        const ecs::Entity shown = _world.NewEntity();
        _world.Get<VFXComponent>(shown) = {add.FxType, FX::EffectHandle(effect), target};
        _world.Get<Timer>(shown).EstimateTime = add.Duration;
    }
}

}  // namespace Ecs::VFX
