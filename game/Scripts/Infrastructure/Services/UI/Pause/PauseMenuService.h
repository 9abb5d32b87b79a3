// The pause menu: one card per skill slot of the hero variant, two equally long lists with the
// places beyond a type's slot count blank, and a link to the privacy policy.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Button;
class Canvas;
}  // namespace engine::ui
namespace Infrastructure::StaticData {
class SkillData;
}
namespace Skills {
class Skill;
}

namespace Infrastructure::Services::Pause {

class PauseInfoPlate;

class PauseMenuService : public engine::Component {
public:
    void Show();
    void Hide();
    bool isShown() const;
    void CreatePlates(int active, int passive);
    void Add(::Skills::Skill& skill);
    // std::out_of_range for a skill that is neither active nor passive.
    void Remove(const StaticData::SkillData& skillData);
    void ClearPanel();
    // Opens the privacy-policy page; only an https address is opened.
    void OpenGDPR();

    const std::vector<engine::Handle<PauseInfoPlate>>& activeInfoPlates() const { return _activeInfoPlates; }
    const std::vector<engine::Handle<PauseInfoPlate>>& passiveInfoPlates() const { return _passiveInfoPlates; }

    void OnCreate() override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    PauseInfoPlate& MakePlate();

    engine::TemplateRef _pauseInfoPlatePrefab;
    engine::Handle<engine::Transform> _grid;
    engine::Handle<engine::ui::Canvas> _canvas;
    std::string _privacyPolicyUrl;
    engine::Handle<engine::ui::Button> _privacyButton;
    std::vector<engine::Handle<PauseInfoPlate>> _activeInfoPlates;
    std::vector<engine::Handle<PauseInfoPlate>> _passiveInfoPlates;
};

}  // namespace Infrastructure::Services::Pause
