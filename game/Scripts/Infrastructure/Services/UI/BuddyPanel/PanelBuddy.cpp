// One card of the buddy offer: a buddy to take for a video, or a buddy still locked on the
// trophy road, greyed out.
#include "Scripts/Infrastructure/Services/UI/BuddyPanel/PanelBuddy.h"

#include <stdexcept>

#include "engine/Animator.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"

#include "Scripts/AdHelper.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Infrastructure/Services/UI/BuddyPanel/BuddyPanelService.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"

namespace Infrastructure::Services::BuddyPanel {

ENGINE_REGISTER_COMPONENT(PanelBuddy, "PanelBuddy");
[[maybe_unused]] static const bool kPanelBuddyInjectable = di::RegisterInjectable<PanelBuddy>();

using StaticData::SkillType;

void PanelBuddy::VisitFields(engine::FieldReader& fields) {
    fields("_name", _name)("_description", _description)("_icon", _icon)("_background", _background)(
        "_activeSkillSprite", _activeSkillSprite)("_passiveSkillSprite", _passiveSkillSprite)("_waitForAd", _waitForAd)(
        "_locked", _locked)("_getIt", _getIt)("_animator", _animator)("_skillButton", _skillButton)("_canvasGroup",
                                                                                                   _canvasGroup);
}

void PanelBuddy::Construct(di::Lazy<Skills::SkillHolderService> skillHolderService) {
    _skillHolderService = skillHolderService;
}

void PanelBuddy::OnCreate() {
    _buddyPanelService = object().GetComponentInParent<BuddyPanelService>();
    // The flag keeps a repeated OnCreate from binding the click twice, which would ask for two
    // videos on one press.
    if (engine::ui::Button* button = _skillButton.get(); button != nullptr && !_clickBound) {
        _clickBound = true;
        button->onClick().Add([this] { AddSkillOnClick(); });
    }
}

// Puts the card into its waiting, clickable state. SetSkill has to follow, since it fills in the
// buddy and undoes this state for a locked one.
void PanelBuddy::OnEnable() {
    SetShown(_waitForAd, true);
    SetClickable(true);
    Trigger(Open);
}

// Fills the card with a buddy; `isActive` separates one that can be taken from the locked teaser.
// The card must already be switched on, because OnEnable running later would overwrite the
// clickable state and the marker set here.
void PanelBuddy::SetSkill(const StaticData::SkillData& skillData, bool isActive) {
    // Checked before anything is written, so a refused skill leaves the card as it was.
    if (skillData.SkillType != SkillType::Active && skillData.SkillType != SkillType::Passive &&
        skillData.SkillType != SkillType::Buddy)
        throw std::invalid_argument("skill " + skillData.Label() + " cannot be shown on a buddy card");
    _skillData = &skillData;
    // A buddy is never held, so its name has no level.
    if (engine::ui::Label* name = _name.get()) name->SetText("<color=#FFFFFF>" + skillData.SkillName + "</color>");
    // Has to be written before WaitForAd starts, as that routine reads the text back from the
    // label.
    if (engine::ui::Label* description = _description.get()) description->SetText(skillData.Description);
    SetClickable(isActive);
    if (engine::ui::CanvasGroup* group = _canvasGroup.get()) group->SetAlpha(isActive ? 1.f : LockedAlpha);
    if (engine::ui::Image* icon = _icon.get()) icon->SetSprite(skillData.Icon);
    // Only the Active type gets the active background; Passive and Buddy share the other one.
    if (engine::ui::Image* background = _background.get())
        background->SetSprite(skillData.SkillType == SkillType::Active ? _activeSkillSprite : _passiveSkillSprite);
    SetShown(_locked, !isActive);
    SetShown(_getIt, isActive);
    if (isActive) {
        StartRoutine(WaitForAd());
    } else {
        // OnEnable switched the waiting marker on, and a locked card starts no routine that would
        // clear it.
        SetShown(_waitForAd, false);
    }
}

// Keeps the description aside and the label blank until an ad can be shown, then restores the text
// and drops the waiting marker. If an ad is ready at once, the loop is skipped and all of this
// happens without a wait.
engine::Routine PanelBuddy::WaitForAd() {
    engine::ui::Label* description = _description.get();
    const std::string text = description != nullptr ? description->text() : std::string();
    if (description != nullptr) description->SetText("");
    while (!AdHelper::CanShowAd()) co_await engine::NextFrame{};
    // The label is fetched again because it may have been destroyed during the frames spent
    // waiting.
    if (engine::ui::Label* live = _description.get()) live->SetText(text);
    SetShown(_waitForAd, false);
}

// These queries read the state of the scene objects rather than a stored flag; an unset or
// destroyed object counts as false or as empty text.
bool PanelBuddy::waitingForAd() const { return _waitForAd && _waitForAd->activeSelf(); }
std::string PanelBuddy::description() const { return _description ? _description->text() : std::string(); }
bool PanelBuddy::locked() const { return _locked && _locked->activeSelf(); }

void PanelBuddy::Select() {
    SetClickable(false);
    Trigger(Choose);
}

// Used for each card that was not chosen, the locked one included, and for all of them when the
// offer is declined.
void PanelBuddy::Disable() {
    SetClickable(false);
    Trigger(Disabled);
}

// Asks for a video and grants the buddy only in the reward callback. The buddy is captured at the
// click, so the reward stays the one pressed even if the card is dealt another meanwhile.
void PanelBuddy::AddSkillOnClick() {
    const StaticData::SkillData* buddy = _skillData;
    const engine::Handle<PanelBuddy> self(this);
    AdHelper::TryShowReward(AdHelper::ChooseBuddy, engine::Handle<engine::SceneObject>(&object()),
                            [this, self, buddy] {
                                // The card may be gone when the reward arrives; the handle tells,
                                // and `this` is not touched before that check.
                                if (!self) return;
                                // The buddy is added before the panel is told, because
                                // OnChooseSkill hides it and sets the completion callback going.
                                _skillHolderService->AddSkill(buddy);
                                if (BuddyPanelService* panel = _buddyPanelService.get()) panel->OnChooseSkill(*this);
                            },
                            nullptr);
}

void PanelBuddy::SetClickable(bool clickable) {
    if (engine::ui::Button* button = _skillButton.get()) button->SetInteractable(clickable);
}

void PanelBuddy::Trigger(const char* name) {
    if (engine::Animator* animator = _animator.get()) animator->SetTrigger(name);
}

// Markers are optional: an empty handle is passed over, so a card without one of them still works.
void PanelBuddy::SetShown(const engine::Handle<engine::SceneObject>& marker, bool shown) {
    if (engine::SceneObject* object = marker.get()) object->SetActive(shown);
}

}  // namespace Infrastructure::Services::BuddyPanel
