/*
 * Turns trigger contacts into damage in the combat world; no hit is remembered, so a body that
 * enters the blade again takes the full amount again.
 */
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
