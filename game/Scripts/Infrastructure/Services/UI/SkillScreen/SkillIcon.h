// One slot of the in-run skill strip: free until a skill is set, then the skill's icon, its level
// and, for skills on a cooldown, an overlay that empties as the cooldown runs.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "rx/Disposable.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine
namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui
namespace Infrastructure::StaticData {
class SkillData;
}
namespace Skills {
class Periodical;
class Skill;
}  // namespace Skills

namespace Infrastructure::Services::SkillScreen {

class SkillIcon : public engine::Component {
public:
    static constexpr const char* Update = "Update";
    // Cooldowns at or below this are too short to show; below the upper bound the overlay is
    // only half opaque.
    static constexpr float HiddenCooldown = 0.2f;
    static constexpr float FaintCooldown = 0.4f;

    const StaticData::SkillData* SkillData = nullptr;
    bool IsSet = false;

    void InitActiveSkill();
    void InitPassiveSkill();
    // std::out_of_range for a skill that is neither active nor passive.
    void SetSkill(::Skills::Skill& skill);
    void OnUpgradeLevel(int level);
    void SetProgress(float progress, const ::Skills::Periodical& periodical);
    // The run is over: no badge, no cooldown.
    void Disable();

    void OnCreate() override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    void SetActiveSkill(::Skills::Skill& skill);
    void SetPassiveSkill();
    void SetBackground(const std::string& sprite);

    engine::Handle<engine::ui::Image> _cooldown;
    engine::Handle<engine::ui::Label> _level;
    engine::Handle<engine::ui::Image> _icon;
    engine::Handle<engine::ui::Image> _background;
    std::string _activeBackground;
    std::string _activeFreeBackground;
    std::string _passiveBackground;
    std::string _passiveFreeBackground;
    engine::Handle<engine::SceneObject> _badge;
    engine::Handle<engine::Animator> _animator;
    rx::CompositeDisposable _compositeDisposable;
};

}  // namespace Infrastructure::Services::SkillScreen
