// The boomerangs: a set thrown to points of a circle round the hero, each turning back at its
// point or after its hits, damaging both ways, following its thrower home; the next set only
// once the last is back; values per level.
#include <cmath>
#include <numbers>

#include "ActiveSkillWorld.h"
#include "Scripts/Skills/Active/Boomerangs/BoomerangStick.h"
#include "Scripts/Skills/Active/Boomerangs/Boomerangs.h"
#include "Scripts/Skills/GrowingSphere.h"

namespace SkillTests {
namespace {

using Skills::Active::BoomerangStick;
using Skills::Active::Boomerangs;

constexpr const char* kBoomerangs = "Skills/Active/Boomerangs";

class BoomerangsTest : public ActiveSkillWorld {
protected:
    // A boomerang of the skill's template thrown from the hero by hand.
    BoomerangStick& Throw(engine::Vec3 target, int hitCount, engine::Transform& thrower) {
        engine::InstantiateArgs args;
        args.position = engine::Vec3(0.f, 0.8f, 0.f);
        BoomerangStick& stick = Skills::FromTemplate<BoomerangStick>(
            engine::TemplateRef{"Skills/Prefabs/BoomerangStick", &rt.resources().LoadTemplate("Skills/Prefabs/BoomerangStick")},
            args);
        stick.ThrowBoomerang(Damage, 0.5f, 5.f, target, thrower, hitCount);
        return stick;
    }
    static float Degrees(engine::Vec3 v) {
        float degrees = std::atan2(v.z, v.x) * 180.f / std::numbers::pi_v<float>;
        return degrees < 0.f ? degrees + 360.f : degrees;
    }
    static constexpr float Damage = 5.f;
};

TEST_F(BoomerangsTest, ASetOfFourGoesToPointsNinetyDegreesApartFromAboutEightyOneDegrees) {
    Boomerangs& skill = Take<Boomerangs>(kBoomerangs);
    skill.AddTargets(4, 5.f);
    ASSERT_EQ(skill.targets().size(), 4u);
    const float expected[] = {81.13f, 171.13f, 261.13f, 351.13f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(Degrees(skill.targets()[static_cast<size_t>(i)]), expected[i], 0.01f) << i;
        EXPECT_NEAR(glm::length(skill.targets()[static_cast<size_t>(i)]), 5.f, 1e-4f);
    }
}

TEST_F(BoomerangsTest, TheFirstSetIsEmptyThenEachSetLeavesOneAfterAnotherAtItsPoints) {
    Boomerangs& skill = Take<Boomerangs>(kBoomerangs);
    EXPECT_EQ(skill.boomerangStick(), nullptr);  // thrown before any values: none
    LevelUp(kBoomerangs);                         // 4 a set
    ASSERT_EQ(skill.amount(), 4);
    EXPECT_NEAR(skill.attackDelay(), 0.15f, 1e-5f);

    // The first real set a cooldown (2 s) after the activation, 0.15 s (9 frames) apart.
    std::vector<int> frames;
    std::vector<engine::Vec3> points;
    for (int frame = 1; frame <= 200 && frames.size() < 4; ++frame) {
        const engine::Handle<BoomerangStick> last(skill.boomerangStick());
        Frame();
        BoomerangStick* now = skill.boomerangStick();
        if (now != nullptr && now != last.get()) {
            frames.push_back(frame);
            points.push_back(now->target() - now->transform().position());
            EXPECT_NEAR(now->transform().position().y, 0.8f, 0.05f);
            EXPECT_EQ(now->hitCount(), skill.hitCount());
        }
    }
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_NEAR(frames[0], 120, 2);
    for (size_t i = 1; i < frames.size(); ++i) EXPECT_NEAR(frames[i] - frames[i - 1], 9, 1) << i;
    EXPECT_NEAR(Degrees(points[0]), 81.13f, 1.f);
    EXPECT_NEAR(Degrees(points[2]), 261.13f, 1.f);
}

// Hits before the turn: penetration + 1 (2 at level 1, 3 from level 4); the turn comes once the
// count is used up.
TEST_F(BoomerangsTest, ABoomerangTurnsBackAfterItsHitsAndLeavesTheEnemiesBeyondAlone) {
    engine::Transform& thrower = engine::CreateObject("thrower").transform();
    thrower.SetPosition({0.f, 0.f, -3.f});
    for (const int hitCount : {2, 3}) {
        SCOPED_TRACE(hitCount);
        std::vector<Body> line;
        for (int i = 0; i < 4; ++i) line.push_back(Target({0.f, 0.f, 2.f + 2.5f * static_cast<float>(i)}));
        BoomerangStick& stick = Throw({0.f, 0.8f, 14.f}, hitCount, thrower);
        const engine::Handle<BoomerangStick> handle(&stick);
        for (int frame = 0; frame < 300 && handle; ++frame) Frame();
        EXPECT_EQ(handle.get(), nullptr);  // back home
        // Out and back; the last one struck is still touched as it turns, so it is hit once.
        for (int i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(line[static_cast<size_t>(i)].lost(),
                            i < hitCount - 1 ? 2 * Damage : i == hitCount - 1 ? Damage : 0.f) << i;
        for (const Body& body : line) Remove(body);
    }
}

TEST_F(BoomerangsTest, ABoomerangWithHitsLeftTurnsAtItsPointAndFollowsItsThrowerHome) {
    engine::Transform& thrower = engine::CreateObject("thrower").transform();
    BoomerangStick& stick = Throw({6.f, 0.8f, 0.f}, 5, thrower);
    const engine::Handle<BoomerangStick> handle(&stick);
    Seconds(0.7f);  // 6 units at 10 a second
    EXPECT_TRUE(stick.returning());
    EXPECT_NEAR(stick.transform().position().x, 5.f, 0.5f);  // on its way back for a tenth of a second
    thrower.SetPosition({-4.f, 0.f, 5.f});  // walks away meanwhile
    engine::Vec3 last{0.f};
    for (int frame = 0; frame < 300 && handle; ++frame) {
        last = stick.transform().position();
        Frame();
    }
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_LE(glm::length(engine::Flat(last - thrower.position())), 0.5f + 10.f / 60.f);
}

TEST_F(BoomerangsTest, ABoomerangWhoseThrowerIsGoneEndsInsteadOfFlyingOn) {
    engine::Transform& thrower = engine::CreateObject("thrower").transform();
    BoomerangStick& stick = Throw({3.f, 0.8f, 0.f}, 1, thrower);
    const engine::Handle<BoomerangStick> handle(&stick);
    Seconds(0.5f);
    ASSERT_TRUE(stick.returning());
    engine::DestroyImmediate(thrower.object());
    Frames(2);
    EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(BoomerangsTest, TheNextSetWaitsForTheLastBoomerangBackWhateverTheCooldown) {
    stats.GetCurrentFloat(UpgradeType::Cooldown).SetValue(0.01f);
    Boomerangs& skill = Take<Boomerangs>(kBoomerangs);
    int sets = 0;
    int outAtOnce = 0;
    for (int frame = 0; frame < 60 * 6; ++frame) {
        const engine::Handle<BoomerangStick> last(skill.boomerangStick());
        const bool wasOut = last.get() != nullptr;
        Frame();
        const size_t out = All<BoomerangStick>().size();
        outAtOnce = std::max(outAtOnce, static_cast<int>(out));
        if (!wasOut && skill.boomerangStick() != nullptr) ++sets;
    }
    EXPECT_LE(outAtOnce, skill.amount());
    // Out 5 units and back at 10 units a second, with the set's 0.3 s of throws: about 1.4 s a set.
    EXPECT_GE(sets, 3);
    EXPECT_LE(sets, 6);
}

TEST_F(BoomerangsTest, EachLevelTakesItsValuesFromTheSkillData) {
    struct Row {
        int level;
        float damage, speed, range, delay, cooldown;
        int amount, hits;
    };
    // +1 boomerang; +20 % damage; +1 hit and +10 % radius; +15 % speed and -8 % cooldown.
    const Row rows[] = {{1, 12.f, 0.5f, 5.f, 0.15f, 2.f, 3, 2},       {2, 12.f, 0.5f, 5.f, 0.15f, 2.f, 4, 2},
                        {3, 14.4f, 0.5f, 5.f, 0.15f, 2.f, 4, 2},      {4, 14.4f, 0.5f, 5.5f, 0.15f, 2.f, 4, 3},
                        {5, 14.4f, 0.575f, 5.5f, 0.15f, 1.84f, 4, 3}, {6, 14.4f, 0.575f, 5.5f, 0.15f, 1.84f, 5, 3}};
    Boomerangs& skill = Take<Boomerangs>(kBoomerangs);
    for (const Row& row : rows) {
        if (row.level > 1) LevelUp(kBoomerangs);
        ASSERT_EQ(skill.Level.Value(), row.level);
        EXPECT_NEAR(skill.damage(), row.damage, 1e-3f) << row.level;
        EXPECT_NEAR(skill.speed(), row.speed, 1e-4f) << row.level;
        EXPECT_NEAR(skill.range(), row.range, 1e-4f) << row.level;
        EXPECT_NEAR(skill.attackDelay(), row.delay, 1e-5f) << row.level;
        EXPECT_NEAR(skill.Cooldown, row.cooldown, 1e-4f) << row.level;
        EXPECT_EQ(skill.amount(), row.amount) << row.level;
        EXPECT_EQ(skill.hitCount(), row.hits) << row.level;
    }
    // The hero's projectiles and penetration add to every set.
    stats.GetCurrentInt(UpgradeType::ProjectilesCount).SetValue(2);
    stats.GetCurrentInt(UpgradeType::PenetrationPower).SetValue(2);
    LevelUp(kBoomerangs);
    EXPECT_EQ(skill.amount(), 7);
    EXPECT_EQ(skill.hitCount(), 4);
}

}  // namespace
}  // namespace SkillTests
