// Where the skill holder reaches the skill offers and the screens it drives. Those still
// without their calls get the least form here: the buddy offer closes at once.
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"

#include "engine/Transform.h"

#include "Scripts/Infrastructure/Services/ParentService/ParentService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillChooser.h"
#include "Scripts/Infrastructure/Services/UI/SkillChoose/SkillChoosePanelService.h"
#include "Scripts/Projectilles/ProjectilesParent.h"

namespace Infrastructure::Services::Skills {

void SkillHolderService::ChooserSetPlayerVariant(const StaticData::PlayerVariant& playerVariant) {
    _diContainer.Resolve<SkillChooser>().SetPlayerVariant(playerVariant);
}

std::vector<const StaticData::SkillData*> SkillHolderService::ChooserGetSkills() {
    return _diContainer.Resolve<SkillChooser>().GetSkills(_activeSkills);
}

void SkillHolderService::ShowBuddyOffer(std::function<void()> onComplete) {
    // No offer to show yet: it closes as soon as it opens, so the run does not stay stopped.
    if (onComplete) onComplete();
}

void SkillHolderService::ShowFirstTimeOffer(const std::vector<const StaticData::SkillData*>& skills) {
    _diContainer.Resolve<SkillChoose::SkillChoosePanelService>().FirstTimeShow(skills);
}

void SkillHolderService::ShowLevelUpOffer(const std::vector<const StaticData::SkillData*>& skills, bool shouldOpen) {
    _diContainer.Resolve<SkillChoose::SkillChoosePanelService>().Show(skills, shouldOpen);
}

void SkillHolderService::ScreenAddSkill(::Skills::Skill&) {}

void SkillHolderService::ScreenRemoveSkill(::Skills::Skill&) {}

void SkillHolderService::PauseMenuAdd(::Skills::Skill&) {}

void SkillHolderService::PauseMenuRemove(::Skills::Skill&) {}

void SkillHolderService::ShowDragHint() {}

engine::Transform* SkillHolderService::ProjectilesContainer() {
    Projectilles::ProjectilesParent* parent = _diContainer.Resolve<ParentService>().ProjectilesParent.get();
    return parent != nullptr ? &parent->transform() : nullptr;
}

}  // namespace Infrastructure::Services::Skills
