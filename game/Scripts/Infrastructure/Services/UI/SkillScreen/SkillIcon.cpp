/*
 * Shows one skill in a slot and keeps it current by subscription. InitActiveSkill or
 * InitPassiveSkill gives the free slot its background; SetSkill then fills it and follows the
 * skill's level. An active skill that is also Periodical has its cooldown progress sent to
 * SetProgress as well. That subscription sits in _compositeDisposable, which is emptied by
 * Disable, by the slot going off and by a cooldown too short to show.
 */
#include "Scripts/Infrastructure/Services/UI/SkillScreen/SkillIcon.h"

#include <stdexcept>

#include "engine/Animator.h"
#include "engine/Fields.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"

#include "Scripts/Infrastructure/Services/UI/ObjectSwitch.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"
#include "Scripts/Skills/Periodical.h"
#include "Scripts/Skills/Skill.h"

namespace Infrastructure::Services::SkillScreen {

ENGINE_REGISTER_COMPONENT(SkillIcon, "SkillIcon");

using StaticData::SkillType;

void SkillIcon::VisitFields(engine::FieldReader& fields) {
    fields("_cooldown", _cooldown)("_level", _level)("_icon", _icon)("_background", _background)(
        "_activeBackground", _activeBackground)("_activeFreeBackground", _activeFreeBackground)(
        "_passiveBackground", _passiveBackground)("_passiveFreeBackground", _passiveFreeBackground)("_badge", _badge);
}

void SkillIcon::OnCreate() {
    _animator = GetComponent<engine::Animator>();
    // A free slot shows only its background; the icon is enabled once a skill is set.
    if (engine::ui::Image* icon = _icon.get()) icon->SetEnabled(false);
}

void SkillIcon::SetBackground(const std::string& sprite) {
    if (engine::ui::Image* background = _background.get()) background->SetSprite(sprite);
}

void SkillIcon::InitActiveSkill() { SetBackground(_activeFreeBackground); }

void SkillIcon::InitPassiveSkill() { SetBackground(_passiveFreeBackground); }

void SkillIcon::SetSkill(::Skills::Skill& skill) {
    // The skill must already carry its data, as the pointer is followed unchecked.
    const StaticData::SkillData& data = *skill.SkillData;
    // Thrown before IsSet or any subscription changes, so a refused skill leaves the slot as it
    // was.
    if (data.SkillType != SkillType::Active && data.SkillType != SkillType::Passive)
        throw std::out_of_range("skill " + data.Label() + " has no slot on the skill strip");
    IsSet = true;
    skill.Level.Subscribe([this](int level) { OnUpgradeLevel(level); })
        .AddTo(*this, engine::Lifetime::UntilDisabled);
    SkillData = &data;
    if (engine::ui::Image* icon = _icon.get()) icon->SetSprite(data.Icon);
    // Only the active branch looks for a cooldown; a passive skill gets no overlay.
    if (data.SkillType == SkillType::Passive)
        SetPassiveSkill();
    else
        SetActiveSkill(skill);
}

void SkillIcon::SetActiveSkill(::Skills::Skill& skill) {
    SetActive(_badge, true);
    // Active skills without a cooldown fail the cast and simply show their icon.
    if (auto* periodical = dynamic_cast<::Skills::Periodical*>(&skill)) {
        // The callback holds a handle, not the raw pointer, so progress arriving after the skill
        // is gone is ignored.
        engine::Handle<::Skills::Periodical> owner(periodical);
        rx::Disposable subscription = periodical->CooldownProgress.Subscribe([this, owner](float progress) {
            if (const ::Skills::Periodical* live = owner.get()) SetProgress(progress, *live);
        });
        // Both ends: the slot's reset drops it, and so does the slot going off.
        _compositeDisposable.Add(std::move(subscription));
        AddLifetimeListener(engine::Lifetime::UntilDisabled, [this] { _compositeDisposable.Dispose(); });
    }
    SetBackground(_activeBackground);
    if (engine::ui::Image* icon = _icon.get()) icon->SetEnabled(true);
}

void SkillIcon::SetPassiveSkill() {
    SetActive(_badge, true);
    SetBackground(_passiveBackground);
    if (engine::ui::Image* icon = _icon.get()) icon->SetEnabled(true);
}

void SkillIcon::OnUpgradeLevel(int level) {
    if (engine::ui::Label* label = _level.get()) label->SetText("lvl " + std::to_string(level));
    if (engine::Animator* animator = _animator.get()) animator->SetTrigger(Update);
}

void SkillIcon::SetProgress(float progress, const ::Skills::Periodical& periodical) {
    engine::ui::Image* cooldown = _cooldown.get();
    if (cooldown == nullptr) return;
    // Read at every step, so a cooldown changed during the run is judged by its present length.
    const float c = periodical.Cooldown;
    // A cooldown of 0.2 ends the updates and leaves the overlay empty; 0.3 is drawn at half
    // opacity; 0.4 is not dimmed.
    if (c <= HiddenCooldown) {
        _compositeDisposable.Dispose();
        cooldown->SetFillAmount(0.f);
        return;
    }
    if (c < FaintCooldown) cooldown->SetAlpha(0.5f);
    // Progress counts up while the overlay shrinks: 0.25 leaves three quarters covered, 1 leaves
    // nothing.
    cooldown->SetFillAmount(1.f - progress);
}

void SkillIcon::Disable() {
    SetActive(_badge, false);
    // Dropped before the overlay is cleared, so no later progress fills it again.
    _compositeDisposable.Dispose();
    if (engine::ui::Image* cooldown = _cooldown.get()) cooldown->SetFillAmount(0.f);
}

}  // namespace Infrastructure::Services::SkillScreen
