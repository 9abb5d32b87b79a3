// Bottles and grenades: a salvo per cooldown, the first lobbed at the nearest enemy (or blind
// around the hero) in an arc, the rest thrown after it one by one; bottles burst into burning
// areas (impact while growing, burning for every entrant), grenades explode once (creeps thrown
// back, bosses only damaged); every area goes after its life; values per level.
#include <algorithm>
#include <cmath>
#include <vector>

#include "ActiveSkillWorld.h"
#include "Scripts/Skills/Active/Grenade/Grenade.h"
#include "Scripts/Skills/Active/Grenade/GrenadeSphere.h"
#include "Scripts/Skills/Active/MolotovCoctail/MolotovCoctail.h"
#include "Scripts/Skills/Active/MolotovCoctail/MolotovEffect.h"
#include "Scripts/Skills/Active/MolotovCoctail/MolotovSphere.h"

namespace SkillTests {
namespace {

using Skills::ThrownSphere;
using Skills::Active::Grenade;
using Skills::Active::GrenadeSphere;
using Skills::Active::MolotovCoctail;
using Skills::Active::MolotovEffect;
using Skills::Active::MolotovSphere;

constexpr const char* kMolotov = "Skills/Active/MolotovCoctail";
constexpr const char* kGrenade = "Skills/Active/Grenade";

float Flat(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

class ThrownSkillsTest : public ActiveSkillWorld {
protected:
    template <class T>
    std::vector<engine::Handle<T>> Handles() {
        std::vector<engine::Handle<T>> handles;
        for (T* t : All<T>()) handles.emplace_back(t);
        return handles;
    }
    static MolotovEffect* Burning(const Body& body) { return body.object->GetComponentInChildren<MolotovEffect>(); }
};

TEST_F(ThrownSkillsTest, ASalvoOfThreeLeavesAThrowDelayApartAndTheFirstArcsOntoTheNearestEnemy) {
    Body enemy = Target({6, 0, 0});
    MolotovCoctail& skill = Take<MolotovCoctail>(kMolotov);
    LevelUp(kMolotov);  // three bottles a salvo
    ASSERT_EQ(skill.amount(), 3);
    EXPECT_NEAR(skill.values().throwDelay, 0.2f, 1e-5f);
    EXPECT_EQ(skill.sphere(), nullptr);  // the run's first salvo waits a tenth of a second
    Seconds(0.05f);
    EXPECT_TRUE(All<MolotovSphere>().empty());

    std::vector<int> thrownAt;  // frames at which the count of bottles grew
    size_t count = 0;
    float peak = 0.f;
    bool landedEarly = false;
    for (int frame = 0; frame < 60; ++frame) {
        Frame();
        if (All<MolotovSphere>().size() > count) {
            count = All<MolotovSphere>().size();
            thrownAt.push_back(frame);
        }
        if (ThrownSphere* first = skill.sphere()) {
            peak = std::max(peak, first->transform().position().y);
            landedEarly = landedEarly || (first->landed() && frame < 40);
        }
    }
    ASSERT_EQ(thrownAt.size(), 3u);
    EXPECT_NEAR(thrownAt[1] - thrownAt[0], 12, 1);  // 0.2 s
    EXPECT_NEAR(thrownAt[2] - thrownAt[0], 24, 1);
    EXPECT_EQ(skill.target(), enemy.object->transform().position());
    EXPECT_EQ(skill.sphere()->followUps(), 2);

    // A throw over d lasts d / 8 s and peaks d / 2 above the straight line.
    const float d = std::sqrt(37.f);  // from 1 above the hero to the enemy's feet
    EXPECT_NEAR(peak, 0.5f + d / 2.f, 0.1f);
    EXPECT_FALSE(landedEarly);  // d / 8 ≈ 0.76 s, not before
    Seconds(0.3f);
    ASSERT_TRUE(skill.sphere()->landed());
    EXPECT_LT(Flat(skill.sphere()->transform().position(), enemy.object->transform().position()), 1e-3f);
}

TEST_F(ThrownSkillsTest, TheAreaHitsWhileGrowingAndBurnsEveryEntrantForTwiceItsDuration) {
    Body enemy = Target({4, 0, 0});
    MolotovCoctail& skill = Take<MolotovCoctail>(kMolotov);
    Seconds(0.1f + std::sqrt(17.f) / 8.f + 0.2f);  // first delay, flight, growth
    ASSERT_NE(skill.sphere(), nullptr);
    ASSERT_TRUE(skill.sphere()->landed());
    MolotovEffect* burning = Burning(enemy);
    ASSERT_NE(burning, nullptr);
    EXPECT_FLOAT_EQ(burning->duration(), 2.f * skill.values().dotDuration);
    EXPECT_GE(enemy.lost(), skill.values().damage);  // the impact, then the burning ticks

    // Walking in after the blast: burning only.
    Body late = Target({4, 0, 0.5f});
    Frames(3);
    ASSERT_NE(Burning(late), nullptr);
    EXPECT_FLOAT_EQ(Burning(late)->duration(), 6.f);
    EXPECT_LT(late.lost(), skill.values().damage);
    Seconds(2.f);
    EXPECT_GT(late.lost(), 0.f);
}

TEST_F(ThrownSkillsTest, AnAreaLastsItsDurationAfterLandingAndTheFirstOfASalvoWaitsForTheRest) {
    Target({5, 0, 0});
    MolotovCoctail& skill = Take<MolotovCoctail>(kMolotov);  // two bottles a salvo, 0.2 s apart
    Seconds(0.2f);
    engine::Handle<ThrownSphere> first(skill.sphere());
    Seconds(0.25f);
    std::vector<engine::Handle<MolotovSphere>> bottles = Handles<MolotovSphere>();
    ASSERT_EQ(bottles.size(), 2u);
    const size_t firstIndex = bottles[0].get() == first.get() ? 0 : 1;
    // Seconds each bottle lived after its landing.
    std::vector<float> landedAt(2, -1.f), goneAt(2, -1.f);
    float now = 0.f;
    for (int frame = 0; frame < 600; ++frame) {
        Frame();
        now += 1.f / 60.f;
        for (size_t i = 0; i < bottles.size(); ++i) {
            MolotovSphere* bottle = bottles[i].get();
            if (bottle != nullptr && bottle->landed() && landedAt[i] < 0.f) landedAt[i] = now;
            if (bottle == nullptr && goneAt[i] < 0.f) goneAt[i] = now;
        }
    }
    // The follow-up lasts the area's 3 s; the first 3 s and the salvo's 0.2 s.
    for (size_t i = 0; i < bottles.size(); ++i) {
        ASSERT_GE(landedAt[i], 0.f);
        ASSERT_GE(goneAt[i], 0.f);
        EXPECT_NEAR(goneAt[i] - landedAt[i], i == firstIndex ? 3.2f : 3.f, 0.05f) << i;
    }
}

TEST_F(ThrownSkillsTest, WithNoEnemyTheRunsFirstThrowGoesSixToEightUnitsLaterOnesFourToSix) {
    MolotovCoctail& skill = Take<MolotovCoctail>(kMolotov);
    Seconds(0.2f);
    ASSERT_NE(skill.sphere(), nullptr);
    const float first = Flat(skill.target(), engine::Vec3(0.f));
    EXPECT_GE(first, 6.f - 1e-4f);
    EXPECT_LE(first, 8.f + 1e-4f);
    EXPECT_NEAR(skill.target().y, ThrownSphere::AimHeight, 1e-6f);
    for (int salvo = 0; salvo < 4; ++salvo) {
        ASSERT_GE(UntilNew([&skill] { return skill.sphere(); }), 0);
        const float later = Flat(skill.target(), engine::Vec3(0.f));
        EXPECT_GE(later, 4.f - 1e-4f) << salvo;
        EXPECT_LE(later, 6.f + 1e-4f) << salvo;
    }
}

TEST_F(ThrownSkillsTest, AGrenadeThrowsCreepsBackAndOnlyDamagesABossItsFollowUpLandsNearTheFirstAim) {
    Body creep = Target({5, 0, 0.8f});
    Body boss = Target({5.2f, 0, 0}, Enemy::EnemyType::Boss);
    Grenade& skill = Take<Grenade>(kGrenade);
    Seconds(0.1f);
    Frames(2);
    ASSERT_NE(skill.sphere(), nullptr);
    const engine::Vec3 aim = skill.target();
    float creepSpeed = 0.f, bossSpeed = 0.f;
    for (int frame = 0; frame < 72; ++frame) {
        Frame();
        creepSpeed = std::max(creepSpeed, glm::length(creep.rigidbody->velocity()));
        bossSpeed = std::max(bossSpeed, glm::length(boss.rigidbody->velocity()));
    }
    EXPECT_GE(creep.lost(), skill.values().damage);
    EXPECT_GE(boss.lost(), skill.values().damage);
    EXPECT_GT(creepSpeed, 0.5f);
    EXPECT_LT(bossSpeed, 1e-3f);
    std::vector<GrenadeSphere*> grenades = All<GrenadeSphere>();
    ASSERT_EQ(grenades.size(), 2u);
    for (GrenadeSphere* grenade : grenades) {
        EXPECT_TRUE(grenade->landed());
        EXPECT_LE(Flat(grenade->transform().position(), aim), 2.f + 1e-3f);
    }
    // Outside the growth, nothing is hit: a creep walking in is untouched.
    Body late = Target(aim);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(late.lost(), 0.f);
    Seconds(1.5f);  // life: 0.05 s × 1 + 1.5 s after landing
    EXPECT_TRUE(All<GrenadeSphere>().empty());
}

TEST_F(ThrownSkillsTest, EachLevelTakesItsValuesFromTheSkillData) {
    struct Row {
        int level;
        float damage, dotDamage, radius, dotDuration, dotDelay, cooldown;
        int amount;
    };
    // +1 bottle; +25 % burn damage, +15 % burn time; +10 % radius, +20 % damage; -10 % tick, -8 % cooldown.
    const Row bottles[] = {{1, 10.f, 3.f, 2.f, 3.f, 0.5f, 3.f, 2},       {2, 10.f, 3.f, 2.f, 3.f, 0.5f, 3.f, 3},
                           {3, 10.f, 3.75f, 2.f, 3.45f, 0.5f, 3.f, 3},   {4, 12.f, 3.75f, 2.2f, 3.45f, 0.5f, 3.f, 3},
                           {5, 12.f, 3.75f, 2.2f, 3.45f, 0.45f, 2.76f, 3}, {6, 12.f, 3.75f, 2.2f, 3.45f, 0.45f, 2.76f, 4}};
    MolotovCoctail& molotov = Take<MolotovCoctail>(kMolotov);
    for (const Row& row : bottles) {
        if (row.level > 1) LevelUp(kMolotov);
        ASSERT_EQ(molotov.Level.Value(), row.level);
        EXPECT_NEAR(molotov.values().damage, row.damage, 1e-4f) << row.level;
        EXPECT_NEAR(molotov.values().dotDamage, row.dotDamage, 1e-4f) << row.level;
        EXPECT_NEAR(molotov.values().radius, row.radius, 1e-4f) << row.level;
        EXPECT_NEAR(molotov.values().dotDuration, row.dotDuration, 1e-4f) << row.level;
        EXPECT_NEAR(molotov.values().dotDelay, row.dotDelay, 1e-4f) << row.level;
        EXPECT_NEAR(molotov.Cooldown, row.cooldown, 1e-4f) << row.level;
        EXPECT_EQ(molotov.amount(), row.amount) << row.level;
    }
    // Bottles follow the hero's attack strength at once.
    stats.GetCurrentFloat(UpgradeType::AttackStrength).SetValue(20.f);
    EXPECT_NEAR(molotov.values().damage, 24.f, 1e-4f);
    EXPECT_NEAR(molotov.values().dotDamage, 7.5f, 1e-4f);

    // +20 % damage; +1 grenade; +15 % radius; +15 % damage, -8 % cooldown.
    Grenade& grenade = Take<Grenade>(kGrenade);
    const float grenadeRows[][5] = {{1, 50.f, 2.5f, 3.5f, 2}, {2, 60.f, 2.5f, 3.5f, 2}, {3, 60.f, 2.5f, 3.5f, 3},
                                    {4, 60.f, 2.875f, 3.5f, 3}, {5, 69.f, 2.875f, 3.22f, 3}};
    for (const auto& row : grenadeRows) {
        if (row[0] > 1) LevelUp(kGrenade);
        EXPECT_NEAR(grenade.values().damage, row[1], 1e-3f) << row[0];
        EXPECT_NEAR(grenade.values().radius, row[2], 1e-4f) << row[0];
        EXPECT_NEAR(grenade.Cooldown, row[3], 1e-4f) << row[0];
        EXPECT_EQ(grenade.amount(), static_cast<int>(row[4])) << row[0];
        EXPECT_NEAR(grenade.values().throwDelay, 0.05f, 1e-6f) << row[0];
    }
}

}  // namespace
}  // namespace SkillTests
