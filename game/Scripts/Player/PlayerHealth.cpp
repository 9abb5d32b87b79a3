/*
 * Keeps the hero's hit points in the player statistics service and reacts to changes there, so a
 * fall to zero opens the revive offer whichever code caused it. TakeDamage writes the health
 * property, and the pairwise subscription made in Construct sees the write and calls ReportDeath.
 * Construct must run before damage is taken, since the service pointers are null until then. Kill
 * and OnDisable drop both subscriptions, while the revive timer is held apart from them.
 */
#include "Scripts/Player/PlayerHealth.h"

#include <algorithm>
#include <vector>

#include "di/Di.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "physics/CharacterController.h"
#include "rx/Scheduler.h"

#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/UI/Revive/ReviveService.h"
#include "Scripts/Infrastructure/StateMachine/GameLoopStateMachine.h"
#include "Scripts/Player/ItemCollector.h"
#include "Scripts/Player/PlayerAnimator.h"
#include "Scripts/Player/PlayerBlinker.h"
#include "Scripts/Player/PlayerMovement.h"
#include "Scripts/Skills/Passive/SecondChance/SecondChance.h"

namespace Player {

ENGINE_REGISTER_COMPONENT(PlayerHealth, "PlayerHealth");
[[maybe_unused]] static const bool kPlayerHealthInjectable = di::RegisterInjectable<PlayerHealth>();

using Infrastructure::StaticData::UpgradeType;

void PlayerHealth::Construct(Infrastructure::Services::PlayerStatsService& playerStatsService,
                             Infrastructure::StateMachine::GameLoopStateMachine& gameLoopStateMachine,
                             Infrastructure::Services::Revive::ReviveService& reviveService) {
    _playerStatsService = &playerStatsService;
    _gameLoopStateMachine = &gameLoopStateMachine;
    _reviveService = &reviveService;

    rx::ReactiveProperty<float>& maxHp = playerStatsService.GetCurrentFloat(UpgradeType::Health);
    // Stored before subscribing, because the handler works with differences: a first call with the
    // unchanged maximum then adds nothing.
    _lastMaxHp = maxHp.Value();
    maxHp.Subscribe([this](float max) {
            rx::ReactiveProperty<float>& health = _playerStatsService->Health();
            // Hit points move by as much as the maximum does: at 60 of 100, a rise to 120 gives
            // 80, while a fall to 50 gives 10.
            health = std::clamp(health.Value() + (max - _lastMaxHp), 0.f, max);
            _lastMaxHp = max;
        })
        .AddTo(_compositeDisposable);

    // Only the crossing counts: further hits below zero must not open a second offer.
    playerStatsService.Health()
        .Pairwise()
        .Subscribe([this](const rx::Pair<float>& hp) {
            // A change from 5 to -3 reports, one from -3 to -8 does not. Raising the points above
            // zero again makes the next fall count.
            if (hp.previous > 0.f && hp.current <= 0.f) ReportDeath();
        })
        .AddTo(_compositeDisposable);
}

void PlayerHealth::OnCreate() {
    _playerAnimator = GetComponent<PlayerAnimator>();
    _playerBlinker = GetComponent<PlayerBlinker>();
}

void PlayerHealth::OnDisable() { _compositeDisposable.Dispose(); }

void PlayerHealth::TakeDamage(float damage) {
    if (!ShouldCollectDamage) return;
    // Armour is a divisor, so it must be above zero: 30 damage against armour 1.5 costs 20 points.
    damage /= _playerStatsService->GetCurrentFloat(UpgradeType::Armor).Value();
    rx::ReactiveProperty<float>& health = _playerStatsService->Health();
    // A hit that would leave exactly zero is lethal too, matching the crossing test in Construct.
    // With a second chance the hit is dropped whole: no points are taken and nothing flashes.
    if (health.Value() <= damage) {
        if (Skills::Passive::SecondChance* secondChance = _secondChance.get()) {
            // Spent: the skill removes itself, and a second lethal hit in the same frame must
            // find it gone although its object lasts until the frame ends.
            _secondChance = nullptr;
            secondChance->Resurrect();
            return;
        }
    }
    health = health.Value() - damage;
    if (PlayerBlinker* blinker = _playerBlinker.get()) blinker->Hit();
}

void PlayerHealth::Kill() {
    if (auto* motor = GetComponent<physics::CharacterController>()) motor->SetMaxSpeed(0.f);
    std::vector<PlayerMovement*> movements;
    object().GetComponentsInChildren(movements, true);
    for (PlayerMovement* movement : movements) movement->SetEnabled(false);
    std::vector<ItemCollector*> collectors;
    object().GetComponentsInChildren(collectors, true);
    for (ItemCollector* collector : collectors) collector->SetEnabled(false);
    if (PlayerAnimator* animator = _playerAnimator.get()) animator->Kill();
    // This also stops following the maximum, so later upgrades no longer change the hit points
    // from here.
    _compositeDisposable.Dispose();
}

void PlayerHealth::Revive() {
    ShouldCollectDamage = false;
    // Kept in a field so that CancelRevive can stop it before it turns damage intake back on.
    _reviveTimer = rx::Timer(ReviveImmunitySeconds).Subscribe([this] { ShouldCollectDamage = true; });
}

void PlayerHealth::CancelRevive() { _reviveTimer.Dispose(); }

void PlayerHealth::SetSecondChance(Skills::Passive::SecondChance* secondChance) { _secondChance = secondChance; }

void PlayerHealth::ReportDeath() { _reviveService->Show(*this); }

}  // namespace Player
