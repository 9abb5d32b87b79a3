// Puts a skill's effect, made from its template, on the enemy a contact belongs to, through the
// enemy's effects holder: `setUp` gives the effect its values before it is applied (applying
// replaces an earlier effect of the same kind).
#pragma once

#include <stdexcept>
#include <string>

#include "engine/Fields.h"
#include "engine/SceneObject.h"

#include "Scripts/Enemy/EffectsHolder.h"
#include "Scripts/Enemy/EnemyHealth.h"

namespace Skills {

// False when the body has no effects holder; std::logic_error when the skill part has no template.
template <class T, class SetUp>
bool ApplyEffectOn(engine::Component& contact, const engine::TemplateRef& effectTemplate, const engine::Component& owner,
                   SetUp&& setUp) {
    auto* health = contact.object().GetComponent<Enemy::EnemyHealth>();
    if (health == nullptr) return false;
    Enemy::EffectsHolder* holder = health->EffectsHolder.get();
    if (holder == nullptr) return false;
    if (!effectTemplate) throw std::logic_error("\"" + owner.object().name() + "\" has no effect template");
    T& effect = holder->CreateEffect<T>(*effectTemplate.value);
    setUp(effect);
    holder->ApplyEffect(effect);
    return true;
}

}  // namespace Skills
