/*
 * Spends an axe's limited stock of hits on the enemies it touches. An enemy is hit on entering,
 * once more by a delayed routine, and again on leaving; each hit goes through Hit, which lowers
 * _amount. When the stock runs out the axe shrinks, takes itself off its SpiralAxes and is
 * destroyed. One _targetHealth and one routine are shared by all contacts, so a newly entered
 * enemy replaces the one awaiting its follow-up.
 */
#include "Scripts/Skills/Active/SpiralAxes/Axe.h"

#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "tween/Tween.h"

#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Helper/Extension.h"
#include "Scripts/Enemy/EntityHolder.h"
#include "Scripts/Skills/Active/SpiralAxes/SpiralAxes.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(Axe, "Axe");

namespace {
bool IsActive(const Enemy::EntityHolder& body) {
    ecs::World& world = Ecs::Helper::Extension::World();
    // Liveness is tested first, so the flag is read on living entities only.
    return world.IsAlive(body.EcsEntity) && world.Has<Ecs::Flags::Active>(body.EcsEntity);
}
}  // namespace

void Axe::SetParametres(float damage, SpiralAxes& spiral, float amount) {
    _damage = damage;
    _spiral = engine::Handle<SpiralAxes>(&spiral);
    _amount = amount;
}

void Axe::UpdateParametres(float damage, float additionalAmount) {
    _damage = damage;
    // Adds to what is left, not to the starting amount: an axe given 5 that has spent 2 goes from
    // 3 to 4 when 1 is added.
    _amount += additionalAmount;
}

bool Axe::IsTargetAlive() const {
    const Enemy::EntityHolder* body = _targetHealth.get();
    return body != nullptr && IsActive(*body);
}

void Axe::OnTriggerEnter(engine::Component& other) {
    auto* body = other.object().GetComponent<Enemy::EntityHolder>();
    // A spent axe may still touch enemies while it shrinks; it no longer hurts them.
    if (body == nullptr || _amount <= 0.f) return;
    Hit(*body);
    // If that was the last hit, the axe is already shrinking and needs no follow-up.
    if (_amount <= 0.f) return;
    StopFollowUp();
    // Set before the routine starts, because ContinueAttack tests the target first.
    _targetHealth = engine::Handle<Enemy::EntityHolder>(body);
    _inAttack = StartRoutine(ContinueAttack());
}

engine::Routine Axe::ContinueAttack() {
    while (IsTargetAlive()) {
        co_await engine::WaitSeconds(FollowUpSeconds);
        // Checked again after the wait, since the enemy may have died or the hits run out
        // meanwhile.
        if (IsTargetAlive() && _amount > 0.f) Hit(*_targetHealth.get());
        // Clearing the target ends the loop, so each entry brings at most one follow-up.
        _targetHealth = {};
    }
}

void Axe::OnTriggerExit(engine::Component& other) {
    auto* body = other.object().GetComponent<Enemy::EntityHolder>();
    if (body == nullptr || _amount <= 0.f || !IsActive(*body)) return;
    // With enough hits left, an enemy that leaves before the follow-up takes two hits, and one
    // that stays longer takes three.
    StopFollowUp();
    Hit(*body);
    if (_amount > 0.f) _targetHealth = {};
}

void Axe::StopFollowUp() {
    if (_inAttack.running()) StopRoutine(_inAttack);
}

void Axe::Hit(const Enemy::EntityHolder& body) {
    Ecs::Helper::Extension::AddDamage(body.EcsEntity, _damage, true);
    // A fraction still buys a whole hit: 2.5 lasts for three.
    _amount -= 1.f;
    if (_amount <= 0.f) CustomDestroy();
}

void Axe::CustomDestroy() {
    // UpdateParametres can raise _amount during the shrink and let Hit run out again; the flag
    // keeps a second tween from starting.
    if (_shrinking) return;
    _shrinking = true;
    // The tween may finish after the axe is gone, so the callback holds a handle and checks it
    // instead of capturing this.
    engine::Handle<Axe> self(this);
    tween::Scale(transform(), ShrunkScale, ShrinkSeconds).OnComplete([self] {
        Axe* axe = self.get();
        if (axe == nullptr) return;
        // The spiral drops the axe before it is destroyed, and is skipped if it no longer exists.
        if (SpiralAxes* spiral = axe->_spiral.get()) spiral->RemoveAxe(axe->object());
        engine::Destroy(axe->object());
    });
}

}  // namespace Skills::Active
