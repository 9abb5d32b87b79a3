// The shock sphere of the second chance and of the hero's push-back explosion: it grows to its
// radius in a tenth of a second, throws back every creep it touches meanwhile, and goes.
#include "Scripts/Skills/Passive/SecondChance/SecondChanceSphere.h"

#include "engine/Fields.h"
#include "engine/Particles.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "tween/Tween.h"

#include "Scripts/Enemy/EffectsHolder.h"
#include "Scripts/Enemy/EnemyHealth.h"
#include "Scripts/Skills/Passive/SecondChance/SecondChanceEffect.h"

namespace Skills::Passive {

ENGINE_REGISTER_COMPONENT(SecondChanceSphere, "SecondChanceSphere");

void SecondChanceSphere::VisitFields(engine::FieldReader& fields) {
    fields("_filling", _filling)("_resEffect", _resEffect);
}

void SecondChanceSphere::Explode(float radius, float poundPower) {
    _radius = radius;
    _poundPower = poundPower;
    if (engine::SceneObject* filling = _filling.get()) filling->SetActive(true);
    _explosionDamage = true;
    engine::Handle<SecondChanceSphere> self(this);
    tween::Scale(transform(), radius, GrowSeconds).OnComplete([self] {
        SecondChanceSphere* sphere = self.get();
        if (sphere == nullptr) return;
        if (engine::ParticleSystem* effect = sphere->_resEffect.get()) effect->Play();
        sphere->_explosionDamage = false;
    });
    StartRoutine(DestroyLater());
}

engine::Routine SecondChanceSphere::DestroyLater() {
    co_await engine::WaitSeconds(LifeSeconds);
    engine::Destroy(object());
}

void SecondChanceSphere::OnTriggerEnter(engine::Component& other) {
    if (!_explosionDamage) return;
    auto* health = other.object().GetComponent<Enemy::EnemyHealth>();
    if (health == nullptr || health->EnemyType() != Enemy::EnemyType::Creep) return;
    Enemy::EffectsHolder* holder = health->EffectsHolder.get();
    if (holder == nullptr) return;
    SecondChanceEffect& effect = holder->CreateEffect<SecondChanceEffect>();
    effect.SetParametres(transform().position(), _poundPower);
    holder->ApplyEffect(effect);
}

}  // namespace Skills::Passive
