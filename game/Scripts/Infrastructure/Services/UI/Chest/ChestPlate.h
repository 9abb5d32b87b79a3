// One card of the chest screen: a skill the hero holds, with its icon on the background of its
// type.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

namespace engine::ui {
class Image;
}
namespace Infrastructure::StaticData {
class SkillData;
}

namespace Infrastructure::Services::Chest {

class ChestPlate : public engine::Component {
public:
    const StaticData::SkillData* SkillData = nullptr;

    void Set(const StaticData::SkillData& skillData);
    // Only the picture: the roll shows other skills on the card it dealt.
    void ShowIcon(const StaticData::SkillData& skillData);

    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::Handle<engine::ui::Image> _icon;
    engine::Handle<engine::ui::Image> _background;
    std::string _active;
    std::string _passive;
};

}  // namespace Infrastructure::Services::Chest
