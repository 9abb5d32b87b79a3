// Turns the experience collected during a run into level-ups against a target that triples
// with every level, handing each level to the level-up queue.
#pragma once

#include "di/Di.h"
#include "rx/Disposable.h"

#include "Scripts/Infrastructure/Services/IControlFromState.h"
// Whoever binds this class resolves its collaborators, so their full classes come with it.
#include "Scripts/Infrastructure/Services/InGameStats/InGameStatsService.h"
#include "Scripts/Infrastructure/Services/Upgrades/UpgradeService.h"

namespace Infrastructure::Services::Experience {

class ExperienceService : public IControlFromState {
public:
    using Interfaces = di::Interfaces<IControlFromState>;
    using Inject = di::Ctor<InGameStats::InGameStatsService&, Upgrades::UpgradeService&>;

    ExperienceService(InGameStats::InGameStatsService& inGameStatsService, Upgrades::UpgradeService& upgradeService);

    // Collected now, applied at the next frame's check.
    void Add(float amount);

    // Leaving the hero choice: pending experience dropped, collection starts from the record.
    void Enable() override;
    // Run end: the checks stop and pending experience is dropped.
    void Disable() override;

    float amountToAdd() const { return _amountToAdd; }

private:
    void MakeSubscription();
    // Applies the pending amount: as many level-ups as it pays for, the rest carried over.
    void AddExperience();

    float _amountToAdd = 0.f;
    InGameStats::ExperienceStats& _experienceStats;
    Upgrades::UpgradeService& _upgradeService;
    rx::CompositeDisposable _disposable;
};

}  // namespace Infrastructure::Services::Experience
