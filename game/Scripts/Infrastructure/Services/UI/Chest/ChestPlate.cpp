/*
 * Keeps the skill a card stands for apart from the picture it shows: Set stores and draws, while
 * ShowIcon only draws.
 */
#include "Scripts/Infrastructure/Services/UI/Chest/ChestPlate.h"

#include "engine/Resources.h"
#include "engine/ui/Ui.h"

#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"

namespace Infrastructure::Services::Chest {

ENGINE_REGISTER_COMPONENT(ChestPlate, "ChestPlate");

void ChestPlate::VisitFields(engine::FieldReader& fields) {
    fields("_icon", _icon)("_background", _background)("_active", _active)("_passive", _passive);
}

void ChestPlate::Set(const StaticData::SkillData& skillData) {
    // Only the address is kept, so the skill data must outlive its use here; the chest screen
    // grants its reward through this pointer.
    SkillData = &skillData;
    ShowIcon(skillData);
}

void ChestPlate::ShowIcon(const StaticData::SkillData& skillData) {
    if (engine::ui::Image* icon = _icon.get()) icon->SetSprite(skillData.Icon);
    if (engine::ui::Image* background = _background.get())
        background->SetSprite(skillData.SkillType == StaticData::SkillType::Active ? _active : _passive);
}

}  // namespace Infrastructure::Services::Chest
