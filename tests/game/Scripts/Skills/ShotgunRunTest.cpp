// A run of the default hero from the game scene on: its start skill, the shotgun, shoots the
// enemies that come for it dead, they leave crystals, the skill levels up and goes at run end.
#include <algorithm>
#include <vector>

#include "game/Scripts/GameLoopWorld.h"
#include "physics/Physics.h"

#include "Scripts/Collectables/ExperienceCollectable.h"
#include "Scripts/Infrastructure/Factories/PlayerFactory.h"
#include "Scripts/Infrastructure/Services/EnemyDeath/EnemyDeathService.h"
#include "Scripts/Infrastructure/Services/Experience/ExperienceService.h"
#include "Scripts/Infrastructure/Services/InGameStats/InGameStatsService.h"
#include "Scripts/Infrastructure/Services/Input/IInputService.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/UI/BonusStats/BonusStatsService.h"
#include "Scripts/Infrastructure/Services/UI/Chest/ChestScreenService.h"
#include "Scripts/Infrastructure/Services/UI/Revive/ReviveService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Infrastructure/Services/UI/PlayerChoose/TapToStart.h"
#include "Scripts/Infrastructure/StateMachine/States/GameState.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/PlayerVariant.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"
#include "Scripts/Skills/Active/ShootGun.h"
#include "Scripts/Player/ItemCollector.h"
#include "Scripts/Player/LevelUpExplosion.h"
#include "Scripts/Player/PlayerHealth.h"
#include "Scripts/Player/PlayerMovement.h"
#include "Scripts/Skills/Weapons/Bullet.h"
#include "Scripts/Units/AttackTarget.h"
#include "support/BuddyOffer.h"

namespace SkillTests {
namespace {

using Infrastructure::Services::Skills::SkillHolderService;
using Infrastructure::StaticData::SkillData;
using Skills::Active::ShootGun;

// Both layers are given by number, and SetUp asks the collision table for exactly this pair. If
// the project's layers are renumbered, these two constants have to follow, or the check looks at
// other layers.
constexpr int kHeroLayer = 9;
constexpr int kHeroProjectileLayer = 10;

// SetUp brings the world to a run in progress, and its order matters: the hero is created before
// the start screen is told to begin, and the buddy offer is declined last, once the game state is
// active. The test then looks up the live skill with Gun() and takes samples of the scene with
// Count(). A failed ASSERT in SetUp keeps the test body from running, so the body can rely on a
// started run.
struct ShotgunRun : GameLoopTests::GameLoopWorld {
    void SetUp() override {
        OpenDevelop();
        // The hero's own projectiles never touch the hero's body.
        ASSERT_FALSE(physics::World::Current().layers().Collides(kHeroLayer, kHeroProjectileLayer));
        // What the hero choice does with the default hero (the shipped default is the Ranger).
        const auto& ranger = rt.resources().Load<Infrastructure::StaticData::PlayerVariant>("PlayerVariants/Ranger");
        ASSERT_TRUE(ranger.Price.IsDefault);
        Get<Infrastructure::Factories::PlayerFactory>().Create(ranger);
        rt.scene().FindFirst<Infrastructure::Services::PlayerChoose::TapToStart>(true)->StartGame();
        ASSERT_TRUE(IsActive<Infrastructure::StateMachine::States::GameState>());
        // The helper gets a way to run frames, since answering the offer takes place inside the
        // running game. The test later checks that the time scale is back at 1.
        testsupport::DeclineBuddyOffer(Container(), [this](int n) { Frames(n); });
    }
    const SkillData& Shotgun() { return rt.resources().Load<SkillData>("Skills/Active/ShootGun"); }
    // Null comes back in two cases: the holder leaves the pointer unset because it has no such
    // skill, or the skill is of another class and the cast fails.
    ShootGun* Gun() {
        Skills::Skill* skill = nullptr;
        Get<SkillHolderService>().Has(&Shotgun(), &skill);
        return dynamic_cast<ShootGun*>(skill);
    }
    template <class T>
    int Count() {
        // A snapshot taken by searching the scene anew at each call, so the result can go up and
        // down between frames.
        std::vector<T*> found;
        rt.scene().FindAll(found);
        return static_cast<int>(found.size());
    }
};

TEST_F(ShotgunRun, TheDefaultHerosShotgunKillsEnemiesThatLeaveCrystalsAndGoesAtRunEnd) {
    ShootGun* gun = Gun();
    ASSERT_NE(gun, nullptr) << "the default hero starts with the shotgun";
    EXPECT_EQ(gun->Level.Value(), 1);
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 1.f) << "play resumes after the opening offer";
    // Taken while the skill is alive. After the run ends the raw pointer may dangle, whereas the
    // handle can still be asked and then reads null.
    engine::Handle<ShootGun> handle(gun);

    auto& stats = Get<Infrastructure::Services::InGameStats::InGameStatsService>();
    int framesWithBullets = 0, maxCrystals = 0;
    // Stops at the third death, or after 60 * 50 = 3000 frames so that a weapon that hits nothing
    // ends in a failed check and not in an endless loop.
    for (int frame = 0; frame < 60 * 50 && stats.EnemyDeathCount < 3; ++frame) {
        Frames(1);
        if (Count<Skills::Bullet>() > 0) ++framesWithBullets;
        // The highest count seen is kept, because crystals present in one frame may be gone by the
        // time the loop ends.
        maxCrystals = std::max(maxCrystals, Count<Collectables::ExperienceCollectable>());
    }
    EXPECT_GT(framesWithBullets, 0);
    // The hero has no other weapon: every death is the shotgun's.
    EXPECT_GE(stats.EnemyDeathCount, 3) << "the shotgun kills the enemies that come";
    EXPECT_GT(maxCrystals, 0) << "the dead leave crystals";

    // Read before the level rises, as the same object is changed in place: a damage of 10 would
    // have to become 12.
    const float damage = gun->damage();
    Get<SkillHolderService>().AddSkill(Shotgun());
    EXPECT_EQ(gun->Level.Value(), 2);
    EXPECT_NEAR(gun->damage(), damage * 1.2f, 1e-3f) << "level 2 of the data: +20 % damage";

    Press(engine::Key::O);  // the run is lost
    EXPECT_FALSE(IsActive<Infrastructure::StateMachine::States::GameState>());
    // The holder's list is already empty right after the key press. The skill object itself is
    // checked after one more frame, and through the handle, not through gun.
    EXPECT_TRUE(Get<SkillHolderService>().ActiveSkills().empty());
    Frames(1);
    EXPECT_EQ(handle.get(), nullptr) << "the skill goes with the run";
}

}  // namespace
}  // namespace SkillTests
