/*
 * Shows the level-up offers and tells the upgrade service when a turn is over. Show fills the
 * cards, a click comes back through OnChooseSkill, and SkillChoose on the upgrade service follows;
 * Hide closes the panel around the remembered card. The start-of-run panel shares that last step
 * but leaves _selectedSkill alone, so Hide ignores its picks. Show undoes what Hide leaves
 * running: the fade, the switch-off timer and the Close trigger.
 */
#include "Scripts/Infrastructure/Services/UI/SkillChoose/SkillChoosePanelService.h"

#include <string>

#include "engine/Animator.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"
#include "rx/Scheduler.h"
#include "tween/Tween.h"

#include "Scripts/Infrastructure/Services/InGameStats/InGameStatsService.h"
#include "Scripts/Infrastructure/Services/UI/SkillChoose/PanelSkill.h"
#include "Scripts/Infrastructure/Services/UI/SkillChoose/SkillChoosePanelFirstTime.h"
#include "Scripts/Infrastructure/Services/Upgrades/UpgradeService.h"

namespace Infrastructure::Services::SkillChoose {

ENGINE_REGISTER_COMPONENT(SkillChoosePanelService, "SkillChoosePanelService");
[[maybe_unused]] static const bool kSkillChoosePanelInjectable = di::RegisterInjectable<SkillChoosePanelService>();

void SkillChoosePanelService::VisitFields(engine::FieldReader& fields) {
    fields("_skillChoosePanelFirstTime", _skillChoosePanelFirstTime)("_panelSkills", _panelSkills)("_level", _level)(
        "_canvas", _canvas)("_animator", _animator)("_canvasGroup", _canvasGroup);
}

void SkillChoosePanelService::Construct(di::Lazy<Upgrades::UpgradeService> upgradeService,
                                        InGameStats::InGameStatsService& inGameStatsService) {
    _upgradeService = upgradeService;
    // Show reads the level from this pointer, so Construct has to come first.
    _inGameStatsService = &inGameStatsService;
}

engine::SceneObject& SkillChoosePanelService::panelObject() const {
    engine::ui::Canvas* canvas = _canvas.get();
    // Without a canvas the component's own object is the one switched on and off.
    return canvas != nullptr ? canvas->object() : object();
}

bool SkillChoosePanelService::isShown() const { return panelObject().activeInHierarchy(); }

void SkillChoosePanelService::Show(const SkillList& skills, bool shouldOpen) {
    engine::SceneObject& panel = panelObject();
    if (skills.empty()) {
        _disposables.Dispose();
        panel.SetActive(false);
        _upgradeService->SkillChoose();
        return;
    }
    // Off and on again restarts the animations.
    panel.SetActive(false);
    panel.SetActive(true);
    engine::ui::CanvasGroup* group = _canvasGroup.get();
    if (group != nullptr) {
        // Hide fades the group to zero: without ending that fade and restoring the alpha, the
        // reopened panel would be invisible or go on fading.
        tween::Kill(group);
        group->SetAlpha(1.f);
    }
    for (const auto& card : _panelSkills)
        if (PanelSkill* live = card.get()) live->object().SetActive(false);
    // Drops the switch-off timer of an earlier Hide, which would otherwise shut this offer while
    // it is being read.
    _disposables.Dispose();

    // A refill within a series skips this: Hide has not run since the first pick, so the group
    // still takes input.
    if (shouldOpen) {
        if (group != nullptr) {
            group->SetInteractable(true);
            group->SetBlocksRaycasts(true);
        }
        if (engine::Animator* animator = _animator.get()) {
            animator->ResetTrigger(Close);
            animator->SetTrigger(Open);
        }
    }
    if (engine::ui::Label* level = _level.get())
        level->SetText(std::to_string(_inGameStatsService->ExperienceStats.RealLevel.Value()));

    // Stops at the shorter list: five skills on three cards show the first three, and two skills
    // leave the third card off.
    for (size_t i = 0; i < _panelSkills.size() && i < skills.size(); ++i) {
        PanelSkill* card = _panelSkills[i].get();
        if (card == nullptr) continue;
        card->object().SetActive(true);
        card->SetSkill(*skills[i]);
    }
}

void SkillChoosePanelService::OnChooseSkill(PanelSkill& panelSkill) {
    // Stored before the upgrade service is told, since Hide does nothing without it; in a series
    // each pick replaces the one before.
    _selectedSkill = &panelSkill;
    _upgradeService->SkillChoose();
}

void SkillChoosePanelService::Hide() {
    PanelSkill* selected = _selectedSkill.get();
    if (selected == nullptr) return;
    _disposables.Dispose();
    for (const auto& card : _panelSkills) {
        PanelSkill* live = card.get();
        if (live == nullptr) continue;
        if (live == selected)
            live->Select();
        else
            live->Disable();
    }
    // Cleared so that a second Hide returns early and does not restart the fade and the timer.
    _selectedSkill = nullptr;
    if (engine::ui::CanvasGroup* group = _canvasGroup.get()) {
        group->SetInteractable(false);
        // The faded panel stays active until the timer fires and must not swallow clicks meant for
        // what lies behind it.
        group->SetBlocksRaycasts(false);
        // The run is still stopped here: the fade goes on real time.
        tween::Fade(*group, 0.f, FadeSeconds).SetUnscaled();
    }
    if (engine::Animator* animator = _animator.get()) {
        animator->ResetTrigger(Open);
        animator->SetTrigger(Close);
    }
    // The fade takes 0.3 real seconds, while this waits 3 seconds of game time, which stands still
    // as long as the run is stopped.
    rx::Timer(SwitchOffSeconds)
        .Subscribe([this] {
            panelObject().SetActive(false);
            for (const auto& card : _panelSkills)
                if (PanelSkill* live = card.get()) live->object().SetActive(false);
        })
        .AddTo(_disposables);
}

// No card is remembered here, because the pick was made on the other panel, which closes itself.
void SkillChoosePanelService::HideFromFirstTimePanel() { _upgradeService->SkillChoose(); }

void SkillChoosePanelService::FirstTimeShow(const SkillList& skills) {
    if (SkillChoosePanelFirstTime* firstTime = _skillChoosePanelFirstTime.get()) firstTime->Show(skills);
}

}  // namespace Infrastructure::Services::SkillChoose
