// The trophy-road reward screen for a skill: it only tells that the skill can now be offered in
// runs. Made from its stored template when first needed.
#pragma once

#include <string>

#include "Scripts/Infrastructure/Services/UI/TrophyRoad/TrophyReward.h"

namespace engine::ui {
class Label;
}

namespace Infrastructure::Services::TrophyRoad {

class TrophySkillReward : public TrophyReward {
public:
    engine::Handle<engine::ui::Label> SkillName;
    engine::Handle<engine::ui::Label> SkillDescription;
    engine::Handle<engine::ui::Image> Background;
    std::string ActiveBackground;
    std::string PassiveBackground;

    // The button.
    void Get();

    void VisitFields(engine::FieldReader& fields) override;
    void OnCreate() override;

private:
    engine::Handle<engine::ui::Button> _getButton;
};

}  // namespace Infrastructure::Services::TrophyRoad
