/*
 * Pays collected experience into the shared record once per frame. Add only grows a pending sum; a
 * subscription made by Enable notices a sum other than zero and runs AddExperience, which raises
 * the target and reports each level to the upgrade service. Enable zeroes the sum, so anything
 * added while switched off is lost.
 */
#include "Scripts/Infrastructure/Services/Experience/ExperienceService.h"

#include "engine/Input.h"
#include "engine/Runtime.h"
#include "rx/Scheduler.h"

#include "Scripts/Infrastructure/Services/InGameStats/InGameStatsService.h"
#include "Scripts/Infrastructure/Services/Upgrades/UpgradeService.h"

namespace Infrastructure::Services::Experience {

ExperienceService::ExperienceService(InGameStats::InGameStatsService& inGameStatsService,
                                     Upgrades::UpgradeService& upgradeService)
    : _experienceStats(inGameStatsService.ExperienceStats), _upgradeService(upgradeService) {}

void ExperienceService::Add(float amount) { _amountToAdd += amount; }

void ExperienceService::Enable() {
    // Ends earlier subscriptions first, so enabling twice does not run the checks twice a frame.
    _disposable.Dispose();
    _amountToAdd = 0.f;
    MakeSubscription();
}

void ExperienceService::Disable() {
    _disposable.Dispose();
    _amountToAdd = 0.f;
}

void ExperienceService::MakeSubscription() {
    // Debug key: one whole current target.
    rx::EveryFrame()
        .Subscribe([this] {
            if (engine::Runtime::Current().input().KeyDown(engine::Key::Q))
                _amountToAdd += _experienceStats.TargetExperience;
        })
        .AddTo(_disposable);
    // Checked every rendered frame, whatever the time scale.
    rx::EveryFrame()
        .Subscribe([this] {
            if (_amountToAdd != 0.f) AddExperience();
        })
        .AddTo(_disposable);
}

void ExperienceService::AddExperience() {
    // From 0 of 200 with 900 pending: the first pass leaves 700 and target 600, the second 100 and
    // target 1800, and 100 is stored.
    while (_experienceStats.Experience.Value() + _amountToAdd >= _experienceStats.TargetExperience) {
        // Has to run before the experience and target it reads are overwritten below.
        _amountToAdd -= _experienceStats.TargetExperience - _experienceStats.Experience.Value();
        _experienceStats.Experience = 0.f;
        _experienceStats.TargetExperience *= InGameStats::ExperienceStats::ExperienceMultiplier;
        _upgradeService.AddLevel();
    }
    _experienceStats.Experience = _experienceStats.Experience.Value() + _amountToAdd;
    _amountToAdd = 0.f;
}

}  // namespace Infrastructure::Services::Experience
