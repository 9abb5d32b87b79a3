// One card of the pause menu: a held skill with its level, icon and description, an empty card
// of a slot type, or a blank place in the grid.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui
namespace Infrastructure::StaticData {
class SkillData;
enum class SkillType : int;
}  // namespace Infrastructure::StaticData

namespace Infrastructure::Services::Pause {

class PauseInfoPlate : public engine::Component {
public:
    rx::CompositeDisposable Disposables;
    const StaticData::SkillData* SkillData = nullptr;

    static std::string NameText(const StaticData::SkillData& skillData, int level);

    void Set(const StaticData::SkillData& skillData, const rx::ReactiveProperty<int>& level);
    void Set(StaticData::SkillType skillType);
    void Hide();

    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::Handle<engine::ui::Image> _background;
    std::string _activeBackground;
    std::string _passiveBackground;
    std::string _activeFilledBackground;
    std::string _passiveFilledBackground;
    engine::Handle<engine::ui::Image> _icon;
    engine::Handle<engine::ui::Label> _plateName;
    engine::Handle<engine::ui::Label> _description;
};

}  // namespace Infrastructure::Services::Pause
