// The blade of a melee light saber: every body with a combat-world entity that it touches
// takes a fixed hit, with the hero's modifiers.
#include "Scripts/Skills/Weapons/LightSaberBehaviour.h"

#include "engine/Resources.h"
#include "engine/SceneObject.h"

#include "Scripts/Ecs/Helper/Extension.h"
#include "Scripts/Enemy/EntityHolder.h"

namespace Skills {

ENGINE_REGISTER_COMPONENT(LightSaberBehaviour, "LightSaberBehaviour");

void LightSaberBehaviour::OnTriggerEnter(engine::Component& other) {
    if (const Enemy::EntityHolder* holder = other.object().GetComponent<Enemy::EntityHolder>())
        Ecs::Helper::Extension::AddDamage(holder->EcsEntity, Damage, true);
}

}  // namespace Skills
