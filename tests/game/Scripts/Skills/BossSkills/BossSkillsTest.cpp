// Each boss skill on its shipped templates: where its zones and projectiles go and when, that
// they hit a hero who stands in the way and miss one who does not, and that they end on time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "game/Scripts/Skills/BossSkills/BossSkillWorld.h"
#include "Scripts/Ecs/Movement/Flags/MovementFlags.h"
#include "Scripts/Enemy/Unit.h"
#include "Scripts/Skills/BossSkills/BossSkillObject.h"
#include "Scripts/Skills/BossSkills/Chase/Chase.h"
#include "Scripts/Skills/BossSkills/DonutThrow/BossDonut.h"
#include "Scripts/Skills/BossSkills/DonutThrow/Donut.h"
#include "Scripts/Skills/BossSkills/DonutThrow/DonutZoneDestroyer.h"
#include "Scripts/Skills/BossSkills/DroidMissles/DroidMissle.h"
#include "Scripts/Skills/BossSkills/DroidMissles/StartDroidRocketSocket.h"
#include "Scripts/Skills/BossSkills/HomingMissile/HomingMissileSkill.h"
#include "Scripts/Skills/BossSkills/LightSaberThrow/BossSaber.h"
#include "Scripts/Skills/BossSkills/LightSaberThrow/FlyingLighSaber.h"
#include "Scripts/Skills/BossSkills/LightSaberThrow/LightSaberThrow.h"
#include "Scripts/Skills/BossSkills/LightSaberThrow/SkillPrepareZone.h"
#include "Scripts/Skills/BossSkills/PoisonPuddle/PoisonPuddle.h"
#include "Scripts/Skills/BossSkills/PoisonPuddle/PoisonPuddleZoneDestroyer.h"
#include "Scripts/Skills/BossSkills/ScatteredZonesSkill.h"
#include "Scripts/Skills/BossSkills/ShotGun/ShotGun.h"
#include "Scripts/Skills/BossSkills/ShotGun/ShotGunZoneDestroyer.h"
#include "Scripts/Skills/BossSkills/Spawner/SpawnerZoneDestroyer.h"
#include "Scripts/Skills/BossSkills/SpiralBullets/SpiralBulletsMovement.h"
#include "Scripts/Skills/BossSkills/Starfall/Starfall.h"
#include "Scripts/Skills/BossSkills/Starfall/StarfallZoneDestroyer.h"
#include "Scripts/Skills/BossSkills/Stomp/Stomp.h"

namespace BossSkillTests {
namespace {

using namespace Skills::BossSkills;

// Heading in degrees, clockwise from +z seen from above, in [0, 360).
float Heading(engine::Vec3 v) {
    // Taking x before z makes +z zero and +x 90, so the angle grows clockwise seen from above.
    float degrees = glm::degrees(std::atan2(v.x, v.z));
    // The small margin keeps rounding noise just below zero, such as -0.001, from turning into a
    // heading near 360.
    if (degrees < -0.01f) degrees += 360.f;
    // Rounding to a tenth of a degree lets the tests below compare headings exactly, in sets and
    // vectors, despite float noise from the quaternions.
    return std::round(degrees * 10.f) / 10.f;
}
float GroundDistance(engine::Vec3 a, engine::Vec3 b) { return glm::distance(engine::Vec2(a.x, a.z), engine::Vec2(b.x, b.z)); }

TEST(ZoneAngles, TheStepsAreTheWholeDivisionLessOneAndThoseBeyondNinetyGoLeft) {
    engine::Runtime runtime;  // the shuffle draws from the engine's generator
    struct Case {
        int count;
        std::vector<float> sorted;
    };
    // The expected lists fit a step of 180 / count - 1 and one angle fewer than the count: 4 gives
    // 45 - 1 = 44 and the angles 0, 44, 88; 5 gives 36 - 1 = 35 and four angles. A count of 1 or 0
    // yields an empty list and must not divide its way into trouble.
    for (const Case& c : {Case{1, {}}, Case{4, {0, 44, 88}}, Case{5, {0, 35, 70, 105}}, Case{0, {}}}) {
        std::vector<float> angles = ScatteredZonesSkill::ShuffledAngles(c.count);
        // The order is random, so the list is sorted before it is compared; the steps are whole
        // numbers, which floats hold exactly.
        std::sort(angles.begin(), angles.end());
        EXPECT_EQ(angles, c.sorted) << c.count;
    }
    // An angle past 90 comes out half a turn further on: 105 becomes 285. The centre is off the
    // origin here to show that the offset is added to it and the distance measured from it.
    const engine::Vec3 at = ScatteredZonesSkill::PointAround({1, 0, 1}, engine::kForward, 105.f, 4.f);
    EXPECT_NEAR(Heading(at - engine::Vec3(1, 0, 1)), 285.f, 0.1f);  // 75° to the left
    EXPECT_NEAR(glm::distance(at, engine::Vec3(1, 0, 1)), 4.f, 1e-4f);
    EXPECT_NEAR(Heading(ScatteredZonesSkill::PointAround({}, engine::kForward, 70.f, 4.f)), 70.f, 0.1f);
}

TEST(FanAngles, ZeroToSixtyRightTheRestFoldedLeft) {
    struct Case {
        int amount;
        std::vector<float> angles;
    };
    // The step is 120 / amount, and an angle past 60 is mirrored as 60 minus itself. With six, the
    // step is 20, so 80 becomes -20, or 340, and 100 becomes -40, or 320. With four, 90 becomes
    // -30, or 330.
    for (const Case& c : {Case{6, {0, 20, 40, 60, 340, 320}}, Case{4, {0, 30, 60, 330}}, Case{1, {0}}, Case{0, {}}}) {
        const std::vector<float> angles = ShotGun::ShotGunZoneDestroyer::FanAngles(c.amount);
        // The loop below indexes both lists, so a wrong size has to stop the test here.
        ASSERT_EQ(angles.size(), c.angles.size()) << c.amount;
        for (std::size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(angles[i], c.angles[i], 1e-3f) << c.amount;
    }
}

// The empty subclass gives the tests below their own suite name; all set-up comes from
// BossSkillWorld, and gtest builds a new fixture object for each test.
class Warnings : public BossSkillWorld {};

TEST_F(Warnings, StarsMarkTheHeroThenTheShuffledSpotsAndOnlyTheMarkUnderTheHeroHurts) {
    auto& skill = MakeSkill("Starfall");  // five stars
    Activate(skill);
    // Late enough for all five marks to be out, yet before the first one has finished its star.
    Seconds(0.9);
    const auto zones = All<Starfall::StarfallZoneDestroyer>();
    ASSERT_EQ(zones.size(), 5u);
    std::set<float> headings;
    int onHero = 0;
    for (auto* zone : zones) {
        const engine::Vec3 at = zone->transform().position();
        // The hero stands at the origin, so a mark with almost no length is the one under the
        // hero. The others must keep 3.5 to 5 units away.
        if (glm::length(at) < 1e-3f) {
            ++onHero;
            continue;
        }
        EXPECT_GE(glm::length(at), 3.5f - 1e-3f);
        EXPECT_LE(glm::length(at), 5.f + 1e-3f);
        headings.insert(Heading(at));
    }
    EXPECT_EQ(onHero, 1);
    // Five stars take the four angles 0, 35, 70 and 105, and the last is folded to 285. A set
    // ignores the shuffled order, while two marks on one heading would leave it an entry short.
    EXPECT_EQ(headings, (std::set<float>{0.f, 35.f, 70.f, 285.f}));
    Seconds(0.6);  // the first star is still falling (0.6 s wait, 1 s fall)
    EXPECT_TRUE(health->taken.empty());
    // The clock now stands at 1.8 s, past the first landing at 0.6 + 1 = 1.6 s.
    Seconds(0.3);
    ASSERT_EQ(health->taken.size(), 1u);
    EXPECT_FLOAT_EQ(health->taken[0].damage, Damage("Starfall"));
    EXPECT_NEAR(health->taken[0].at, 1.6, 0.05);
    // Time for the other four stars to land. They come down at least 3.5 units from the hero, so
    // the hit count must stay at one.
    Seconds(4);
    EXPECT_EQ(health->taken.size(), 1u);
    EXPECT_EQ(Count<Starfall::Starfall>(), 0);
    EXPECT_EQ(Count<Starfall::StarfallZoneDestroyer>(), 0);
}

TEST_F(Warnings, AHeroWhoLeavesItsMarkIsNotHitByTheStar) {
    // With a count of one the list of shuffled angles is empty, which leaves just the mark under
    // the hero and makes the outcome independent of chance.
    assets.Write("Test/One Star", R"({"SkillPrefab": "Boss/Skills/Prefabs/Starfall", "ProjectileCount": 1})");
    Activate(MakeSkill("", "Test/One Star"));
    Seconds(0.5);
    // The star would land at about 1.6 s. Moving at 0.5 s, after the mark is down, shows that the
    // mark stays where it was put and does not follow the hero.
    hero->SetPosition({3, 0, 0});
    Seconds(3);
    EXPECT_TRUE(health->taken.empty());
    EXPECT_EQ(Count<Starfall::Starfall>(), 0);
}

TEST_F(Warnings, APuddleTicksAtOnceThenEverySecondUntilTheHeroStepsOut) {
    assets.Write("Test/One Puddle", R"({"SkillPrefab": "Boss/Skills/Prefabs/Poison", "ProjectileCount": 1})");
    Activate(MakeSkill("", "Test/One Puddle"));
    Seconds(1.7);
    EXPECT_TRUE(health->taken.empty());  // 1 s on the mark, 0.75 s of fall
    // At 2.9 s the ticks of about 1.75 and 2.75 s have come and the one of 3.75 s has not, so
    // exactly two are expected.
    Seconds(1.2);
    ASSERT_EQ(health->taken.size(), 2u);
    EXPECT_NEAR(health->taken[0].at, 1.75, 0.1);  // and a frame or two for the contact
    EXPECT_NEAR(health->taken[1].at - health->taken[0].at, 1.0, 0.03);
    EXPECT_FLOAT_EQ(health->taken[0].damage, kAttack);
    // Six units away is outside the puddle. By the next check, at 4.9 s, a hero still inside would
    // have taken the ticks of about 3.75 and 4.75 s as well.
    hero->SetPosition({6, 0, 0});
    Seconds(2);
    EXPECT_EQ(health->taken.size(), 2u);
    Seconds(2);  // the puddle's four seconds are up
    EXPECT_EQ(Count<PoisonPuddle::PoisonPuddle>(), 0);
    EXPECT_EQ(Count<PoisonPuddle::PoisonPuddleZoneDestroyer>(), 0);
}

TEST_F(Warnings, ThreeMarksNearTheHeroEachBringTwoEnemiesGrowingFromNothing) {
    Activate(MakeSkill("Spawner"));
    // Just short of the first mark's 1.2 s, so all three marks are visible and no enemy has come
    // yet.
    Seconds(1.1);
    const auto zones = All<Spawner::SpawnerZoneDestroyer>();
    ASSERT_EQ(zones.size(), 3u);
    for (auto* zone : zones) {
        EXPECT_LE(GroundDistance(zone->transform().position(), hero->position()), 4.f + 1e-3f);
        EXPECT_EQ(zone->transform().position().y, 0.f);
    }
    EXPECT_EQ(factory().Units.size(), 0u);
    while (factory().Units.empty() && engine::Time::Now() < 1.5) Frame();  // the first mark's 1.2 s
    // The loop above also stops at 1.5 s, so a spawner that brings nobody fails here instead of
    // hanging the run.
    EXPECT_NEAR(engine::Time::Now(), 1.2, 0.05);
    // Two units and not six: the marks end one after another, and the first alone has done so in
    // this frame.
    ASSERT_EQ(factory().Units.size(), 2u);
    EXPECT_LT(factory().Units[0]->Transform().localScale().x, 0.2f);
    // Enough for the two later marks to end as well: three marks with two enemies each make six.
    Seconds(1.2);
    EXPECT_EQ(factory().Units.size(), 6u);
    EXPECT_EQ(Count<Spawner::SpawnerZoneDestroyer>(), 0);
    // Even the last pair has had time to grow to full size.
    Seconds(1);
    for (auto* unit : factory().Units) EXPECT_NEAR(unit->Transform().localScale().x, 1.f, 1e-3f);
}

class Missiles : public BossSkillWorld {};

TEST_F(Missiles, HomingMissilesLeaveTheBossAFifthOfASecondApartAndEachHitsOnce) {
    auto& skill = MakeSkill("Missile");  // three missiles
    Activate(skill);
    // The first missile leaves within the activation itself, before any frame runs. The others
    // follow at about 0.2 and 0.4 s, so the checks at 0.21 and 0.41 s each find one more.
    EXPECT_EQ(Count<HomingMissile::HomingMissileSkill>(), 1);
    Seconds(0.21);
    EXPECT_EQ(Count<HomingMissile::HomingMissileSkill>(), 2);
    Seconds(0.2);
    EXPECT_EQ(Count<HomingMissile::HomingMissileSkill>(), 3);
    // Three hits for three missiles: a missile that hurt twice would raise the count, and one that
    // missed would lower it.
    Seconds(3);
    ASSERT_EQ(health->taken.size(), 3u);
    for (const auto& hit : health->taken) EXPECT_FLOAT_EQ(hit.damage, Damage("Missile"));
    EXPECT_EQ(Count<HomingMissile::HomingMissileSkill>(), 0);
}

TEST_F(Missiles, AMissileThatNeverHitsEndsAfterItsLongestFlight) {
    camera->SetEnabled(false);  // nobody sees it leave
    // Far enough that no missile can reach the hero before its time runs out.
    hero->SetPosition({0, 0, -300});
    Activate(MakeSkill("Missile"));
    Seconds(1);
    EXPECT_EQ(Count<HomingMissile::HomingMissileSkill>(), 3);
    // The last missile leaves at about 0.4 s, so one second plus the longest flight covers all
    // three.
    Seconds(SteeringMissile::LongestFlightSeconds);
    EXPECT_EQ(Count<HomingMissile::HomingMissileSkill>(), 0);
    EXPECT_TRUE(health->taken.empty());
}

TEST_F(Missiles, DroidMissilesLeaveTheSocketsInTurnAndNeverFlyBelowHalfAUnit) {
    // Three missiles on two sockets, so that the third has to come round to the first socket
    // again.
    assets.Write("Test/Three Droids", R"({"SkillPrefab": "Boss/Skills/Prefabs/Droid Missiles", "ProjectileCount": 3})");
    const auto sockets = All<DroidMissles::StartDroidRocketSocket>();
    ASSERT_EQ(sockets.size(), 2u);
    Activate(MakeSkill("", "Test/Three Droids"));
    std::vector<std::string> from;
    std::set<const DroidMissles::DroidMissle*> seen;
    float lowest = 10.f;
    // The search runs before each frame, so a missile is met early, while its parent is still
    // there to be read. The frames must also suffice for all three to reach the hero, since the
    // hits are counted after the loop.
    for (int frame = 0; frame < 200; ++frame) {
        for (auto* missile : All<DroidMissles::DroidMissle>()) {
            // The insert succeeds at first sight only, so each missile adds its socket's name once
            // and the vector keeps the order of launch.
            if (seen.insert(missile).second) from.push_back(missile->transform().parent()->object().name());
            lowest = std::min(lowest, missile->transform().position().y);
        }
        Frame();
    }
    EXPECT_EQ(from, (std::vector<std::string>{"Socket R", "Socket L", "Socket R"}));
    EXPECT_GE(lowest, DroidMissles::DroidMissle::LowestHeight - 1e-4f);
    EXPECT_EQ(health->taken.size(), 3u);
}

class Fans : public BossSkillWorld {};

TEST_F(Fans, ChaseShotsLeaveAtWorldHeadingsTwentyDegreesApartAndOnlyTheOneAtTheHeroHits) {
    boss->SetRotation(engine::FromEuler({0, 33, 0}));  // the boss's facing plays no part
    Activate(MakeSkill("Chase"));  // eighteen shots
    // By now all eighteen shots are out, and the one towards the hero has arrived.
    Seconds(2.2);
    std::set<float> headings;
    // The shots still in flight are read by their forward direction. If the boss's 33 degrees
    // counted, the headings would be 33, 53 and so on, and the lookups below would fail.
    for (auto* shot : All<Chase::Chase>()) headings.insert(Heading(shot->transform().forward()));
    // Eighteen shots stand 360 / 18 = 20 degrees apart. The shot that hit is gone from the scene,
    // so the seventeen headings left and the one hit add up to eighteen.
    EXPECT_EQ(headings.size() + health->taken.size(), 18u);
    for (float h = 0; h < 360; h += 20) {
        // The hero is on this side of the boss, so this shot has already ended in its hit.
        if (h == 180) continue;
        EXPECT_TRUE(headings.count(h)) << h;
    }
    ASSERT_EQ(health->taken.size(), 1u);  // the shot at 180° runs into the hero 8 units away
    EXPECT_FLOAT_EQ(health->taken[0].damage, Damage("Chase"));
    EXPECT_NEAR(health->taken[0].at, 0.9 + 0.72, 0.25);  // the ninth shot, 7.2 units at 10 a second
    // Counted from after the last launch, so the longest flight is over for all of them.
    Seconds(Chase::Chase::LongestFlightSeconds);
    EXPECT_EQ(Count<Chase::Chase>(), 0);  // the strays
}

TEST_F(Fans, APelletHitsTheHeroOnceAndFliesOn) {
    Activate(MakeSkill("Shotgun"));  // six pellets
    Seconds(0.55);
    EXPECT_EQ(Count<ShotGun::ShotGun>(), 6);
    // A pellet is not used up by its hit, so the hero's single hit shows that one pellet hurts a
    // body once, however long it overlaps it.
    Seconds(1);
    ASSERT_EQ(health->taken.size(), 1u);
    EXPECT_FLOAT_EQ(health->taken[0].damage, Damage("Shotgun"));
    EXPECT_GE(Count<ShotGun::ShotGun>(), 1);  // the one that hit flies on to its point
    Seconds(1.5);
    EXPECT_EQ(health->taken.size(), 1u);
    EXPECT_EQ(Count<ShotGun::ShotGun>(), 0);
    EXPECT_EQ(Count<ShotGun::ShotGunZoneDestroyer>(), 0);
}

TEST_F(Fans, SpiralPairsLeaveAtEvenHeadingsAndEachGoesFourSecondsLater) {
    assets.Write("Test/Four Pairs", R"({"SkillPrefab": "Boss/Skills/Prefabs/Spiral Bullets", "ProjectileCount": 4})");
    // The identity rotation faces +z, so the first pair's expected heading is 0.
    boss->SetRotation(engine::Quat(1, 0, 0, 0));
    Activate(MakeSkill("", "Test/Four Pairs"));
    std::vector<float> released;
    std::set<const SpiralBullets::SpiralBulletsMovement*> seen;
    for (int frame = 0; frame < 40; ++frame) {
        // A pair's heading is read once, when it is first seen, and the vector keeps the order of
        // release: 360 / 4 = 90 degrees between pairs.
        for (auto* pair : All<SpiralBullets::SpiralBulletsMovement>())
            if (seen.insert(pair).second) released.push_back(Heading(pair->transform().forward()));
        Frame();
    }
    EXPECT_EQ(released, (std::vector<float>{0, 90, 180, 270}));
    // The 0.8 s stands for the forty frames above. This check falls 0.05 s before the first pair's
    // four seconds are up, and the next one 0.05 s after, when that pair alone is gone.
    Seconds(4.0 - 0.8 - 0.05);
    EXPECT_EQ(Count<SpiralBullets::SpiralBulletsMovement>(), 4);
    Seconds(0.1);
    EXPECT_EQ(Count<SpiralBullets::SpiralBulletsMovement>(), 3);
    // The pairs end in the order they left, so this covers the delay between the first release and
    // the last.
    Seconds(0.65);
    EXPECT_EQ(Count<SpiralBullets::SpiralBulletsMovement>(), 0);
}

class Throws : public BossSkillWorld {};

TEST_F(Throws, TheDonutLandsOnItsMarkAheadOfTheHeroAndHurtsWhoeverStandsThere) {
    Activate(MakeSkill("Donut Throw"));
    Seconds(0.3);
    const auto zones = All<DonutZoneDestroyer>();
    ASSERT_EQ(zones.size(), 1u);
    // The hero is at the origin and the mark lies 2.5 units from it on the boss's side, barely
    // above the ground.
    EXPECT_NEAR(glm::distance(zones[0]->transform().position(), engine::Vec3(0, 0.002f, 2.5f)), 0.f, 1e-4f);
    // The mark is already down and stays put, so stepping onto it now puts the hero where the
    // donut will land.
    hero->SetPosition({0, 0, 2.5f});
    BossDonut* held = All<BossDonut>().at(0);
    // The same renderer is checked during the flight and after it: the held donut stays in the
    // boss's hand and is merely switched off while the copy is out.
    const auto* look = held->object().GetComponent<engine::Renderer>();
    Seconds(0.55);
    ASSERT_EQ(Count<Donut>(), 1);
    EXPECT_FALSE(look->enabled());  // hidden while its copy flies
    Seconds(1);
    EXPECT_TRUE(look->enabled());
    ASSERT_EQ(health->taken.size(), 1u);
    EXPECT_FLOAT_EQ(health->taken[0].damage, Damage("Donut Throw"));
    EXPECT_EQ(Count<DonutZoneDestroyer>(), 0);
    // The landed donut may stay for a while; it must be gone by now and must not have hurt the
    // hero a second time.
    Seconds(2);
    EXPECT_EQ(Count<Donut>(), 0);
    EXPECT_EQ(health->taken.size(), 1u);
}

TEST_F(Throws, ADonutMissesAHeroWhoStaysBehindTheMark) {
    Activate(MakeSkill("Donut Throw"));
    // The hero remains at the origin, 2.5 units from the mark, for longer than the whole throw
    // takes.
    Seconds(3.5);
    EXPECT_TRUE(health->taken.empty());
    EXPECT_EQ(Count<Donut>(), 0);
}

TEST_F(Throws, TheSaberCutsOnTheWayOutAndBackAndTheBossHoldsItAgain) {
    // The typed form of MakeSkill gives access to CanThrow, which the base skill reference would
    // not offer here.
    auto& skill = MakeSkill<LightSaberThrow::LightSaberThrow>("Light Saber Throw");
    Activate(skill);
    Seconds(0.15);
    ASSERT_EQ(Count<LightSaberThrow::SkillPrepareZone>(), 1);  // one unit ahead of the hero
    EXPECT_NEAR(GroundDistance(All<LightSaberThrow::SkillPrepareZone>()[0]->transform().position(), {0, 0, 1}), 0.f, 1e-4f);
    // The saber flies from the boss through this point to the mark one unit from the origin and
    // returns the same way, so it passes the hero twice.
    hero->SetPosition({0, 0, 3.5f});  // in the saber's way, past the mark
    Seconds(1.0);
    ASSERT_EQ(Count<FlyingLighSaber>(), 1);
    BossSaber* held = All<BossSaber>().at(0);
    // A missing child gives null here, and the assertion below then fails the test before the
    // pointer is used.
    engine::SceneObject* sword = held->object().transform().Find("Sword") ? &held->object().transform().Find("Sword")->object() : nullptr;
    ASSERT_NE(sword, nullptr);
    EXPECT_FALSE(sword->activeSelf());
    EXPECT_FALSE(skill.CanThrow);
    // A second activation during the flight has to finish at once. Had it thrown another saber,
    // the hit count below would exceed two: one on the way out and one on the way back.
    const engine::RoutineHandle skipped = Activate(skill);  // the saber is out: no throw
    EXPECT_FALSE(skipped.running());
    Seconds(1.5);
    EXPECT_EQ(health->taken.size(), 2u);
    EXPECT_EQ(Count<FlyingLighSaber>(), 0);
    EXPECT_EQ(Count<LightSaberThrow::SkillPrepareZone>(), 0);
    EXPECT_TRUE(sword->activeSelf());
    EXPECT_TRUE(skill.CanThrow);
}

class Moves : public BossSkillWorld {};

TEST_F(Moves, TheBossLeapsNextToTheHeroHurtingItOnceAndGetsItsSteeringBackWhenItLands) {
    Activate(MakeSkill("Jump"));
    Frame();
    // Without this flag the boss's usual steering leaves it alone, so nothing competes with the
    // leap for its position.
    EXPECT_FALSE(world().Has<Ecs::Flags::Movable>(bossEntity));
    EXPECT_GT(boss->position().y, 0.f);
    // The boss starts 8 units away and lands within 1.5 of the hero, which gives 8 - 1.5 = 6.5 to
    // 8 + 1.5 = 9.5 units. At about 8 units a second even the longest leap is over by now.
    Seconds(1.3);  // a leap of 6.5 to 9.5 units lasts 0.8 to 1.2 s
    EXPECT_EQ(boss->position().y, 0.f);
    EXPECT_LE(GroundDistance(boss->position(), hero->position()), 1.5f + 1e-3f);
    EXPECT_TRUE(world().Has<Ecs::Flags::Movable>(bossEntity));
    ASSERT_EQ(health->taken.size(), 1u);
    EXPECT_FLOAT_EQ(health->taken[0].damage, Damage("Jump"));
}

TEST_F(Moves, ATeleportSetsTheBossDownNearTheHeroAndHoldsItHalfASecond) {
    Frame();  // the skill measures its distance every frame
    auto& skill = MakeSkill("Teleport");
    // The new skill needs a frame to measure its distance before it is activated.
    Frame();
    Activate(skill);
    // No frame has run since the activation, so the boss is moved within that call and the half
    // second of waiting comes afterwards.
    EXPECT_EQ(boss->position().y, 0.f);
    EXPECT_LE(GroundDistance(boss->position(), hero->position()), 2.f + 1e-3f);
    EXPECT_FALSE(world().Has<Ecs::Flags::Movable>(bossEntity));
    Seconds(0.4);
    EXPECT_FALSE(world().Has<Ecs::Flags::Movable>(bossEntity));
    Seconds(0.2);
    EXPECT_TRUE(world().Has<Ecs::Flags::Movable>(bossEntity));
}

TEST_F(Moves, ABossRightOnTheHeroDoesNotTeleport) {
    // About 0.28 units from the hero on the ground, too close for the skill to move the boss.
    boss->SetPosition({0.2f, 0, 0.2f});
    auto& skill = MakeSkill("Teleport");
    Frame();
    const engine::RoutineHandle turn = Activate(skill);
    EXPECT_EQ(boss->position(), engine::Vec3(0.2f, 0, 0.2f));
    // The boss keeps its steering, unlike after a real teleport, though the skill's routine lasts
    // just as long.
    EXPECT_TRUE(world().Has<Ecs::Flags::Movable>(bossEntity));
    Seconds(0.45);
    EXPECT_TRUE(turn.running());  // it still waits its half second
    Seconds(0.1);
    EXPECT_FALSE(turn.running());
}

TEST_F(Moves, TheStompComesASecondAfterTheRingAndHurtsOnlyWithinItsSize) {
    struct Case {
        float distance;
        std::size_t hits;
    };
    // The two distances lie on either side of the stomp's reach: 3 units is inside it and 5 is
    // outside.
    for (const Case c : {Case{3.f, 1u}, Case{5.f, 0u}}) {
        boss->SetPosition({0, 0, c.distance});
        health->taken.clear();
        // The clock runs on from one case to the next, so the hit is timed from this case's own
        // start.
        const double start = engine::Time::Now();
        auto& skill = MakeSkill("Stomp");
        Activate(skill);
        Seconds(0.95);
        EXPECT_TRUE(health->taken.empty()) << c.distance;
        EXPECT_EQ(Count<Stomp::Stomp>(), 0);
        // At 1.45 s the hit of about 1 s has come, while the stomp object is still in the scene.
        Seconds(0.5);
        ASSERT_EQ(health->taken.size(), c.hits) << c.distance;
        if (c.hits > 0) {
            EXPECT_FLOAT_EQ(health->taken[0].damage, Damage("Stomp"));
            EXPECT_NEAR(health->taken[0].at - start, 1.0, 0.05);
        }
        EXPECT_EQ(Count<Stomp::Stomp>(), 1);  // gone a second after its window closes
        Seconds(1.0);
        EXPECT_EQ(Count<Stomp::Stomp>(), 0);
        // Removes this case's skill, so that it cannot add stomps or hits to the next one.
        engine::DestroyImmediate(skill.object());
    }
}

// Everything a skill leaves in the world ends with it: the boss's death destroys its skills.
class SkillGone : public BossSkillWorld, public ::testing::WithParamInterface<const char*> {};

TEST_P(SkillGone, NothingItLeftRunsOnOrHurts) {
    auto& skill = MakeSkill(GetParam());
    Activate(skill);
    Seconds(0.9);
    // Counting the common base type covers whatever kind of object the skill leaves. The check
    // also makes sure there is something to clean up, or the test would prove nothing.
    EXPECT_GT(Count<BossSkillObject>(), 0);
    // Some skills may have hurt the hero by 0.9 s, so later hits are compared with this count and
    // not with zero.
    const std::size_t hitsBefore = health->taken.size();
    engine::DestroyImmediate(skill.object());
    Frame();
    EXPECT_EQ(Count<BossSkillObject>(), 0);
    // Long enough for what was under way at 0.9 s to have shown itself, such as a star due at 1.6
    // s or a mark's enemies due at 1.2 s.
    Seconds(5);
    EXPECT_EQ(health->taken.size(), hitsBefore);
    EXPECT_EQ(factory().Units.size(), 0u);  // the minions' marks went before bringing anyone
}

INSTANTIATE_TEST_SUITE_P(BossSkills, SkillGone,
                         ::testing::Values("Starfall", "Poison", "Spawner", "Missile", "Droid Missiles", "Chase",
                                           "Shotgun", "Spiral Bullets", "Donut Throw", "Light Saber Throw"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // Gtest accepts only letters, digits and underscores in these names,
                             // so "Droid Missiles" becomes "DroidMissiles".
                             name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                             return name;
                         });

}  // namespace
}  // namespace BossSkillTests
