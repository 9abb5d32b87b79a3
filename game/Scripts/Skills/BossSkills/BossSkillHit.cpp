/*
 * Turns a contact into damage on the touched body's entity: HolderOf looks the body up, and both
 * Deal overloads end in the same AddDamage call.
 */
#include "engine/Engine.h"
#include "Scripts/Skills/BossSkills/BossSkillHit.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"

#include "Scripts/Ecs/Helper/Extension.h"
#include "Scripts/Enemy/EntityHolder.h"

namespace Skills::BossSkills {

// Looks on the touched component's own object; a null result is what makes Deal return false.
Enemy::EntityHolder* BossSkillHit::HolderOf(engine::Component& touched) {
    return touched.GetComponent<Enemy::EntityHolder>();
}

bool BossSkillHit::Deal(engine::Component& touched, float damage) {
    const Enemy::EntityHolder* holder = HolderOf(touched);
    if (holder == nullptr) return false;
    Deal(*holder, damage);
    return true;
}

void BossSkillHit::Deal(const Enemy::EntityHolder& holder, float damage) {
    Ecs::Helper::Extension::AddDamage(holder.EcsEntity, damage, true);
}

}  // namespace Skills::BossSkills
