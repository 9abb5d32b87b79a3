/*
 * Turns calls from game code into components that the frame systems read when they next run. The
 * world is looked up at call time through EcsStartup, which throws if none has been made. Most
 * requests sit on the target itself, where they merge or replace each other; a visual effect gets
 * an entity of its own.
 */
#include "Scripts/Ecs/Helper/Extension.h"

#include "engine/Transform.h"

#include "Scripts/Ecs/Abilities/Stun/StunComponents.h"
#include "Scripts/Ecs/Components/DamageDealer/DamageComponents.h"
#include "Scripts/Ecs/Components/Skills/Common/SkillRequests.h"
#include "Scripts/Ecs/EcsStartup.h"
#include "Scripts/Ecs/VFX/VFXComponents.h"

namespace Ecs::Helper {

using Components::DamageDealer::DamageComponent;
using Components::Skills::Common::DotComponent;
using Components::Skills::Common::ExplosionComponent;
using Components::Skills::Common::PushComponent;

ecs::World& Extension::World() { return EcsStartup::World(); }

ecs::Entity Extension::AddDamage(ecs::Entity entity, float damage, bool considerPlayerModifiers) {
    ecs::World& world = World();
    if (damage <= 0 || !world.IsAlive(entity)) return entity;
    DamageComponent& request = world.Get<DamageComponent>(entity);
    // Get adds a zeroed component on the first request. Requests of 5 with true and then 3 with
    // false give 8 with false; a request of 0 has already returned and leaves the flag alone.
    request.Damage += damage;
    request.ConsiderPlayerModifiers = considerPlayerModifiers;
    return entity;
}

ecs::Entity Extension::AddStun(ecs::Entity entity, float duration) {
    ecs::World& world = World();
    if (duration <= 0 || !world.IsAlive(entity)) return entity;
    world.Get<Abilities::Stun::AddStun>(entity).Duration = duration;
    return entity;
}

ecs::Entity Extension::AddVFX(ecs::Entity entity, FX::FXType fxType, float duration) {
    ecs::World& world = World();
    if (!world.IsAlive(entity)) return entity;
    // One entity per request lets a target receive several effects in a frame, where a component
    // on the target would hold just one.
    const ecs::Entity request = world.NewEntity();
    world.Get<VFX::AddVFX>(request) = {entity, fxType, duration};
    return entity;
}

ecs::Entity Extension::AddStunWithFx(ecs::Entity entity, float duration) {
    // Checked here as well as in AddStun because AddVFX accepts any duration: a stun of 0 would
    // otherwise still show its effect.
    if (duration <= 0) return entity;
    AddStun(entity, duration);
    return AddVFX(entity, FX::FXType::Stun, duration);
}

ecs::Entity Extension::AddExplosion(ecs::Entity entity, float strength, engine::Vec3 explosionPosition,
                                    float radius, float upwardModifier) {
    ecs::World& world = World();
    if (!world.IsAlive(entity)) return entity;
    world.Get<ExplosionComponent>(entity) = {explosionPosition, strength, radius, upwardModifier};
    return entity;
}

ecs::Entity Extension::AddDot(ecs::Entity entity, float damage, float duration, float cooldown) {
    ecs::World& world = World();
    if (damage <= 0 || !world.IsAlive(entity)) return entity;
    // The final 0 is the time to the next tick, so the first one does not wait for a full
    // cooldown.
    world.Get<DotComponent>(entity) = {damage, duration, cooldown, 0};
    return entity;
}

ecs::Entity Extension::AddPush(ecs::Entity entity, engine::Vec3 direction) {
    ecs::World& world = World();
    if (!world.IsAlive(entity)) return entity;
    world.Get<PushComponent>(entity).Direction += direction;
    return entity;
}

ecs::Entity Extension::AddForwardPush(ecs::Entity entity, const engine::Transform& transform, float power) {
    return AddPush(entity, transform.forward() * power);
}

}  // namespace Ecs::Helper
