// The buddy offer shown at the start of a run, with time stopped: two buddies to take for a
// video and one still locked on the trophy road. Made from its stored template when first needed.
#pragma once

#include <functional>
#include <vector>

#include "di/Di.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class CanvasGroup;
class Label;
}  // namespace engine::ui
namespace Infrastructure::StaticData {
class SkillData;
class TrophyConstructor;
}  // namespace Infrastructure::StaticData
namespace Infrastructure::Services {
class PersistentProgressService;
}

namespace Infrastructure::Services::BuddyPanel {

class PanelBuddy;

class BuddyPanelService : public engine::Component {
public:
    static constexpr const char* Open = "Open";
    static constexpr const char* Close = "Close";
    static constexpr float DeclineDelay = 2.f;
    static constexpr float DeclineFade = 0.6f;
    static constexpr float DeclineAlpha = 0.7f;
    static constexpr float FadeOut = 0.3f;
    static constexpr float CompletionDelay = 0.3f;
    static constexpr float SwitchOffDelay = 2.7f;

    using BuddyList = std::vector<const StaticData::SkillData*>;
    // The cards' buddies: free ones first (none where there is no buddy), the teaser last.
    struct Deal {
        const StaticData::SkillData* free[2] = {nullptr, nullptr};
        const StaticData::SkillData* locked = nullptr;
    };
    // Lists already in their random order; the locked ones are left out of the free ones.
    static Deal DealCards(const BuddyList& all, const BuddyList& locked);

    void Construct(PersistentProgressService& progressService);

    void Show(std::function<void()> onComplete);
    void Hide();
    void OnChooseSkill(PanelBuddy& panelSkill);

    const std::vector<engine::Handle<PanelBuddy>>& cards() const { return _panelSkills; }
    engine::ui::Label* noThanks() const { return _noThanks.get(); }
    const BuddyList& allBuddies() const { return _allBuddies; }

    void VisitFields(engine::FieldReader& fields) override;
    // The decline control closes the offer with no buddy taken.
    void OnCreate() override;

private:
    engine::Routine Complete(std::function<void()> onComplete);

    std::vector<engine::Handle<PanelBuddy>> _panelSkills;
    engine::Handle<engine::ui::Label> _noThanks;
    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::ui::CanvasGroup> _canvasGroup;
    engine::Handle<PanelBuddy> _selectedSkill;
    std::function<void()> _onComplete;
    const StaticData::TrophyConstructor* _trophyConstructor = nullptr;
    BuddyList _allBuddies;
    PersistentProgressService* _progressService = nullptr;
    // Bumped on every show and hide, so a tween of an earlier showing does nothing.
    int _showing = 0;
};

}  // namespace Infrastructure::Services::BuddyPanel
