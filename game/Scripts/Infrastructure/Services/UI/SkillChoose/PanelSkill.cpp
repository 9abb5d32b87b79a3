/*
 * Fills one skill card and passes its click on. SetSkill looks the skill up in the holder and
 * keeps the owned instance, if there is one; nameText and descriptionText then choose between the
 * new-skill and next-level wording by that handle alone. A click gives the skill to the holder and
 * is reported to one panel, which answers with Select or Disable on its cards. Enabling the card
 * makes it clickable again, so the panels switch cards off and on between offers.
 */
#include "Scripts/Infrastructure/Services/UI/SkillChoose/PanelSkill.h"

#include <stdexcept>

#include "engine/Animator.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"

#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Infrastructure/Services/UI/SkillChoose/SkillChoosePanelFirstTime.h"
#include "Scripts/Infrastructure/Services/UI/SkillChoose/SkillChoosePanelService.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"
#include "Scripts/Skills/Skill.h"

namespace Infrastructure::Services::SkillChoose {

ENGINE_REGISTER_COMPONENT(PanelSkill, "PanelSkill");
[[maybe_unused]] static const bool kPanelSkillInjectable = di::RegisterInjectable<PanelSkill>();

using StaticData::SkillType;

void PanelSkill::VisitFields(engine::FieldReader& fields) {
    // OnCreate binds the click through _skillButton, so the fields have to be read before it runs.
    fields("_name", _name)("_description", _description)("_icon", _icon)("_background", _background)(
        "_activeSkillSprite", _activeSkillSprite)("_passiveSkillSprite", _passiveSkillSprite)("_animator", _animator)(
        "_skillButton", _skillButton);
}

void PanelSkill::Construct(di::Lazy<Skills::SkillHolderService> skillHolderService) {
    // The holder is reached only in SetSkill and AddSkillOnClick, so it need not be resolved here.
    _skillHolderService = skillHolderService;
}

void PanelSkill::OnCreate() {
    _skillChoosePanelService = object().GetComponentInParent<SkillChoosePanelService>();
    _skillChoosePanelFirstTime = object().GetComponentInParent<SkillChoosePanelFirstTime>();
    // The flag keeps a repeated OnCreate from adding a second listener, which would give the skill
    // twice for one click.
    if (engine::ui::Button* button = _skillButton.get(); button != nullptr && !_clickBound) {
        _clickBound = true;
        button->onClick().Add([this] { AddSkillOnClick(); });
    }
}

void PanelSkill::OnEnable() {
    SetClickable(true);
    Trigger(Open);
}

void PanelSkill::SetSkill(const StaticData::SkillData& skillData) {
    // Checked before anything is stored, so a refused skill leaves the card as it was.
    if (skillData.SkillType != SkillType::Active && skillData.SkillType != SkillType::Passive)
        throw std::invalid_argument("skill " + skillData.Label() + " cannot be shown on a skill card");
    // Only the address is kept: the data must outlive its use by the card.
    _skillData = &skillData;
    ::Skills::Skill* owned = nullptr;
    _skillHolderService->Has(&skillData, &owned);
    // Set before the texts are built, because both read _skill; null means the hero does not own
    // the skill yet.
    _skill = owned;

    if (engine::ui::Label* name = _name.get()) name->SetText(nameText());
    if (engine::ui::Label* description = _description.get()) description->SetText(descriptionText());
    SetClickable(true);
    if (engine::ui::Image* icon = _icon.get()) icon->SetSprite(skillData.Icon);
    if (engine::ui::Image* background = _background.get())
        background->SetSprite(skillData.SkillType == SkillType::Passive ? _passiveSkillSprite : _activeSkillSprite);
}

std::string PanelSkill::nameText() const {
    if (_skillData == nullptr) return {};
    // An owned skill is announced with the level the pick leads to: at level 2 the card reads "lvl
    // 3".
    if (const ::Skills::Skill* owned = _skill.get())
        return "<color=#FFFFFF>" + _skillData->SkillName + " <color=#FFD700>lvl " +
               std::to_string(owned->Level.Value() + 1) + "</color>";
    return "<color=#FFFFFF>" + _skillData->SkillName + "</color>";
}

std::string PanelSkill::descriptionText() const {
    if (_skillData == nullptr) return {};
    const ::Skills::Skill* owned = _skill.get();
    if (owned == nullptr) return _skillData->Description;
    std::string text;
    // One row per statistic, with breaks only between rows: values "10" and "+5" for "Damage" give
    // "10 +5 Damage", each part in its own colour.
    for (const auto& line : owned->GetSkillUpgradeInfo()) {
        if (!text.empty()) text += "\n";
        text += "<color=#FFD700>" + line.BaseValue + "</color> <color=#00FF00>" + line.AddValue +
                "</color> <color=#FFFFFF>" + line.Name + "</color>";
    }
    return text;
}

void PanelSkill::Select() {
    SetClickable(false);
    Trigger(Choose);
}

void PanelSkill::Disable() {
    SetClickable(false);
    Trigger(Disabled);
}

void PanelSkill::AddSkillOnClick() {
    // Read first: the pick may refill or close the panels this card belongs to.
    SkillChoosePanelFirstTime* firstTime = _skillChoosePanelFirstTime.get();
    // Tested before the level-up panel, since a start-of-run card can find both panels among its
    // parents and must report to the nearer one only.
    const bool fromFirstTimePanel = firstTime != nullptr;
    _skillHolderService->AddSkill(_skillData);
    if (fromFirstTimePanel) {
        firstTime->Hide(this);
    } else if (SkillChoosePanelService* panel = _skillChoosePanelService.get()) {
        panel->OnChooseSkill(*this);
    }
}

void PanelSkill::SetClickable(bool clickable) {
    if (engine::ui::Button* button = _skillButton.get()) button->SetInteractable(clickable);
}

void PanelSkill::Trigger(const char* name) {
    if (engine::Animator* animator = _animator.get()) animator->SetTrigger(name);
}

}  // namespace Infrastructure::Services::SkillChoose
