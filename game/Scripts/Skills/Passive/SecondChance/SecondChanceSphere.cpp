/*
 * Creates the shock sphere and turns its contacts into effects on creeps. Explode stores the
 * strength and starts the growth through GoOff; a touched creep then gets a SecondChanceEffect
 * from its own effects holder, which also applies it.
 */
#include "Scripts/Skills/Passive/SecondChance/SecondChanceSphere.h"

#include "engine/Fields.h"
#include "engine/Particles.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

#include "Scripts/Enemy/EffectsHolder.h"
#include "Scripts/Enemy/EnemyHealth.h"
#include "Scripts/Skills/Passive/SecondChance/SecondChanceEffect.h"

namespace Skills::Passive {

ENGINE_REGISTER_COMPONENT(SecondChanceSphere, "SecondChanceSphere");

void SecondChanceSphere::VisitFields(engine::FieldReader& fields) {
    GrowingSphere::VisitFields(fields);
    fields("_resEffect", _resEffect);
}

SecondChanceSphere& SecondChanceSphere::Create(const engine::TemplateRef& prefab, engine::Transform& parent) {
    engine::InstantiateArgs args;
    args.parent = &parent;
    return FromTemplate<SecondChanceSphere>(prefab, args);
}

void SecondChanceSphere::Explode(float radius, float poundPower) {
    // Stored before GoOff, since OnContact passes it on and must not see the old value.
    _poundPower = poundPower;
    GoOff(radius);
}

void SecondChanceSphere::OnGrown() {
    if (engine::ParticleSystem* effect = _resEffect.get()) effect->Play();
}

void SecondChanceSphere::OnContact(engine::Component& other) {
    auto* health = other.object().GetComponent<Enemy::EnemyHealth>();
    if (health == nullptr || health->EnemyType() != Enemy::EnemyType::Creep) return;
    Enemy::EffectsHolder* holder = health->EffectsHolder.get();
    if (holder == nullptr) return;
    SecondChanceEffect& effect = holder->CreateEffect<SecondChanceEffect>();
    // The position is copied at the moment of contact, so the creep is thrown from where the
    // sphere was then, even if the sphere moves on with the hero.
    effect.SetParametres(transform().position(), _poundPower);
    holder->ApplyEffect(effect);
}

}  // namespace Skills::Passive
