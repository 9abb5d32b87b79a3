/*
 * Links pooled projectile objects to entities and hangs timed behaviour on them. CreateProjectile
 * ties a view and its transform to a new entity; the timed calls then each make a further entity
 * with a Timer and a component saying what the time is for. That entity is listed in the
 * projectile's DestroyableHolder, through which the teardown finds it. A repeated timed call adds
 * another timer and does not replace the earlier one.
 */
#include "Scripts/Ecs/Helper/ProjectileExtension.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include "Scripts/Ecs/Destroy/DestroyComponents.h"
#include "Scripts/Ecs/EcsStartup.h"
#include "Scripts/Ecs/Helper/SimplePool.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"
#include "Scripts/Ecs/Projectiles/Destroy/DelayDestroy.h"
#include "Scripts/Ecs/Projectiles/Pool/ReturnECSCollisionToPool.h"
#include "Scripts/Ecs/Projectiles/ProjectileComponents.h"
#include "Scripts/Ecs/TimerBehaviour/Timer.h"

namespace Ecs::Helper {

using ::Ecs::Movement::TransformComponent;
using Projectiles::EcsOnCollisionView;

namespace {

// Callers check first that the owner is alive. AddToDestroyable skips a dead owner, so the timer
// would be listed nowhere and nothing would take it down with the projectile.
ecs::Entity NewTimer(ecs::World& world, ecs::Entity owner, float time) {
    const ecs::Entity timer = world.NewEntity();
    world.Get<TimerBehaviour::Timer>(timer).EstimateTime = time;
    ProjectileExtension::AddToDestroyable(owner, timer);
    return timer;
}

}  // namespace

ecs::World& ProjectileExtension::World() { return EcsStartup::World(); }

ecs::Entity ProjectileExtension::CreateProjectile(EcsOnCollisionView& target) {
    ecs::World& world = World();
    const ecs::Entity entity = world.NewEntity();
    world.Get<Projectiles::Projectile>(entity).ProjectileEntity = engine::Handle<EcsOnCollisionView>(&target);
    world.Get<TransformComponent>(entity).Transform = engine::Handle<engine::Transform>(&target.GetTransform());
    // The view is given the entity last, when its components are already in place.
    target.InjectEntity(entity);
    return entity;
}

ecs::Entity ProjectileExtension::DestroyAfterTime(ecs::Entity entity, float time, engine::SceneObject* target) {
    ecs::World& world = World();
    if (!world.IsAlive(entity)) return entity;
    // If the transform handle is empty, target stays null; the timer is made all the same and
    // carries an empty object handle.
    if (target == nullptr)
        if (engine::Transform* transform = world.Get<TransformComponent>(entity).Transform.get())
            target = &transform->object();
    const ecs::Entity timer = NewTimer(world, entity, time);
    world.Get<Projectiles::Destroy::DelayDestroy>(timer) = {engine::Handle<engine::SceneObject>(target), entity};
    return entity;
}

ecs::Entity ProjectileExtension::ReturnToPoolAfterTime(ecs::Entity entity, float time,
                                                       SimplePool<EcsOnCollisionView>& simplePool) {
    ecs::World& world = World();
    if (!world.IsAlive(entity)) return entity;
    const ecs::Entity timer = NewTimer(world, entity, time);
    world.Get<Projectiles::Pool::ReturnECSCollisionToPool>(timer) = {
        entity, engine::Handle<SimplePool<EcsOnCollisionView>>(&simplePool)};
    return entity;
}

ecs::Entity ProjectileExtension::DoOnContact(ecs::Entity entity, EcsOnCollisionView::ContactAction action) {
    ecs::World& world = World();
    // Has is asked first because Get would add an empty Projectile to an entity without one.
    if (!world.Has<Projectiles::Projectile>(entity)) return entity;
    if (EcsOnCollisionView* view = world.Get<Projectiles::Projectile>(entity).ProjectileEntity.get())
        view->SetOnContactAction(std::move(action));
    return entity;
}

ecs::Entity ProjectileExtension::LookAt(ecs::Entity entity, engine::Vec3 target) {
    World().Get<Projectiles::LookAt>(entity).Target = target;
    return entity;
}

ecs::Entity ProjectileExtension::SetMoving(ecs::Entity entity, engine::Vec3 target, float duration, tween::Ease ease) {
    ecs::World& world = World();
    if (!world.IsAlive(entity)) return entity;
    // A copy, not a reference, so it does not depend on the component's storage while the mover
    // gets a TransformComponent of its own below. An empty handle makes the move start at the
    // origin.
    const engine::Handle<engine::Transform> transform = world.Get<TransformComponent>(entity).Transform;
    const engine::Vec3 start = transform ? transform->position() : engine::Vec3(0.f);
    const ecs::Entity mover = NewTimer(world, entity, duration);
    // Start point and clock time are taken at the call, so moving the object afterwards does not
    // shift the start. The mover's Timer was given the same duration.
    world.Get<Projectiles::EaseMoving>(mover) = {start,          target, static_cast<float>(engine::Time::Now()),
                                                 duration,       ease,   tween::FunctionOf(ease)};
    world.Get<TransformComponent>(mover).Transform = transform;
    return entity;
}

ecs::Entity ProjectileExtension::AddToDestroyable(ecs::Entity entity, ecs::Entity target) {
    ecs::World& world = World();
    // Duplicates are not filtered: adding the same target twice lists it twice.
    if (world.IsAlive(entity)) world.Get<Destroy::DestroyableHolder>(entity).Entities.push_back(target);
    return entity;
}

ecs::Entity ProjectileExtension::RemoveFromDestroyable(ecs::Entity entity, ecs::Entity target) {
    ecs::World& world = World();
    if (!world.Has<Destroy::DestroyableHolder>(entity)) return entity;
    std::vector<ecs::Entity>& entities = world.Get<Destroy::DestroyableHolder>(entity).Entities;
    // Erases the first match only, so removing A from A, B, A leaves B, A. A target that is not
    // listed changes nothing.
    if (const auto found = std::find(entities.begin(), entities.end(), target); found != entities.end())
        entities.erase(found);
    return entity;
}

}  // namespace Ecs::Helper
