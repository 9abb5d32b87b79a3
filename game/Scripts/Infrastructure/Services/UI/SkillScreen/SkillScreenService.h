// The in-run strip of skill slots, active slots first: a slot fills when a skill is taken and is
// replaced by a free one when the skill is given up. Shown while a run is played.
#pragma once

#include <vector>

#include "di/Di.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

#include "Scripts/Infrastructure/Services/IControlFromState.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Canvas;
}
namespace Infrastructure::StaticData {
class SkillData;
}
namespace Skills {
class Skill;
}

namespace Infrastructure::Services::SkillScreen {

class SkillIcon;

class SkillScreenService : public engine::Component, public IControlFromState {
public:
    using Interfaces = di::Interfaces<IControlFromState>;

    // Shows the strip with no slots.
    void Enable() override;
    // Hides the strip; its slots stay until the next run empties it.
    void Disable() override;
    void SetSkillAmount(int active, int passive);
    // The first free slot of the skill's type; std::out_of_range when none is free or the type
    // has no slots.
    void AddSkill(::Skills::Skill& skill);
    // The skill's slot makes way for a free one in the same place.
    void RemoveSkill(const StaticData::SkillData& skillData);

    const std::vector<engine::Handle<SkillIcon>>& activeSkillIcons() const { return _activeSkillIcons; }
    const std::vector<engine::Handle<SkillIcon>>& passiveSkillIcons() const { return _passiveSkillIcons; }
    bool isShown() const;

    void OnCreate() override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    std::vector<engine::Handle<SkillIcon>>& IconsOf(const StaticData::SkillData& skillData);
    SkillIcon& MakeIcon(bool active);
    void Clear(std::vector<engine::Handle<SkillIcon>>& icons);

    engine::TemplateRef _skillIcon;
    engine::Handle<engine::Transform> _skillIconContainer;
    engine::Handle<engine::ui::Canvas> _canvas;
    std::vector<engine::Handle<SkillIcon>> _activeSkillIcons;
    std::vector<engine::Handle<SkillIcon>> _passiveSkillIcons;
};

}  // namespace Infrastructure::Services::SkillScreen
