// The level-up panel: shows each offer of a series of picks with the level being picked for,
// refills for the next pending level and closes after the last; parent of the start-of-run panel.
#pragma once

#include <vector>

#include "di/Di.h"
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
class Label;
}  // namespace engine::ui
namespace Infrastructure::StaticData {
class SkillData;
}
namespace Infrastructure::Services::InGameStats {
class InGameStatsService;
}
namespace Infrastructure::Services::Upgrades {
class UpgradeService;
}

namespace Infrastructure::Services::SkillChoose {

class PanelSkill;
class SkillChoosePanelFirstTime;

class SkillChoosePanelService : public engine::Component {
public:
    using SkillList = std::vector<const StaticData::SkillData*>;

    static constexpr const char* Open = "Open";
    static constexpr const char* Close = "Close";
    static constexpr float FadeSeconds = 0.3f;
    // Game time from the closing to the panel's switch-off.
    static constexpr float SwitchOffSeconds = 3.f;

    void Construct(di::Lazy<Upgrades::UpgradeService> upgradeService,
                   InGameStats::InGameStatsService& inGameStatsService);

    // One card per offered skill; opened with its animation at the first pick of a series.
    // An empty offer leaves nothing to pick: the panel stays shut and the pick is passed.
    void Show(const SkillList& skills, bool shouldOpen);
    void OnChooseSkill(PanelSkill& panelSkill);
    // After the last pick of a series; nothing when no card of this panel was picked.
    void Hide();
    void HideFromFirstTimePanel();
    void FirstTimeShow(const SkillList& skills);

    SkillChoosePanelFirstTime* firstTimePanel() const { return _skillChoosePanelFirstTime.get(); }
    const std::vector<engine::Handle<PanelSkill>>& panelSkills() const { return _panelSkills; }
    // The object switched on while the panel shows.
    engine::SceneObject& panelObject() const;
    bool isShown() const;

    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::Handle<SkillChoosePanelFirstTime> _skillChoosePanelFirstTime;
    std::vector<engine::Handle<PanelSkill>> _panelSkills;
    engine::Handle<engine::ui::Label> _level;
    engine::Handle<engine::ui::Canvas> _canvas;
    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::ui::CanvasGroup> _canvasGroup;
    rx::CompositeDisposable _disposables;
    di::Lazy<Upgrades::UpgradeService> _upgradeService;
    InGameStats::InGameStatsService* _inGameStatsService = nullptr;
    engine::Handle<PanelSkill> _selectedSkill;
};

}  // namespace Infrastructure::Services::SkillChoose
