// The game scene with a run under way: the hero of a chosen variant made at the hero choice,
// the start button pressed, and shorthands for the experience record, the level-up queue, the
// choice panel's cards, the pick-up spawner and the pick-ups lying about.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Ui.h"
#include "game/Scripts/GameLoopWorld.h"

#include "Scripts/Collectables/Collectable.h"
#include "Scripts/Infrastructure/Factories/PlayerFactory.h"
#include "Scripts/Player/PlayerHealth.h"
#include "Scripts/Infrastructure/Services/Collectables/CollectablesSpawnerService.h"
#include "Scripts/Infrastructure/Services/Experience/ExperienceService.h"
#include "Scripts/Infrastructure/Services/InGameStats/InGameStatsService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Infrastructure/Services/UI/PlayerChoose/TapToStart.h"
#include "Scripts/Infrastructure/Services/UI/SkillChoose/PanelSkill.h"
#include "Scripts/Infrastructure/Services/UI/SkillChoose/SkillChoosePanelFirstTime.h"
#include "Scripts/Infrastructure/Services/UI/SkillChoose/SkillChoosePanelService.h"
#include "Scripts/Infrastructure/Services/Upgrades/UpgradeService.h"
#include "Scripts/Infrastructure/StateMachine/States/GameState.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/PlayerVariant.h"
#include "Scripts/Skills/Skill.h"
#include "support/BuddyOffer.h"

namespace LevelUpTests {

namespace S = Infrastructure::Services;

// Where the autopilot finds the cards: the level-up panel's and the start-of-run panel's.
inline std::string LevelUpCard(int i) { return "ChoosePanel/LevelUp/Cards/Skill" + std::to_string(i); }
inline std::string FirstTimeCard(int i) { return "ChoosePanel/FirstTime/Cards/Skill" + std::to_string(i); }

struct LevelUpWorld : GameLoopTests::GameLoopWorld {
    void SetUp() override { OpenDevelop(); }

    // The hero of the variant (made here while the start screen makes none), then the start
    // button, and the buddy offer declined.
    void StartRun(const std::string& variant = "PlayerVariants/Ranger") {
        Get<Infrastructure::Factories::PlayerFactory>().Create(
            rt.resources().Load<Infrastructure::StaticData::PlayerVariant>(variant));
        rt.scene().FindFirst<S::PlayerChoose::TapToStart>(true)->StartGame();
        ASSERT_TRUE(IsActive<Infrastructure::StateMachine::States::GameState>());
        testsupport::DeclineBuddyOffer(Container(), [this](int n) { Frames(n); });
    }

    S::InGameStats::ExperienceStats& Xp() { return Get<S::InGameStats::InGameStatsService>().ExperienceStats; }
    S::Experience::ExperienceService& Experience() { return Get<S::Experience::ExperienceService>(); }
    S::Upgrades::UpgradeService& Queue() { return Get<S::Upgrades::UpgradeService>(); }
    S::SkillChoose::SkillChoosePanelService& Panel() { return Get<S::SkillChoose::SkillChoosePanelService>(); }
    S::SkillChoose::SkillChoosePanelFirstTime& FirstTime() { return *Panel().firstTimePanel(); }
    S::Skills::SkillHolderService& Holder() { return Get<S::Skills::SkillHolderService>(); }
    S::Collectables::CollectablesSpawnerService& Spawner() {
        return Get<S::Collectables::CollectablesSpawnerService>();
    }
    engine::Transform& Hero() { return *Get<Infrastructure::Factories::PlayerFactory>().PlayerTransform.get(); }
    // For runs that watch the clock for minutes: a hero standing still among the enemies would fall.
    void HeroTakesNoDamage() {
        Get<Infrastructure::Factories::PlayerFactory>().Player->GetComponent<::Player::PlayerHealth>()->ShouldCollectDamage =
            false;
    }

    S::SkillChoose::PanelSkill& Card(const std::string& path) {
        engine::SceneObject* object = engine::ui::FindByPath(path);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<S::SkillChoose::PanelSkill>();
    }
    // The skills on the shown cards of the level-up panel, in card order.
    std::vector<const Infrastructure::StaticData::SkillData*> Offered(bool firstTime = false) {
        std::vector<const Infrastructure::StaticData::SkillData*> skills;
        for (int i = 1; i <= 3; ++i) {
            auto& card = Card(firstTime ? FirstTimeCard(i) : LevelUpCard(i));
            if (card.object().activeInHierarchy()) skills.push_back(card.skillData());
        }
        return skills;
    }
    // The sum of the owned skills' levels.
    int OwnedLevels() {
        int levels = 0;
        for (const auto& [data, skill] : Holder().ActiveSkills())
            if (skill) levels += skill->Level.Value();
        return levels;
    }
    // The finger goes down on the stick for a frame and lifts again: what lifts tap-to-resume.
    void PressJoystick() {
        rt.input().PressJoystick();
        Frames(1);
        rt.input().ReleaseJoystick();
        Frames(1);
    }
};

}  // namespace LevelUpTests
