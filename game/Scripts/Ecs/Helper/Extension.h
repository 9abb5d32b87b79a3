// The one way into the combat world for requests on an entity: damage, damage over time,
// stuns, visual effects, explosions and pushes. Each returns the entity, so calls chain, and
// does nothing on an entity that is no longer alive.
#pragma once

#include "ecs/Ecs.h"
#include "engine/Math.h"

#include "Scripts/FX/FXType.h"

namespace engine {
class Transform;
}

namespace Ecs::Helper {

class Extension {
public:
    Extension() = delete;

    static ecs::World& World();

    // Adds to this frame's damage; this request's flag decides for the whole sum whether the
    // hero's critical statistics apply. Damage at most 0 is ignored.
    static ecs::Entity AddDamage(ecs::Entity entity, float damage, bool considerPlayerModifiers);
    // Durations at most 0 are ignored; a later request of the same frame replaces an earlier.
    static ecs::Entity AddStun(ecs::Entity entity, float duration);
    // A request entity of its own, shown by the effect systems.
    static ecs::Entity AddVFX(ecs::Entity entity, FX::FXType fxType, float duration);
    static ecs::Entity AddStunWithFx(ecs::Entity entity, float duration);
    // A later request of the same frame replaces an earlier.
    static ecs::Entity AddExplosion(ecs::Entity entity, float strength, engine::Vec3 explosionPosition,
                                    float radius, float upwardModifier);
    // Replaces a running damage over time; its first tick comes in the next frame run.
    static ecs::Entity AddDot(ecs::Entity entity, float damage, float duration, float cooldown);
    // Pushes of a frame add up.
    static ecs::Entity AddPush(ecs::Entity entity, engine::Vec3 direction);
    static ecs::Entity AddForwardPush(ecs::Entity entity, const engine::Transform& transform, float power);
};

}  // namespace Ecs::Helper
