// A run in the game scene seen through its in-run screens: the skill strip, the pause button and
// menu, the tap-to-resume overlay, the drag hint and the hero's health bar.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Ui.h"
#include "game/Scripts/LevelUpWorld.h"

#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/UI/Pause/DragToMoveScreenService.h"
#include "Scripts/Infrastructure/Services/UI/Pause/PauseButton.h"
#include "Scripts/Infrastructure/Services/UI/Pause/PauseInfoPlate.h"
#include "Scripts/Infrastructure/Services/UI/Pause/PauseMenuService.h"
#include "Scripts/Infrastructure/Services/UI/Pause/TimeScaleRevertService.h"
#include "Scripts/Infrastructure/Services/UI/PlayerBar/PlayerBarService.h"
#include "Scripts/Infrastructure/Services/UI/SkillScreen/SkillIcon.h"
#include "Scripts/Infrastructure/Services/UI/SkillScreen/SkillScreenService.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"

namespace RunScreenTests {

namespace S = Infrastructure::Services;
using Infrastructure::StaticData::SkillData;

struct RunScreensWorld : LevelUpTests::LevelUpWorld {
    S::SkillScreen::SkillScreenService& Strip() { return Get<S::SkillScreen::SkillScreenService>(); }
    S::Pause::PauseMenuService& Menu() { return Get<S::Pause::PauseMenuService>(); }
    S::Pause::PauseButton& PauseButton() { return Get<S::Pause::PauseButton>(); }
    S::Pause::TimeScaleRevertService& TapToResume() { return Get<S::Pause::TimeScaleRevertService>(); }
    S::Pause::DragToMoveScreenService& DragHint() { return Get<S::Pause::DragToMoveScreenService>(); }
    S::PlayerBar::PlayerBarService& Bar() { return Get<S::PlayerBar::PlayerBarService>(); }
    const SkillData& Skill(const std::string& path) { return rt.resources().Load<SkillData>(path); }

    // The skills shown on the strip's slots of one type, in slot order (none for a free slot).
    std::vector<const SkillData*> Shown(bool active) {
        std::vector<const SkillData*> shown;
        for (const auto& icon : active ? Strip().activeSkillIcons() : Strip().passiveSkillIcons())
            shown.push_back(icon ? icon->SkillData : nullptr);
        return shown;
    }
    // Gains a level and picks the first card, which ends the series: the run waits for a touch.
    void PickALevel() {
        Experience().Add(200.f);
        Frames(2);
        ASSERT_TRUE(Panel().isShown());
        ASSERT_TRUE(engine::ui::ClickByPath(LevelUpTests::LevelUpCard(1)));
        ASSERT_FLOAT_EQ(engine::Time::Scale(), 0.f);
    }
};

}  // namespace RunScreenTests
