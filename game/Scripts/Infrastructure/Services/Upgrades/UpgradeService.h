// The level-up queue: turns each level the hero reaches into one skill pick, one after another,
// with the run stopped from the opening of the panel to the last pick of the series.
#pragma once

#include "di/Di.h"
#include "rx/Disposable.h"

#include "Scripts/Infrastructure/Services/IControlFromState.h"
// Whoever binds this class resolves its collaborators, so their full classes come with it.
#include "Scripts/Infrastructure/Factories/PlayerFactory.h"
#include "Scripts/Infrastructure/Services/InGameStats/InGameStatsService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Infrastructure/Services/UI/Pause/PauseButton.h"
#include "Scripts/Infrastructure/Services/UI/Pause/TimeScaleRevertService.h"
#include "Scripts/Infrastructure/Services/UI/SkillChoose/SkillChoosePanelService.h"

namespace Infrastructure::Services::Upgrades {

enum class UpgradeState : int { NotStarted = 0, InProgress = 1 };

class UpgradeService : public IControlFromState {
public:
    using Interfaces = di::Interfaces<IControlFromState>;
    using Inject = di::Ctor<Skills::SkillHolderService&, di::Lazy<SkillChoose::SkillChoosePanelService>,
                            InGameStats::InGameStatsService&, Factories::PlayerFactory&, di::Lazy<Pause::PauseButton>,
                            di::Lazy<Pause::TimeScaleRevertService>>;

    // Between the first level of a series and the opening of the panel.
    static constexpr float DelayToShowUpgradeScreen = 0.f;
    // Time counts as running again within this of scale 1.
    static constexpr float ResumeTolerance = 0.1f;

    UpgradeService(Skills::SkillHolderService& skillHolderService,
                   di::Lazy<SkillChoose::SkillChoosePanelService> skillChoosePanelService,
                   InGameStats::InGameStatsService& inGameStatsService, Factories::PlayerFactory& playerFactory,
                   di::Lazy<Pause::PauseButton> pauseButton,
                   di::Lazy<Pause::TimeScaleRevertService> timeScaleRevertService);

    // One level reached: shown at once, its pick queued behind any open one.
    void AddLevel();
    // One pick made (the skill is already the holder's): the next pending pick, or the end of
    // the series. Also ends the start-of-run pick, which has no level pending.
    void SkillChoose();

    void Enable() override;
    // Run end: nothing pending, nothing open, no timer left to fire.
    void Disable() override;

    UpgradeState upgradeState() const { return _upgradeState; }
    int estimateUpgrades() const { return _estimateUpgrades; }

private:
    void OpenPanel();
    void EndSeries();

    Skills::SkillHolderService& _skillHolderService;
    di::Lazy<SkillChoose::SkillChoosePanelService> _skillChoosePanelService;
    InGameStats::InGameStatsService& _inGameStatsService;
    Factories::PlayerFactory& _playerFactory;
    di::Lazy<Pause::PauseButton> _pauseButton;
    di::Lazy<Pause::TimeScaleRevertService> _timeScaleRevertService;

    UpgradeState _upgradeState = UpgradeState::NotStarted;
    int _estimateUpgrades = 0;
    // Kept apart: the resume check of one series must never cancel the opening of the next,
    // which may be queued in the very frame time comes back.
    rx::Disposable _openTimer;
    rx::Disposable _resumeCheck;
};

}  // namespace Infrastructure::Services::Upgrades
