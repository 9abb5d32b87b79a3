/*
 * Passes attacks, jumps and death to the animator as triggers, and turns the clips' events into
 * changes on the body's entity. OnCreate collects the handles that the other methods use, and
 * AddComponents hands the animator to the entity. An attack state is ended by the HitEnd event or,
 * if that does not come, by the fallback routine. The entity is looked up through the holder at
 * each use, so a routine acts on the one held at that moment.
 */
#include "Scripts/Enemy/EnemyAnimations.h"

#include <stdexcept>
#include <string>

#include "engine/Animator.h"
#include "engine/Fields.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "rx/Disposable.h"

#include "Scripts/Ecs/Animator/AnimatorComponents.h"
#include "Scripts/Ecs/Attack/AttackComponents.h"
#include "Scripts/Ecs/Attack/Flags/AttackFlags.h"
#include "Scripts/Ecs/EcsStartup.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Movement/Flags/MovementFlags.h"
#include "Scripts/Enemy/Attack/EnemyAttack.h"
#include "Scripts/Enemy/EnemyHealth.h"
#include "Scripts/Enemy/EntityHolder.h"

namespace Enemy {

namespace {

// An enum read from a number can hold a value with no enumerator; it matches no case, and the
// switches below then fall through to this.
[[noreturn]] void ThrowType(AnimationType type) {
    throw std::out_of_range("animation type " + std::to_string(static_cast<int>(type)) + " out of range");
}

}  // namespace

ENGINE_REGISTER_COMPONENT(EnemyAnimations, "EnemyAnimations");

void EnemyAnimations::VisitFields(engine::FieldReader& fields) {
    fields("_currentAnimationType", _currentAnimationType);
    const int type = static_cast<int>(_currentAnimationType);
    if (type < static_cast<int>(AnimationType::Standart) || type > static_cast<int>(AnimationType::None))
        fields.Fail("_currentAnimationType", "expected 0 (standard) or 1 (none)");
}

void EnemyAnimations::OnCreate() {
    _animator = engine::Handle<engine::Animator>(GetComponent<engine::Animator>());
    _enemyAttack = engine::Handle<Attack::EnemyAttack>(object().GetComponentInChildren<Attack::EnemyAttack>(true));
    _entityHolder = engine::Handle<EntityHolder>(GetComponent<EntityHolder>());
    // A body of type None gets no death trigger, so its health is not watched.
    if (_currentAnimationType != AnimationType::Standart) return;
    EnemyHealth* health = GetComponent<EnemyHealth>();
    if (health == nullptr) return;
    // Includes the value held now, so this fires at most once in the body's life.
    engine::Handle<engine::Animator> animator = _animator;
    health->Health.First([](float value) { return value <= 0.f; })
        .Subscribe([animator] {
            // The handler holds a handle, so an animator destroyed before the health runs out is
            // simply skipped.
            if (engine::Animator* a = animator.get()) a->SetTrigger(Death);
        })
        .AddTo(*this, engine::Lifetime::UntilDestroyed);
}

void EnemyAnimations::OnEnable() {
    // Undoes the freeze of a stun the body died in.
    if (_currentAnimationType == AnimationType::Standart)
        if (engine::Animator* animator = _animator.get()) animator->SetSpeed(1.f);
}

void EnemyAnimations::AddComponents(ecs::Entity entity) {
    switch (_currentAnimationType) {
        case AnimationType::Standart:
            Ecs::EcsStartup::World().Get<Ecs::Animator::AnimatorContainer>(entity).Animator = _animator;
            return;
        case AnimationType::None:
            return;
    }
    ThrowType(_currentAnimationType);
}

void EnemyAnimations::AttackAnimation() {
    switch (_currentAnimationType) {
        case AnimationType::None:
            return;
        case AnimationType::Standart:
            StopAllRoutines();
            if (engine::Animator* animator = _animator.get()) animator->SetTrigger(Attack);
            StartRoutine(AttackFallback());
            return;
    }
    ThrowType(_currentAnimationType);
}

// AttackAnimation stops the previous fallback before starting this one. Otherwise, with attacks at
// 0 s and 1.5 s, the first timer would end the second attack at 2 s, only half a second in.
engine::Routine EnemyAnimations::AttackFallback() {
    co_await engine::WaitSeconds(AttackFallbackSeconds);
    Ecs::EcsStartup::World().Del<Ecs::Attack::InAttackState>(Entity());
}

void EnemyAnimations::DoJump(float duration) {
    if (engine::Animator* animator = _animator.get()) animator->SetTrigger(Jump);
    StartRoutine(JumpRoutine(duration));
}

engine::Routine EnemyAnimations::JumpRoutine(float duration) {
    Ecs::EcsStartup::World().Del<Ecs::Flags::Movable>(Entity());
    co_await engine::WaitSeconds(duration);
    // Movement is not restored here directly; the entity only receives a mark asking for it, once
    // the wait is over.
    Ecs::EcsStartup::World().Get<Ecs::Movement::Flags::RevertMovable>(Entity());
}

void EnemyAnimations::DealDamage() {
    if (Attack::EnemyAttack* attack = _enemyAttack.get()) attack->TryDealDamage();
}

// Only marks the distance attack as ended; the attack state itself stays until HitEnd or the
// fallback removes it.
void EnemyAnimations::AttackEnded() {
    Ecs::EcsStartup::World().Get<Ecs::Attack::Flags::DistanceAttackEnd>(Entity());
}

void EnemyAnimations::HitEnd() { Ecs::EcsStartup::World().Del<Ecs::Attack::InAttackState>(Entity()); }

// The strings must match the event names in the clips exactly; a name not listed here is ignored
// without an error.
void EnemyAnimations::OnAnimationEvent(std::string_view name) {
    if (name == "DealDamage") DealDamage();
    else if (name == "AttackEnded") AttackEnded();
    else if (name == "HitEnd") HitEnd();
    else if (name == "HitAnimation") HitAnimation();
    else if (name == "AllowMovement") AllowMovement();
}

// Without a holder the result is a default-made entity, not an error.
ecs::Entity EnemyAnimations::Entity() const {
    const EntityHolder* holder = _entityHolder.get();
    return holder != nullptr ? holder->EcsEntity : ecs::Entity{};
}

}  // namespace Enemy
