// The hero's health: damage through armour, the second chance, the fall to zero that opens the
// revive offer, the final death and the short immunity after a revive.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "rx/Disposable.h"

#include "Scripts/Interfaces/IDamageable.h"

namespace Infrastructure::Services {
class PlayerStatsService;
}
namespace Infrastructure::Services::Revive {
class ReviveService;
}
namespace Infrastructure::StateMachine {
class GameLoopStateMachine;
}
namespace Skills::Passive {
class SecondChance;
}

namespace Player {

class PlayerAnimator;
class PlayerBlinker;

class PlayerHealth : public engine::Component, public Interfaces::IDamageable {
public:
    static constexpr float ReviveImmunitySeconds = 2.f;

    // False until the hero is switched on for a run.
    bool ShouldCollectDamage = false;

    // Follows the maximum from the Health statistic and reports each fall of the hit points
    // from above zero to zero or below to the revive offer, once per fall.
    void Construct(Infrastructure::Services::PlayerStatsService& playerStatsService,
                   Infrastructure::StateMachine::GameLoopStateMachine& gameLoopStateMachine,
                   Infrastructure::Services::Revive::ReviveService& reviveService);

    void TakeDamage(float damage) override;
    // Final death: the hero stops, collects nothing more and reports no further death.
    void Kill();
    // Immune for two seconds; the caller has restored the hit points.
    void Revive();
    // Ends a running revive immunity without restoring damage intake (the hero was switched off).
    void CancelRevive();
    void SetSecondChance(Skills::Passive::SecondChance* secondChance);

    void OnCreate() override;
    void OnDisable() override;

private:
    void ReportDeath();

    engine::Handle<Skills::Passive::SecondChance> _secondChance;
    Infrastructure::Services::PlayerStatsService* _playerStatsService = nullptr;
    Infrastructure::StateMachine::GameLoopStateMachine* _gameLoopStateMachine = nullptr;
    Infrastructure::Services::Revive::ReviveService* _reviveService = nullptr;
    float _lastMaxHp = 0.f;
    rx::CompositeDisposable _compositeDisposable;
    rx::Disposable _reviveTimer;
    engine::Handle<PlayerAnimator> _playerAnimator;
    engine::Handle<PlayerBlinker> _playerBlinker;
};

}  // namespace Player
