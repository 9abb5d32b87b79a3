/*
 * Ties the get button of the skill reward screen to one collection: a press finishes the reward,
 * then hides the screen.
 */
#include "Scripts/Infrastructure/Services/UI/TrophyRoad/TrophySkillReward.h"

#include "engine/Resources.h"
#include "engine/ui/Ui.h"

namespace Infrastructure::Services::TrophyRoad {

ENGINE_REGISTER_COMPONENT(TrophySkillReward, "TrophySkillReward");

void TrophySkillReward::VisitFields(engine::FieldReader& fields) {
    TrophyReward::VisitFields(fields);
    fields("SkillName", SkillName)("SkillDescription", SkillDescription)("Background", Background)(
        "ActiveBackground", ActiveBackground)("PassiveBackground", PassiveBackground)("_getButton", _getButton);
}

void TrophySkillReward::OnCreate() {
    TrophyReward::OnCreate();
    Bind(_getButton, [this] { Get(); });
}

void TrophySkillReward::Get() {
    // Once Collected is set, another press returns here, so Finish and Hide are not repeated.
    if (Collected) return;
    Finish();
    Hide();
}

}  // namespace Infrastructure::Services::TrophyRoad
