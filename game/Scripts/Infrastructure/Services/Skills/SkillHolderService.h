// The hero's skills of one run, keyed by their data: creates a picked skill under the hero or
// raises its level, places buddies, removes skills and starts each run's opening sequence.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "di/Di.h"
#include "engine/Handle.h"
#include "rx/Subject.h"

#include "Scripts/Infrastructure/Services/IControlFromState.h"

namespace engine {
class Transform;
}
namespace Infrastructure::StaticData {
class PlayerVariant;
class SkillData;
}  // namespace Infrastructure::StaticData
namespace Skills {
class Skill;
}

namespace Infrastructure::Services::Skills {

class SkillHolderService : public IControlFromState {
public:
    using Interfaces = di::Interfaces<IControlFromState>;
    // The screens, the offers and the projectiles container are resolved through the container
    // when first needed, so none is made with the holder and none needs the holder made first.
    using Inject = di::Ctor<di::Container&>;

    // One entry per owned skill (passives included), in the order they were taken.
    using SkillMap = std::vector<std::pair<const StaticData::SkillData*, engine::Handle<::Skills::Skill>>>;

    // Owned skills sum above this many levels before a series of picks may end with an interstitial.
    static constexpr int LevelsBeforeAd = 3;
    static constexpr float BuddyOffset = 2.5f;

    explicit SkillHolderService(di::Container& diContainer);
    ~SkillHolderService() override;

    const SkillMap& ActiveSkills() const { return _activeSkills; }
    // Skills and buddies add their recompute handlers here when they activate.
    rx::Event<> OnSkillUpdate;

    // Run start: before the variant's start skills are added. Stops time and shows the buddy offer.
    void SetPlayerVariant(const StaticData::PlayerVariant& playerVariant, engine::Transform& playerTransform);
    // The step after the buddy offer: play resumes when the variant has start skills, otherwise
    // the first pick is offered.
    void ShowFirstTimePanel(const StaticData::PlayerVariant& playerVariant);

    // A new skill, a level of an owned one, or a buddy beside the hero. Nothing for null.
    void AddSkill(const StaticData::SkillData* skillData);
    void AddSkill(const StaticData::SkillData& skillData) { AddSkill(&skillData); }
    // std::out_of_range when the skill is not owned.
    void RemoveSkill(const StaticData::SkillData* skillData);
    bool Has(const StaticData::SkillData* skillData, ::Skills::Skill** skill = nullptr) const;
    // More than one skill owned (the chest spawner's condition).
    bool CheckActiveSkills() const;

    void ShowSkillChooseScreen(bool shouldOpen);
    // The end of a series of picks.
    void TryShowAd();

    // Nothing to switch on: a run's skills come with its hero and its picks.
    void Enable() override;
    // Run end: drops every listener, destroys every owned skill and forgets them.
    void Disable() override;

private:
    ::Skills::Skill* Find(const StaticData::SkillData* skillData) const;
    engine::Transform& Hero() const;
    void CreateBuddy(const StaticData::SkillData& skillData);
    void CreateSkill(const StaticData::SkillData& skillData);
    void RaiseSkillUpdate();

    // The screens the holder drives (SkillHolderScreens.cpp).
    void ChooserSetPlayerVariant(const StaticData::PlayerVariant& playerVariant);
    std::vector<const StaticData::SkillData*> ChooserGetSkills();
    void ShowBuddyOffer(std::function<void()> onComplete);
    void ShowFirstTimeOffer(const std::vector<const StaticData::SkillData*>& skills);
    void ShowLevelUpOffer(const std::vector<const StaticData::SkillData*>& skills, bool shouldOpen);
    void ScreenAddSkill(::Skills::Skill& skill);
    void ScreenRemoveSkill(::Skills::Skill& skill);
    void PauseMenuAdd(::Skills::Skill& skill);
    void PauseMenuRemove(::Skills::Skill& skill);
    void ShowDragHint();
    engine::Transform* ProjectilesContainer();

    di::Container& _diContainer;
    SkillMap _activeSkills;
    engine::Handle<engine::Transform> _playerTransform;
};

}  // namespace Infrastructure::Services::Skills
