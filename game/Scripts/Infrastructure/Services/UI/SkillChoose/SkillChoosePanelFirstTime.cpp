/*
 * Deals the opening offer to its cards and closes itself after the pick. Show narrows the offer
 * with FirstWeapons, resets what the last showing left behind and fills the cards; a clicked card
 * calls Hide, which plays the closing and starts a switch-off timer. Both an empty offer and a
 * pick end in the parent's HideFromFirstTimePanel, which passes the turn to the upgrade service.
 * The timer lives in _disposables, so a new Show can cancel it.
 */
#include "Scripts/Infrastructure/Services/UI/SkillChoose/SkillChoosePanelFirstTime.h"

#include "engine/Animator.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"
#include "rx/Scheduler.h"

#include "Scripts/Infrastructure/Services/UI/SkillChoose/PanelSkill.h"
#include "Scripts/Infrastructure/Services/UI/SkillChoose/SkillChoosePanelService.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"

namespace Infrastructure::Services::SkillChoose {

// No injection is registered: the class has no Construct and reaches the upgrade service through
// its parent.
ENGINE_REGISTER_COMPONENT(SkillChoosePanelFirstTime, "SkillChoosePanelFirstTime");

void SkillChoosePanelFirstTime::VisitFields(engine::FieldReader& fields) {
    fields("_skillChoosePanelService", _skillChoosePanelService)("_panelSkills", _panelSkills)("_canvas", _canvas)(
        "_animator", _animator)("_canvasGroup", _canvasGroup);
}

void SkillChoosePanelFirstTime::OnCreate() {
    if (!_skillChoosePanelService) _skillChoosePanelService = object().GetComponentInParent<SkillChoosePanelService>();
}

bool SkillChoosePanelFirstTime::isShown() const { return object().activeInHierarchy(); }

SkillChoosePanelService* SkillChoosePanelFirstTime::Parent() {
    // Looked up again while the handle is empty, so Show and Hide do not depend on OnCreate having
    // found the parent.
    if (!_skillChoosePanelService) _skillChoosePanelService = object().GetComponentInParent<SkillChoosePanelService>();
    return _skillChoosePanelService.get();
}

// The hero has no skill yet: a passive alone would leave it without a weapon for the whole
// run, so only the offer's active skills are dealt while there are any.
SkillChoosePanelFirstTime::SkillList SkillChoosePanelFirstTime::FirstWeapons(const SkillList& skills) {
    SkillList weapons;
    for (const StaticData::SkillData* skill : skills)
        if (skill != nullptr && skill->SkillType == StaticData::SkillType::Active) weapons.push_back(skill);
    // Active, passive, active deals the two actives in their order; two passives come back
    // unchanged.
    return weapons.empty() ? skills : weapons;
}

void SkillChoosePanelFirstTime::Show(const SkillList& offer) {
    const SkillList skills = FirstWeapons(offer);
    if (skills.empty()) {
        _disposables.Dispose();
        object().SetActive(false);
        if (SkillChoosePanelService* parent = Parent()) parent->HideFromFirstTimePanel();
        return;
    }
    object().SetActive(false);
    object().SetActive(true);
    // Cards a shorter offer does not reach must not keep showing old skills, and the dealt ones
    // have to be enabled afresh.
    for (const auto& card : _panelSkills)
        if (PanelSkill* live = card.get()) live->object().SetActive(false);
    // A switch-off still pending from an earlier Hide would close the panel just opened.
    _disposables.Dispose();

    if (engine::ui::CanvasGroup* group = _canvasGroup.get()) {
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
    if (engine::Animator* animator = _animator.get()) {
        // A Close left unconsumed could otherwise play right after the opening.
        animator->ResetTrigger(Close);
        animator->SetTrigger(Open);
    }
    // Card and skill share the index: with three cards and two skills the third card stays off,
    // and a missing card's skill is skipped, not moved to the next.
    for (size_t i = 0; i < _panelSkills.size() && i < skills.size(); ++i) {
        PanelSkill* card = _panelSkills[i].get();
        if (card == nullptr) continue;
        card->object().SetActive(true);
        card->SetSkill(*skills[i]);
    }
}

void SkillChoosePanelFirstTime::Hide(PanelSkill* panelSkill) {
    _disposables.Dispose();
    for (const auto& card : _panelSkills) {
        PanelSkill* live = card.get();
        if (live == nullptr) continue;
        // With a null argument no live card matches, so all of them are disabled.
        if (live == panelSkill)
            live->Select();
        else
            live->Disable();
    }
    // The panel stays active until the timer fires; this stops further picks meanwhile.
    if (engine::ui::CanvasGroup* group = _canvasGroup.get()) {
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
    if (engine::Animator* animator = _animator.get()) {
        animator->ResetTrigger(Open);
        animator->SetTrigger(Close);
    }
    rx::Timer(SwitchOffSeconds)
        .Subscribe([this] {
            object().SetActive(false);
            for (const auto& card : _panelSkills)
                if (PanelSkill* live = card.get()) live->object().SetActive(false);
        })
        .AddTo(_disposables);
    // Comes last, when the closing is fully set up, because the upgrade service may act on the
    // panels within this call.
    if (SkillChoosePanelService* parent = Parent()) parent->HideFromFirstTimePanel();
}

}  // namespace Infrastructure::Services::SkillChoose
