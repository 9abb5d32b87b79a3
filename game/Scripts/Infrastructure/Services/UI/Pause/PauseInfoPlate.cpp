/*
 * Draws one menu card as a skill, an empty slot or a blank. A skill card records its SkillData, by
 * which PauseMenuService tells taken cards from free ones, and follows the skill's level through a
 * subscription kept in Disposables. The owner has to dispose that before destroying the card,
 * because the callback holds a bare pointer to it.
 */
#include "Scripts/Infrastructure/Services/UI/Pause/PauseInfoPlate.h"

#include <algorithm>
#include <cctype>

#include "engine/Resources.h"
#include "engine/ui/Ui.h"

#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"

namespace Infrastructure::Services::Pause {

ENGINE_REGISTER_COMPONENT(PauseInfoPlate, "PauseInfoPlate");

using StaticData::SkillType;

void PauseInfoPlate::VisitFields(engine::FieldReader& fields) {
    fields("_background", _background)("_activeBackground", _activeBackground)("_passiveBackground",
                                                                                _passiveBackground)(
        "_activeFilledBackground", _activeFilledBackground)("_passiveFilledBackground", _passiveFilledBackground)(
        "_icon", _icon)("_plateName", _plateName)("_description", _description);
}

std::string PauseInfoPlate::NameText(const StaticData::SkillData& skillData, int level) {
    std::string name = skillData.SkillName;
    // toupper is undefined for most negative values, so each byte goes in as an unsigned char. A
    // skill named Fire Ball at level 3 reads FIRE BALL lvl 3, the name in white and the level in
    // gold.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return "<color=#FFFFFF>" + name + " <color=#FFD700>lvl " + std::to_string(level) + "</color>";
}

void PauseInfoPlate::Set(const StaticData::SkillData& skillData, const rx::ReactiveProperty<int>& level) {
    // The address is kept, not a copy: the record must outlive the card's use of it, and
    // PauseMenuService::Remove finds the card by this address.
    SkillData = &skillData;
    if (engine::ui::Image* background = _background.get()) {
        background->SetSprite(skillData.SkillType == SkillType::Active ? _activeFilledBackground
                                                                        : _passiveFilledBackground);
        background->SetEnabled(true);
    }
    if (engine::ui::Image* icon = _icon.get()) {
        icon->SetSprite(skillData.Icon);
        icon->SetEnabled(true);
    }
    engine::ui::Label* name = _plateName.get();
    if (name != nullptr) {
        // Level 1 is a starting text, replaced by whatever level the subscription below delivers.
        name->SetText(NameText(skillData, 1));
        name->SetEnabled(true);
    }
    if (engine::ui::Label* description = _description.get()) {
        description->SetText(skillData.Description);
        description->SetEnabled(true);
    }
    const StaticData::SkillData* data = &skillData;
    level.Subscribe([this, data](int value) {
             if (engine::ui::Label* label = _plateName.get()) label->SetText(NameText(*data, value));
         })
        .AddTo(Disposables);
}

// SkillData stays null here, so the card remains free for a later skill.
void PauseInfoPlate::Set(SkillType skillType) {
    if (engine::ui::Image* background = _background.get()) {
        background->SetSprite(skillType == SkillType::Active ? _activeBackground : _passiveBackground);
        background->SetEnabled(true);
    }
}

void PauseInfoPlate::Hide() {
    // The object itself stays active and keeps its place among the grid's children.
    if (engine::ui::Image* background = _background.get()) background->SetEnabled(false);
}

}  // namespace Infrastructure::Services::Pause
