/*
 * Keeps the list of effects running on one body, keyed by effect class. An effect is first created
 * and filled with the body's parts, then Apply registers it, listens for its end and starts it.
 * Both an effect ending by itself and one stopped from here come to OnStopEffect, which drops the
 * entry and destroys the object.
 */
#include "Scripts/Enemy/EffectsHolder.h"

#include <stdexcept>

#include "di/TypeName.h"
#include "physics/RigidBody.h"
#include "rx/Disposable.h"

#include "Scripts/Enemy/EnemyHealth.h"
#include "Scripts/Enemy/EntityHolder.h"

namespace Enemy {

ENGINE_REGISTER_COMPONENT(EffectsHolder, "EffectsHolder");

std::string EffectsHolder::EffectObjectName(std::type_index effectType) {
    std::string name = di::TypeName(effectType);
    // Template arguments would carry "::" of their own; effect classes have none.
    if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

void EffectsHolder::OnCreate() { Cache(); }

void EffectsHolder::Cache() {
    // Fill calls this too, so an effect made before OnCreate still gets its handles; parts added
    // after the first call are not picked up.
    if (_cached) return;
    _cached = true;
    _enemyObject = engine::Handle<engine::SceneObject>(&object());
    _enemyTransform = engine::Handle<engine::Transform>(&transform());
    _enemyRigidbody = engine::Handle<physics::RigidBody>(GetComponent<physics::RigidBody>());
    _enemyHealth = engine::Handle<EnemyHealth>(GetComponent<EnemyHealth>());
    _entityHolder = engine::Handle<EntityHolder>(GetComponent<EntityHolder>());
}

void EffectsHolder::Fill(Skills::Effect& effect) {
    Cache();
    effect.EnemyObject = _enemyObject;
    effect.EnemyTransform = _enemyTransform;
    effect.EnemyRigidbody = _enemyRigidbody;
    effect.EnemyHealth = _enemyHealth;
    effect.EntityHolder = _entityHolder;
}

void EffectsHolder::Apply(std::type_index type, Skills::Effect& effect) {
    if (!ShouldCollectEffects || !object().activeInHierarchy()) {
        if (!effect.object().destroyed()) engine::Destroy(effect.object());
        return;
    }
    // Find gives null both for no entry and for an entry whose effect is gone, hence the second
    // removal below.
    if (Skills::Effect* running = Find(type)) Stop(type, *running);
    OnStopEffect(type);  // an entry whose effect was destroyed elsewhere

    // Registered before StartEffect, so that an effect which ends during its own start finds an
    // entry to remove.
    _effects.push_back({type, engine::Handle<Skills::Effect>(&effect)});
    // The subscription lives as long as the effect, which may outlast this holder, so it keeps a
    // handle instead of a bare pointer.
    engine::Handle<EffectsHolder> self(this);
    effect.EffectEnd
        .Subscribe([self, type] {
            if (EffectsHolder* holder = self.get()) holder->OnStopEffect(type);
        })
        .AddTo(effect, engine::Lifetime::UntilDestroyed);
    effect.transform().SetParent(&transform());
    effect.StartEffect();
}

void EffectsHolder::Stop(std::type_index type, Skills::Effect& effect) {
    effect.StopEffect();
    // StopEffect may already have raised EffectEnd and removed the entry; only the address is
    // compared, the effect is not touched again.
    if (Find(type) == &effect) OnStopEffect(type);
}

void EffectsHolder::OnStopEffect(std::type_index effectType) {
    for (auto it = _effects.begin(); it != _effects.end(); ++it) {
        if (it->type != effectType) continue;
        engine::Handle<Skills::Effect> effect = it->effect;
        _effects.erase(it);
        if (Skills::Effect* live = effect.get(); live != nullptr && !live->object().destroyed())
            engine::Destroy(live->object());
        return;
    }
}

void EffectsHolder::Clean() {
    // Stopping an effect changes the list through its end handler, so each pass copies the front
    // entry afresh instead of holding an iterator.
    while (!_effects.empty()) {
        const Registered first = _effects.front();
        if (Skills::Effect* effect = first.effect.get()) {
            Stop(first.type, *effect);
        } else {
            OnStopEffect(first.type);  // destroyed by someone else: just forget it
        }
    }
}

Skills::Effect* EffectsHolder::Find(std::type_index type) const {
    for (const Registered& registered : _effects)
        if (registered.type == type) return registered.effect.get();
    return nullptr;
}

void EffectsHolder::ThrowMissingEffect(const engine::Template& effectTemplate, std::type_index type) {
    throw engine::LoadError(effectTemplate.file + ": the template has no " + EffectObjectName(type) +
                            " component on its root");
}

}  // namespace Enemy
