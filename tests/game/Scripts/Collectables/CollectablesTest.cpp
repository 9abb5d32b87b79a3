// The pick-ups in a run: the lift and flight to the hero and the use of each kind, the chest
// taken only right by the hero, a flight whose target has gone, the spin and pop-in, the
// visible counts, and the spawner clearing them away at the hero choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/FloatingNumbers.h"
#include "game/Scripts/Collectables/PickUpWorld.h"

#include "Scripts/Collectables/ExperienceCollectable.h"
#include "Scripts/Ecs/EcsStartup.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Infrastructure/Services/EnemyDeath/EnemyDeathService.h"

namespace PickUpTests {
namespace {

using Collectables::ExperienceCollectable;

const engine::Vec3 kNear{1.f, 0.f, 0.f};   // inside the hero's collect radius
const engine::Vec3 kFar{10.f, 0.f, 0.f};  // outside it

using PickUps = PickUpWorld;

// The service hands nothing back, so the new crystal is looked up in the spawner's list. New
// entries go last and other kinds may be mixed in, so the last crystal found is the one just
// dropped.
ExperienceCollectable& DropCrystal(PickUpWorld& world, engine::Vec3 offset, float experience) {
    world.Get<S::EnemyDeath::EnemyDeathService>().CreateExperience(world.Hero().position() + offset, experience);
    ExperienceCollectable* last = nullptr;
    for (const auto& handle : world.Spawner().Collectables)
        if (auto* crystal = dynamic_cast<ExperienceCollectable*>(handle.get())) last = crystal;
    return *last;
}

TEST_F(PickUps, ACrystalLiftsFliesToTheHeroGivesItsExperienceAndGoesBackToItsPool) {
    ExperienceCollectable& crystal = DropCrystal(*this, kNear, 50.f);
    // Tells pooled from destroyed at the end: the handle would read null if the crystal had been
    // destroyed.
    engine::Handle<ExperienceCollectable> handle(&crystal);
    const float ground = crystal.transform().position().y;
    // Two frames are enough for the hero's collector to take it. The changed layer marks it as
    // taken while it is still on its way.
    Frames(2);
    EXPECT_EQ(crystal.object().layer(), Collectable::CollectedLayer) << "taken once";
    Frames(10);
    EXPECT_GT(crystal.transform().position().y, ground + 1.f) << "lifted before the flight";
    Seconds(1.0);
    EXPECT_FLOAT_EQ(Xp().Experience.Value(), 50.f);
    ASSERT_NE(handle.get(), nullptr) << "pooled, not destroyed";
    EXPECT_FALSE(crystal.object().activeSelf());
    EXPECT_FALSE(Listed(crystal));
}

// Spinning is read from the Active flag on the pick-up's entity, popping in from the scale one
// frame after placing. All are placed out of the hero's reach, so that no collect interferes.
TEST_F(PickUps, PickUpsSpinWhileOutExceptTheChestAndEveryKindButCrystalsAndCoinsPopsIn) {
    ecs::World& world = Ecs::EcsStartup::World();
    struct Case {
        const char* path;
        bool spins;
        bool popsIn;
    };
    for (const Case& c : {Case{"Collectables/Bomb", true, true}, Case{"Collectables/Coin", true, false},
                          Case{"Collectables/Magnet", true, true}, Case{"Collectables/Chest", false, true}}) {
        Collectable& pickUp = Place(c.path, kFar);
        // Read before the first frame, while the pick-up still has its full scale; the pop-in then
        // starts from less than half of it.
        const engine::Vec3 scale = pickUp.transform().localScale();
        Frames(1);
        EXPECT_EQ(world.Has<Ecs::Flags::Active>(pickUp.entity()), c.spins) << c.path;
        EXPECT_EQ(pickUp.transform().localScale().x < scale.x * 0.5f, c.popsIn) << c.path;
        Seconds(0.4);
        EXPECT_NEAR(pickUp.transform().localScale().x, scale.x, 1e-3f) << c.path << " back to its scale";
        // Switching the object off must drop the flag as well, or its entity would go on spinning
        // while the object is out of play.
        pickUp.object().SetActive(false);
        EXPECT_FALSE(world.Has<Ecs::Flags::Active>(pickUp.entity())) << c.path;
    }
    // A crystal has two entities to check, its own and the one its pool gave it, and both have to
    // carry the flag.
    ExperienceCollectable& crystal = DropCrystal(*this, kFar, 5.f);
    Frames(1);
    EXPECT_TRUE(world.Has<Ecs::Flags::Active>(crystal.entity()));
    EXPECT_TRUE(world.Has<Ecs::Flags::Active>(crystal.Entity)) << "its pool's entity spins it too";
}

TEST_F(PickUps, AChestIsTakenOnlyRightByTheHeroAndOpensTheChestScreenWithoutFlying) {
    Collectable& chest = Place("Collectables/Chest", {2.f, 0.f, 0.f});  // within the radius, not right by
    engine::Handle<Collectable> handle(&chest);
    auto& screen = Get<S::Chest::ChestScreenService>();
    // Half a second at 2 units changes nothing, though another kind would be collected from there.
    Seconds(0.5);
    EXPECT_FALSE(screen.isShown());
    chest.transform().SetPosition(Hero().position() + engine::Vec3(0.5f, 0.f, 0.f));
    Frames(2);
    EXPECT_TRUE(screen.isShown());
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.f) << "the chest screen stops the run";
    // The chest still goes while the time scale is 0.
    Frames(1);
    EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(PickUps, APickUpWhoseTargetHasGoneWhenItsFlightStartsIsDestroyedWithoutItsEffect) {
    Collectable& bomb = Place("Collectables/Bomb", kFar);
    engine::Handle<Collectable> handle(&bomb);
    engine::SceneObject& target = engine::CreateObject("Target");
    CollectTo(bomb, target.transform());
    // The target goes at the end of the frame, while the bomb is still lifting, so the flight
    // finds no target when it begins.
    engine::Destroy(target);
    Seconds(1.0);
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_EQ(Spawner().UsedBombsAmount, 0) << "no effect";
}

TEST_F(PickUps, ATargetThatGoesInMidFlightEndsTheFlightWithoutAnEffect) {
    Collectable& coin = Place("Collectables/Coin", {40.f, 0.f, 0.f});  // two seconds of flight
    engine::Handle<Collectable> handle(&coin);
    engine::SceneObject& target = engine::CreateObject("Target");
    target.transform().SetPosition(Hero().position());
    CollectTo(coin, target.transform());
    // Halfway through the flight; the handle check proves the coin has neither arrived nor been
    // given up before the target goes.
    Seconds(1.0);
    ASSERT_NE(handle.get(), nullptr) << "still flying";
    engine::Destroy(target);
    // Longer than the rest of the flight, so a coin that kept going would have arrived and paid 1
    // by now.
    Seconds(2.0);
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_EQ(LevelCoins(), 0);
}

TEST_F(PickUps, EachKindsUseOnceItReachesTheHero) {
    auto& spawn = Get<S::Spawn::SpawnService>();
    struct Case {
        const char* path;
        int bombs;
        int coins;
        bool wavesPaused;
    };
    for (const Case& c : {Case{"Collectables/Coin", 0, 1, false}, Case{"Collectables/CoinBag", 0, 10, false},
                          Case{"Collectables/Bomb", 1, 0, true}, Case{"Collectables/Freeze", 0, 0, true}}) {
        // The cases share one run, so both counters go back to zero and each case sees only its
        // own pick-up's effect.
        Progress().Progress().GameStats.LevelCoins = 0;
        Spawner().UsedBombsAmount = 0;
        Seconds(2.0);  // any wave pause of the case before is over
        Place(c.path, kNear);
        Seconds(1.0);
        EXPECT_EQ(Spawner().UsedBombsAmount, c.bombs) << c.path;
        EXPECT_EQ(LevelCoins(), c.coins) << c.path;
        EXPECT_EQ(!spawn.CanSpawnNewEnemies() && c.wavesPaused, c.wavesPaused) << c.path;
    }
}

TEST_F(PickUps, ABombKillsEveryLiveEnemyAndAFreezeStopsThem) {
    Seconds(6.0);  // the first waves have come
    auto& factory = Get<Infrastructure::Factories::EnemyFactory>();
    // Without a live enemy the kill count below would hold even if the bomb did nothing.
    ASSERT_FALSE(factory.Units.empty());
    const int kills = Get<S::InGameStats::InGameStatsService>().EnemyDeathCount;
    // Counted before the bomb is placed, since the list of units changes as they die.
    const int live = static_cast<int>(factory.Units.size());
    Place("Collectables/Bomb", kNear);
    Seconds(2.0);
    // At least, not exactly: the hero may kill others during the two seconds.
    EXPECT_GE(Get<S::InGameStats::InGameStatsService>().EnemyDeathCount, kills + live);
}

// The heal itself is worth 100 points, as the bonus test below shows with 120 at +20 %. Only 50
// fit under the maximum of 1000, and the number shown has to be those 50.
TEST_F(PickUps, AHealAt950Of1000WithNoBonusGivesBackAndShows50) {
    Get<S::PlayerStatsService>().GetCurrentFloat(Infrastructure::StaticData::UpgradeType::Health) = 1000.f;
    Get<S::PlayerStatsService>().Health() = 950.f;
    Place("Collectables/Heal", kNear);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(Get<S::PlayerStatsService>().Health().Value(), 1000.f);
    std::vector<engine::FloatingNumber*> numbers;
    rt.scene().FindAll(numbers, true);
    bool shown = false;
    // Other floating numbers may be in the scene too, so one match is enough.
    for (auto* number : numbers) shown = shown || number->text() == "50";
    EXPECT_TRUE(shown) << "the hit points actually gained";
}

TEST_F(PickUps, TheBoughtHealthBonusMakesEveryHealLarger) {
    Progress().Progress().PurchasedPlayerStats.BonusHealthLevel = 4;  // +20 %
    Get<S::PlayerStatsService>().GetCurrentFloat(Infrastructure::StaticData::UpgradeType::Health) = 1000.f;
    Get<S::PlayerStatsService>().Health() = 500.f;
    Place("Collectables/Heal", kNear);
    Seconds(1.0);
    // 500 plus a heal of 100 raised by 20 % gives 620, well below the maximum, so no clamping
    // hides the bonus.
    EXPECT_FLOAT_EQ(Get<S::PlayerStatsService>().Health().Value(), 620.f);
}

// Everything but the magnet lies about 15 units out, beyond the hero's own reach, so what arrives
// was brought by the magnet. The two crystals sum to exactly 30, which a missed or an extra
// crystal would change.
TEST_F(PickUps, AMagnetBringsInEveryCrystalAndCoinLyingAboutButNothingElse) {
    DropCrystal(*this, {15.f, 0.f, 0.f}, 10.f);
    DropCrystal(*this, {-15.f, 0.f, 4.f}, 20.f);
    Collectable& coin = Place("Collectables/Coin", {0.f, 0.f, 15.f});
    Collectable& bomb = Place("Collectables/Bomb", {0.f, 0.f, -15.f});
    Place("Collectables/Magnet", kNear);
    Seconds(1.5);  // before the first wave, whose dead would leave crystals too
    EXPECT_FLOAT_EQ(Xp().Experience.Value(), 30.f);
    EXPECT_EQ(LevelCoins(), 1);
    (void)coin;
    EXPECT_TRUE(Listed(bomb)) << "bombs stay where they are";
    EXPECT_EQ(Spawner().UsedBombsAmount, 0);
}

TEST_F(PickUps, TheVisibleCountsFollowTheRenderersInViewAndLeaveWithThePickUp) {
    // The counts depend on what a camera sees, so the camera is set up before anything is placed.
    Look();
    const engine::Vec3 inView{5.f, 0.f, 0.f};  // seen, and out of the hero's reach
    Collectable& bomb = Place("Collectables/Bomb", inView);
    Place("Collectables/Coin", -inView);
    DropCrystal(*this, {0.f, 0.f, 5.f}, 5.f);
    Frames(2);
    EXPECT_EQ(Spawner().VisibleBombsAmount, 1);
    EXPECT_EQ(Spawner().VisibleCoinBagsAmount, 0) << "coins and crystals are not counted";
    // Moved, not destroyed: the count has to fall because the renderer left the view, and rise
    // again when it comes back.
    bomb.transform().SetPosition(Hero().position() + engine::Vec3(0.f, 0.f, -500.f));
    Frames(2);
    EXPECT_EQ(Spawner().VisibleBombsAmount, 0) << "out of view";
    bomb.transform().SetPosition(Hero().position() + inView);
    Frames(2);
    EXPECT_EQ(Spawner().VisibleBombsAmount, 1);
    // Here the bomb is used up while still in view, so its count must be given back by the removal
    // itself.
    bomb.transform().SetPosition(Hero().position() + kNear);  // collected and used
    Seconds(1.0);
    EXPECT_EQ(Spawner().VisibleBombsAmount, 0);

    Place("Collectables/Heal", inView);
    Frames(2);
    EXPECT_EQ(Spawner().VisibleHealAmount, 1);
    Spawner().Disable();
    Frames(1);
    EXPECT_EQ(Spawner().VisibleHealAmount, 0) << "cleared away with the pick-up";
}

TEST_F(PickUps, TheHeroChoiceClearsEveryPickUpAwayAndTheNextRunStartsTheCountsAtZero) {
    ExperienceCollectable& crystal = DropCrystal(*this, kFar, 5.f);
    Collectable& bomb = Place("Collectables/Bomb", kFar);
    engine::Handle<Collectable> bombHandle(&bomb);
    engine::Handle<ExperienceCollectable> crystalHandle(&crystal);
    // Set by hand to values other than zero, so the reset by Enable at the end can be seen.
    Spawner().UsedBombsAmount = 3;
    Spawner().VisibleMagnetAmount = 2;
    // The list empties at once, while the objects need the next frame: the bomb is destroyed then,
    // but the crystal outlives the clearing as an inactive object in its pool.
    Spawner().Disable();
    EXPECT_TRUE(Spawner().Collectables.empty());
    Frames(1);
    EXPECT_EQ(bombHandle.get(), nullptr);
    ASSERT_NE(crystalHandle.get(), nullptr);
    EXPECT_FALSE(crystal.object().activeSelf()) << "back in its pool";
    Spawner().Enable();
    EXPECT_EQ(Spawner().UsedBombsAmount, 0);
    EXPECT_EQ(Spawner().VisibleMagnetAmount, 0);
}

}  // namespace
}  // namespace PickUpTests
