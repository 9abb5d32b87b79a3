// The skill effects on one enemy, at most one of each class: a new one replaces the old.
// Effects are made under the enemy with its parts filled in, and destroyed when they end.
#pragma once

#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

#include "Scripts/Skills/Effect.h"

namespace physics {
class RigidBody;
}

namespace Enemy {

class EnemyHealth;
class EntityHolder;

class EffectsHolder : public engine::Component {
public:
    // Off on a body that takes no more effects (a dead boss).
    bool ShouldCollectEffects = true;

    // A new child object named after the effect class, carrying a new T.
    template <class T>
    T& CreateEffect() {
        engine::SceneObject& child = engine::CreateObject(EffectObjectName(typeid(T)), &transform());
        T& effect = child.AddComponent<T>();
        Fill(effect);
        return effect;
    }

    // An instance of `effectTemplate` under the enemy; its T component is the effect.
    template <class T>
    T& CreateEffect(const engine::Template& effectTemplate) {
        engine::InstantiateArgs args;
        args.parent = &transform();
        engine::SceneObject& instance = engine::Resources::Shared().Instantiate(effectTemplate, args);
        T* effect = instance.GetComponent<T>();
        if (effect == nullptr) {
            engine::DestroyImmediate(instance);
            ThrowMissingEffect(effectTemplate, typeid(T));
        }
        Fill(*effect);
        return *effect;
    }

    // Registers and starts the effect, stopping a running one of the same class first. A body
    // that takes no effects now (switched off, or not collecting) refuses it, and the refused
    // effect's object is destroyed so it does not linger on the body.
    template <class T>
    void ApplyEffect(T& effect) {
        Apply(typeid(T), effect);
    }

    template <class T>
    void RemoveEffect() {
        if (Skills::Effect* effect = Find(typeid(T))) Stop(typeid(T), *effect);
    }

    // Stops every registered effect.
    void Clean();

    // The end handler of a registered effect: unregisters it and destroys its object.
    void OnStopEffect(std::type_index effectType);

    bool HasEffect(std::type_index effectType) const { return Find(effectType) != nullptr; }
    std::size_t EffectCount() const { return _effects.size(); }

    void OnCreate() override;

    // "Name" of a class "A::B::Name".
    static std::string EffectObjectName(std::type_index effectType);

private:
    struct Registered {
        std::type_index type;
        engine::Handle<Skills::Effect> effect;
    };

    void Cache();
    void Fill(Skills::Effect& effect);
    void Apply(std::type_index type, Skills::Effect& effect);
    // Stops a registered effect; one whose stop did not end it is unregistered and destroyed
    // here, so the holder never keeps a stopped effect (and Clean always ends).
    void Stop(std::type_index type, Skills::Effect& effect);
    Skills::Effect* Find(std::type_index type) const;
    [[noreturn]] static void ThrowMissingEffect(const engine::Template& effectTemplate, std::type_index type);

    // In registration order.
    std::vector<Registered> _effects;
    engine::Handle<engine::SceneObject> _enemyObject;
    engine::Handle<engine::Transform> _enemyTransform;
    engine::Handle<physics::RigidBody> _enemyRigidbody;
    engine::Handle<EnemyHealth> _enemyHealth;
    engine::Handle<EntityHolder> _entityHolder;
    bool _cached = false;
};

}  // namespace Enemy
