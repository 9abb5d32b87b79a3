// One card of the buddy offer: a buddy to take for a video, or a buddy still locked on the
// trophy road, greyed out.
#pragma once

#include <string>

#include "di/Di.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine
namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class Label;
}  // namespace engine::ui
namespace Infrastructure::StaticData {
class SkillData;
}
namespace Infrastructure::Services::Skills {
class SkillHolderService;
}

namespace Infrastructure::Services::BuddyPanel {

class BuddyPanelService;

class PanelBuddy : public engine::Component {
public:
    static constexpr const char* Open = "Open";
    static constexpr const char* Choose = "Choose";
    static constexpr const char* Disabled = "Disabled";
    static constexpr float LockedAlpha = 0.4f;

    void Construct(di::Lazy<Skills::SkillHolderService> skillHolderService);

    // std::invalid_argument for a type with no card background.
    void SetSkill(const StaticData::SkillData& skillData, bool isActive);
    void Select();
    void Disable();
    // Asks for the video; when it was watched the buddy joins the hero and the offer closes.
    void AddSkillOnClick();

    const StaticData::SkillData* skillData() const { return _skillData; }
    engine::ui::Button* button() const { return _skillButton.get(); }
    bool waitingForAd() const;
    std::string description() const;
    bool locked() const;

    void VisitFields(engine::FieldReader& fields) override;
    void OnCreate() override;
    void OnEnable() override;

private:
    engine::Routine WaitForAd();
    void SetClickable(bool clickable);
    void Trigger(const char* name);
    static void SetShown(const engine::Handle<engine::SceneObject>& marker, bool shown);

    engine::Handle<engine::ui::Label> _name;
    engine::Handle<engine::ui::Label> _description;
    engine::Handle<engine::ui::Image> _icon;
    engine::Handle<engine::ui::Image> _background;
    std::string _activeSkillSprite;
    std::string _passiveSkillSprite;
    engine::Handle<engine::SceneObject> _waitForAd;
    engine::Handle<engine::SceneObject> _locked;
    engine::Handle<engine::SceneObject> _getIt;
    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::ui::Button> _skillButton;
    engine::Handle<engine::ui::CanvasGroup> _canvasGroup;
    const StaticData::SkillData* _skillData = nullptr;
    di::Lazy<Skills::SkillHolderService> _skillHolderService;
    engine::Handle<BuddyPanelService> _buddyPanelService;
    bool _clickBound = false;
};

}  // namespace Infrastructure::Services::BuddyPanel
