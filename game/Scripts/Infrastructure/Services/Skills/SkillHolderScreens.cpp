// Where the skill holder reaches the skill offers and the screens it drives.
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"

#include "engine/Transform.h"

#include "Scripts/Infrastructure/Services/ParentService/ParentService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillChooser.h"
#include "Scripts/Infrastructure/Services/UI/BuddyPanel/BuddyPanelService.h"
#include "Scripts/Infrastructure/Services/UI/Pause/DragToMoveScreenService.h"
#include "Scripts/Infrastructure/Services/UI/Pause/PauseMenuService.h"
#include "Scripts/Infrastructure/Services/UI/SkillChoose/SkillChoosePanelService.h"
#include "Scripts/Infrastructure/Services/UI/SkillScreen/SkillScreenService.h"
#include "Scripts/Skills/Skill.h"
#include "Scripts/Projectilles/ProjectilesParent.h"

namespace Infrastructure::Services::Skills {

// Sets the variant whose slots limit the chooser's draws, so it has to run before the first
// ChooserGetSkills of the run.
void SkillHolderService::ChooserSetPlayerVariant(const StaticData::PlayerVariant& playerVariant) {
    _diContainer.Resolve<SkillChooser>().SetPlayerVariant(playerVariant);
}

std::vector<const StaticData::SkillData*> SkillHolderService::ChooserGetSkills() {
    // The owned skills go in with the request because the draw depends on them. The result can
    // hold fewer than three skills, or none, and the callers here pass it on as it is.
    return _diContainer.Resolve<SkillChooser>().GetSkills(_activeSkills);
}

void SkillHolderService::ShowBuddyOffer(std::function<void()> onComplete) {
    // The callback is moved into the panel service, which then holds the continuation of the run's
    // opening.
    _diContainer.Resolve<BuddyPanel::BuddyPanelService>().Show(std::move(onComplete));
}

void SkillHolderService::ShowFirstTimeOffer(const std::vector<const StaticData::SkillData*>& skills) {
    _diContainer.Resolve<SkillChoose::SkillChoosePanelService>().FirstTimeShow(skills);
}

void SkillHolderService::ShowLevelUpOffer(const std::vector<const StaticData::SkillData*>& skills, bool shouldOpen) {
    _diContainer.Resolve<SkillChoose::SkillChoosePanelService>().Show(skills, shouldOpen);
}

void SkillHolderService::ScreenAddSkill(::Skills::Skill& skill) {
    _diContainer.Resolve<SkillScreen::SkillScreenService>().AddSkill(skill);
}

void SkillHolderService::ScreenRemoveSkill(::Skills::Skill& skill) {
    // The screen is told which entry to drop by the skill's data, not by the skill object. That
    // data is read through the skill, so the object must still exist here; RemoveSkill relies on
    // destruction being put off to the end of the frame.
    _diContainer.Resolve<SkillScreen::SkillScreenService>().RemoveSkill(*skill.SkillData);
}

void SkillHolderService::PauseMenuAdd(::Skills::Skill& skill) { _diContainer.Resolve<Pause::PauseMenuService>().Add(skill); }

void SkillHolderService::PauseMenuRemove(::Skills::Skill& skill) {
    // Reads the data through the skill as well, so the same rule holds: call it before the object
    // is really gone.
    _diContainer.Resolve<Pause::PauseMenuService>().Remove(*skill.SkillData);
}

void SkillHolderService::ShowDragHint() { _diContainer.Resolve<Pause::DragToMoveScreenService>().Show(); }

engine::Transform* SkillHolderService::ProjectilesContainer() {
    // With no projectiles parent the result is null, and CreateBuddy then instantiates the buddy
    // without a parent.
    Projectilles::ProjectilesParent* parent = _diContainer.Resolve<ParentService>().ProjectilesParent.get();
    return parent != nullptr ? &parent->transform() : nullptr;
}

}  // namespace Infrastructure::Services::Skills
