// The start-of-run pick: a panel of skill cards shown once for a hero that starts without
// skills, closing itself at the pick and ending the opening through the level-up queue.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "rx/Disposable.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Canvas;
class CanvasGroup;
}  // namespace engine::ui
namespace Infrastructure::StaticData {
class SkillData;
}

namespace Infrastructure::Services::SkillChoose {

class PanelSkill;
class SkillChoosePanelService;

class SkillChoosePanelFirstTime : public engine::Component {
public:
    using SkillList = std::vector<const StaticData::SkillData*>;

    static constexpr const char* Open = "Open";
    static constexpr const char* Close = "Close";
    static constexpr float SwitchOffSeconds = 3.f;

    // Deals the offer's weapons (all of it when it holds none). An empty offer closes the panel
    // at once, as a pick would.
    void Show(const SkillList& offer);
    static SkillList FirstWeapons(const SkillList& skills);
    // The picked card (null: none could be picked).
    void Hide(PanelSkill* panelSkill);

    const std::vector<engine::Handle<PanelSkill>>& panelSkills() const { return _panelSkills; }
    bool isShown() const;

    void VisitFields(engine::FieldReader& fields) override;
    void OnCreate() override;

private:
    SkillChoosePanelService* Parent();

    engine::Handle<SkillChoosePanelService> _skillChoosePanelService;
    std::vector<engine::Handle<PanelSkill>> _panelSkills;
    engine::Handle<engine::ui::Canvas> _canvas;
    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::ui::CanvasGroup> _canvasGroup;
    rx::CompositeDisposable _disposables;
};

}  // namespace Infrastructure::Services::SkillChoose
