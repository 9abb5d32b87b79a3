/*
 * Deals the splash damage of one lightning hit to the bodies it touches, with growth and lifetime
 * left to GrowingSphere.
 */
#include "Scripts/Skills/Active/Taser/TaserSphere.h"

#include "engine/SceneObject.h"

#include "Scripts/Ecs/Helper/Extension.h"
#include "Scripts/Enemy/EntityHolder.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(TaserSphere, "TaserSphere");

void TaserSphere::Splash(float damage, float radius) {
    // Stored before the sphere goes off, because OnContact reads it for each body touched.
    _damage = damage;
    GoOff(radius, SplashGrowSeconds, SplashLifeSeconds, Contacts::WholeLife);
}

void TaserSphere::OnContact(engine::Component& other) {
    if (auto* holder = other.object().GetComponent<Enemy::EntityHolder>())
        Ecs::Helper::Extension::AddDamage(holder->EcsEntity, _damage, true);
}

}  // namespace Skills::Active
