// The way skills give a pooled projectile object an entity and attach timed behaviour to it: an
// eased move, a facing point, a return to its pool or a destruction after a time, a contact
// action. Each timed behaviour is an entity listed on the projectile's, so it dies with it.
#pragma once

#include "ecs/Ecs.h"
#include "engine/Math.h"
#include "tween/Ease.h"

#include "Scripts/Ecs/Projectiles/EcsOnCollisionView.h"

namespace engine {
class SceneObject;
}

namespace Ecs::Helper {

template <class T>
class SimplePool;

class ProjectileExtension {
public:
    ProjectileExtension() = delete;

    static ecs::World& World();

    // A fresh entity for the view (it forgets any earlier one); returns it.
    static ecs::Entity CreateProjectile(Projectiles::EcsOnCollisionView& target);
    // `target` null: the object of the entity's transform.
    static ecs::Entity DestroyAfterTime(ecs::Entity entity, float time, engine::SceneObject* target = nullptr);
    static ecs::Entity ReturnToPoolAfterTime(ecs::Entity entity, float time,
                                             SimplePool<Projectiles::EcsOnCollisionView>& simplePool);
    // Replaces the view's earlier action.
    static ecs::Entity DoOnContact(ecs::Entity entity, Projectiles::EcsOnCollisionView::ContactAction action);
    static ecs::Entity LookAt(ecs::Entity entity, engine::Vec3 target);
    static ecs::Entity SetMoving(ecs::Entity entity, engine::Vec3 target, float duration, tween::Ease ease);
    static ecs::Entity AddToDestroyable(ecs::Entity entity, ecs::Entity target);
    static ecs::Entity RemoveFromDestroyable(ecs::Entity entity, ecs::Entity target);
};

}  // namespace Ecs::Helper
