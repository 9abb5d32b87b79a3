// The screens the skill holder drives during a run, made from their shipped templates for tests
// that build the holder without the game scene: the skill strip and the pause menu with slots
// for the given counts, the drag hint and the pause button; and a bare buddy offer, with no
// cards, that a run's start waits on until it is declined (support/BuddyOffer.h).
#pragma once

#include "di/Di.h"
#include "engine/Engine.h"

#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "Scripts/Infrastructure/Services/UI/BuddyPanel/BuddyPanelService.h"
#include "Scripts/Infrastructure/Services/UI/Pause/DragToMoveScreenService.h"
#include "Scripts/Infrastructure/Services/UI/Pause/PauseButton.h"
#include "Scripts/Infrastructure/Services/UI/Pause/PauseMenuService.h"
#include "Scripts/Infrastructure/Services/UI/SkillScreen/SkillScreenService.h"

namespace testsupport {

// The templates these screens are made from, for fixtures that copy the assets they use.
inline constexpr const char* kRunScreenTemplates[] = {
    Infrastructure::AssetData::AssetPath::SkillScreenService, "SkillScreen/SkillIcon",
    Infrastructure::AssetData::AssetPath::PauseMenuService,  "UI/PauseInfoPlate",
    Infrastructure::AssetData::AssetPath::DragToContinue,    Infrastructure::AssetData::AssetPath::PauseButton};

template <class T>
T& FromTemplate(const char* path) {
    engine::SceneObject& object = engine::Resources::Shared().Instantiate(path);
    return *object.GetComponent<T>();
}

inline void BindRunScreens(di::Container& container, int activeSlots = 12, int passiveSlots = 12) {
    namespace S = Infrastructure::Services;
    using Infrastructure::AssetData::AssetPath;
    auto& strip = FromTemplate<S::SkillScreen::SkillScreenService>(AssetPath::SkillScreenService);
    strip.Enable();
    strip.SetSkillAmount(activeSlots, passiveSlots);
    auto& menu = FromTemplate<S::Pause::PauseMenuService>(AssetPath::PauseMenuService);
    menu.CreatePlates(activeSlots, passiveSlots);
    container.Bind<S::SkillScreen::SkillScreenService>().FromInstance(strip);
    container.Bind<S::Pause::PauseMenuService>().FromInstance(menu);
    container.Bind<S::Pause::DragToMoveScreenService>().FromInstance(
        FromTemplate<S::Pause::DragToMoveScreenService>(AssetPath::DragToContinue));
    container.Bind<S::Pause::PauseButton>().FromInstance(FromTemplate<S::Pause::PauseButton>(AssetPath::PauseButton));
    container.Bind<S::BuddyPanel::BuddyPanelService>().FromInstance(
        engine::CreateObject("BuddyPanel").AddComponent<S::BuddyPanel::BuddyPanelService>());
}

}  // namespace testsupport
