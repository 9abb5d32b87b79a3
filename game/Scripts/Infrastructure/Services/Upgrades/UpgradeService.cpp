/*
 * Counts the levels gained and works them off as a series of skill picks. AddLevel starts a series
 * through a timer that leads to OpenPanel, which stops time; each SkillChoose then shows the next
 * pick or closes the series through EndSeries. The pending count and the state are shared by these
 * steps, so levels gained during a series only lengthen it.
 */
#include "Scripts/Infrastructure/Services/Upgrades/UpgradeService.h"

#include <cmath>

#include "engine/Time.h"
#include "rx/Scheduler.h"

#include "Scripts/Infrastructure/Factories/PlayerFactory.h"
#include "Scripts/Infrastructure/Services/InGameStats/InGameStatsService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Infrastructure/Services/UI/Pause/PauseButton.h"
#include "Scripts/Infrastructure/Services/UI/Pause/TimeScaleRevertService.h"
#include "Scripts/Infrastructure/Services/UI/SkillChoose/SkillChoosePanelService.h"
#include "Scripts/Player/LevelUpExplosion.h"

namespace Infrastructure::Services::Upgrades {

UpgradeService::UpgradeService(Skills::SkillHolderService& skillHolderService,
                               di::Lazy<SkillChoose::SkillChoosePanelService> skillChoosePanelService,
                               InGameStats::InGameStatsService& inGameStatsService,
                               Factories::PlayerFactory& playerFactory, di::Lazy<Pause::PauseButton> pauseButton,
                               di::Lazy<Pause::TimeScaleRevertService> timeScaleRevertService)
    : _skillHolderService(skillHolderService),
      _skillChoosePanelService(skillChoosePanelService),
      _inGameStatsService(inGameStatsService),
      _playerFactory(playerFactory),
      _pauseButton(pauseButton),
      _timeScaleRevertService(timeScaleRevertService) {}

void UpgradeService::AddLevel() {
    auto& stats = _inGameStatsService.ExperienceStats;
    stats.VisualLevel = stats.VisualLevel.Value() + 1;
    ++_estimateUpgrades;
    // A running series picks this level up from the count in SkillChoose. Three quick levels raise
    // VisualLevel by 3 at once but RealLevel by 1; the first two picks add the other 2.
    if (_upgradeState == UpgradeState::InProgress) return;

    stats.RealLevel = stats.RealLevel.Value() + 1;
    _upgradeState = UpgradeState::InProgress;
    // Real time: the series may begin while the run is stopped.
    _openTimer = rx::Timer(DelayToShowUpgradeScreen, rx::Clock::Real).Subscribe([this] { OpenPanel(); });
}

void UpgradeService::OpenPanel() {
    _openTimer.Dispose();
    _pauseButton->Disable();
    engine::Time::SetScale(0.f);
    _skillHolderService.ShowSkillChooseScreen(true);
}

void UpgradeService::SkillChoose() {
    // With nothing pending, as for the start-of-run pick, the count, state and explosion are left
    // alone and only the closing steps run.
    if (_estimateUpgrades > 0) {
        --_estimateUpgrades;
        if (_estimateUpgrades > 0) {
            auto& stats = _inGameStatsService.ExperienceStats;
            stats.RealLevel = stats.RealLevel.Value() + 1;
            _skillHolderService.ShowSkillChooseScreen(false);
            return;
        }
        // Reset before EndSeries, so a level gained while time is still coming back opens a new
        // series.
        _upgradeState = UpgradeState::NotStarted;
        if (::Player::LevelUpExplosion* explosion = _playerFactory.LevelUpExplosion.get()) explosion->Explode();
    }
    EndSeries();
}

void UpgradeService::EndSeries() {
    _skillHolderService.TryShowAd();
    _skillChoosePanelService->Hide();
    _timeScaleRevertService->Show();
    // The pause button stays disabled until the time scale is near 1: 0.5 keeps waiting, 0.95
    // enables it and ends the check.
    _resumeCheck = rx::EveryFrame().Subscribe([this] {
        if (!(std::fabs(engine::Time::Scale() - 1.f) < ResumeTolerance)) return;
        _pauseButton->Enable();
        _resumeCheck.Dispose();
    });
}

void UpgradeService::Enable() {}

void UpgradeService::Disable() {
    _estimateUpgrades = 0;
    _upgradeState = UpgradeState::NotStarted;
    // Both subscriptions are dropped so that neither a panel opening nor a pause button change
    // follows the end of the run.
    _openTimer.Dispose();
    _resumeCheck.Dispose();
}

}  // namespace Infrastructure::Services::Upgrades
