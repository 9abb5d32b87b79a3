// One card of a skill-choice panel: a new skill with its description, or the next level of an
// owned skill with the statistics that level changes. Clicking it gives the skill to the hero.
#pragma once

#include <string>

#include "di/Di.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Button;
class Image;
class Label;
}  // namespace engine::ui
namespace Infrastructure::StaticData {
class SkillData;
}
namespace Infrastructure::Services::Skills {
class SkillHolderService;
}
namespace Skills {
class Skill;
}

namespace Infrastructure::Services::SkillChoose {

class SkillChoosePanelFirstTime;
class SkillChoosePanelService;

class PanelSkill : public engine::Component {
public:
    static constexpr const char* Open = "Open";
    static constexpr const char* Choose = "Choose";
    static constexpr const char* Disabled = "Disabled";

    void Construct(di::Lazy<Skills::SkillHolderService> skillHolderService);

    // std::invalid_argument for a skill that is neither active nor passive.
    void SetSkill(const StaticData::SkillData& skillData);
    // Picked: no longer clickable.
    void Select();
    // One of the others was picked.
    void Disable();
    // The click: the skill goes to the holder, then the card's panel hears of the pick.
    void AddSkillOnClick();

    const StaticData::SkillData* skillData() const { return _skillData; }
    ::Skills::Skill* skill() const { return _skill.get(); }
    engine::ui::Button* button() const { return _skillButton.get(); }
    // The texts the card shows.
    std::string nameText() const;
    std::string descriptionText() const;

    void VisitFields(engine::FieldReader& fields) override;
    void OnCreate() override;
    void OnEnable() override;

private:
    void SetClickable(bool clickable);
    void Trigger(const char* name);

    engine::Handle<engine::ui::Label> _name;
    engine::Handle<engine::ui::Label> _description;
    engine::Handle<engine::ui::Image> _icon;
    engine::Handle<engine::ui::Image> _background;
    std::string _activeSkillSprite;
    std::string _passiveSkillSprite;
    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::ui::Button> _skillButton;

    const StaticData::SkillData* _skillData = nullptr;
    engine::Handle<::Skills::Skill> _skill;
    di::Lazy<Skills::SkillHolderService> _skillHolderService;
    engine::Handle<SkillChoosePanelService> _skillChoosePanelService;
    engine::Handle<SkillChoosePanelFirstTime> _skillChoosePanelFirstTime;
    bool _clickBound = false;
};

}  // namespace Infrastructure::Services::SkillChoose
