// The orbiting axes: one more axe a cooldown up to the projectile count, on three rings (two
// counter-rotating carriers), spread evenly and spread again at once when the count grows;
// an axe hits on entering, once more while touching, and on leaving, until its hits are used
// up; a spent axe shrinks away and only then is replaced; values per level.
#include <cmath>
#include <numbers>
#include <vector>

#include "ActiveSkillWorld.h"
#include "Scripts/Skills/Active/SpiralAxes/Axe.h"
#include "Scripts/Skills/Active/SpiralAxes/SpiralAxes.h"
#include "Scripts/Skills/Active/SpiralAxes/SpiralCircle.h"

namespace SkillTests {
namespace {

using Skills::Active::Axe;
using Skills::Active::AxePosition;
using Skills::Active::SpiralAxes;
using Skills::Active::SpiralCircle;

constexpr const char* kAxes = "Skills/Active/SpiralAxes";
constexpr float kPi = std::numbers::pi_v<float>;

class SpiralAxesTest : public ActiveSkillWorld {
protected:
    // Frames until the skill holds `count` axes; -1 when not within `limit`.
    int UntilAxes(SpiralAxes& skill, int count, int limit = 1200) {
        for (int frame = 0; frame <= limit; ++frame) {
            if (skill.axeCount() >= count) return frame;
            Frame();
        }
        return -1;
    }
    // The angles (degrees, 0..360) of the axes on a carrier's ring, in place order.
    static std::vector<float> AxeAngles(const SpiralCircle& carrier, size_t row) {
        std::vector<float> angles;
        for (const AxePosition& place : carrier.rows()[row]) {
            const Axe* axe = place.Axe.get();
            if (axe == nullptr) continue;
            const engine::Vec3 p = axe->transform().localPosition();
            float degrees = std::atan2(p.z, p.x) * 180.f / kPi;
            if (degrees < -0.01f) degrees += 360.f;
            angles.push_back(degrees);
        }
        return angles;
    }
    // The hero's statistics set so that the carriers stand still and axes come fast.
    void StillAndFast() {
        stats.GetCurrentFloat(UpgradeType::AttackSpeed).SetValue(0.f);
        stats.GetCurrentFloat(UpgradeType::Cooldown).SetValue(0.05f);
    }
};

TEST_F(SpiralAxesTest, ThreeAxesSit120DegreesApartAFourthCountRespreadsThemAtOnceAFifthGoesToTheNextRing) {
    StillAndFast();
    SpiralAxes& skill = Take<SpiralAxes>(kAxes);
    ASSERT_NE(skill.right(), nullptr);
    EXPECT_EQ(skill.axeCount(), 0);  // the first attempt, before any values, adds nothing
    ASSERT_GE(UntilAxes(skill, 3), 0);
    Seconds(1.f);
    EXPECT_EQ(skill.axeCount(), 3);  // the count is reached
    SpiralCircle& right = *skill.right();
    const std::vector<float> thirds = AxeAngles(right, 0);
    ASSERT_EQ(thirds.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(thirds[i], 120.f * static_cast<float>(i), 1e-3f);
    for (const AxePosition& place : right.rows()[0]) {
        if (place.Axe.get()) {
            EXPECT_NEAR(place.Axe.get()->transform().localPosition().y, 1.f, 1e-5f);
        }
    }

    LevelUp(kAxes);  // four
    std::vector<float> spread = AxeAngles(right, 0);
    ASSERT_EQ(spread.size(), 3u);
    EXPECT_NEAR(spread[0], 0.f, 1e-3f);
    EXPECT_NEAR(spread[1], 90.f, 1e-3f);
    EXPECT_NEAR(spread[2], 180.f, 1e-3f);
    ASSERT_GE(UntilAxes(skill, 4), 0);
    spread = AxeAngles(right, 0);
    ASSERT_EQ(spread.size(), 4u);
    EXPECT_NEAR(spread[3], 270.f, 1e-3f);  // the free quarter
    EXPECT_FALSE(right.CanAddAxe() && right.AddRow() == 0);

    for (int level = 3; level <= 5; ++level) LevelUp(kAxes);  // five
    ASSERT_GE(UntilAxes(skill, 5), 0);
    EXPECT_EQ(skill.left()->Amount(), 1);  // ring 1 is the left carrier's
    const engine::Vec3 onRing1 = skill.left()->rows()[0][0].Axe.get()->transform().localPosition();
    EXPECT_NEAR(std::hypot(onRing1.x, onRing1.z), 3.f, 1e-4f);
}

TEST_F(SpiralAxesTest, ACountAboveTheCapacityFillsEveryPlaceAndStops) {
    StillAndFast();
    stats.GetCurrentInt(UpgradeType::ProjectilesCount).SetValue(30);
    SpiralAxes& skill = Take<SpiralAxes>(kAxes);
    ASSERT_GE(UntilAxes(skill, 18), 0);
    Seconds(1.f);
    EXPECT_EQ(skill.axeCount(), 18);
    EXPECT_EQ(skill.right()->Amount(), 12);  // rings 0 and 2
    EXPECT_EQ(skill.left()->Amount(), 6);
    EXPECT_FALSE(skill.right()->CanAddAxe());
    EXPECT_EQ(All<Axe>().size(), 18u);
}

TEST_F(SpiralAxesTest, TheCarriersTurnInOppositeDirectionsAtTheSkillsSpeed) {
    SpiralAxes& skill = Take<SpiralAxes>(kAxes);
    EXPECT_NEAR(skill.speed(), 120.f, 1e-3f);
    Seconds(1.f);
    const engine::Vec3 right = skill.right()->transform().localRotation() * engine::kRight;
    const engine::Vec3 left = skill.left()->transform().localRotation() * engine::kRight;
    const engine::Vec3 plus = engine::FromEuler({0.f, 120.f, 0.f}) * engine::kRight;
    const engine::Vec3 minus = engine::FromEuler({0.f, -120.f, 0.f}) * engine::kRight;
    EXPECT_LT(glm::length(right - plus), 0.05f);
    EXPECT_LT(glm::length(left - minus), 0.05f);
}

TEST_F(SpiralAxesTest, ABodyIsHitOnEnteringOnceMoreWhileTouchingAndOnLeaving) {
    StillAndFast();
    stats.GetCurrentInt(UpgradeType::ProjectilesCount).SetValue(-2);  // one axe
    SpiralAxes& skill = Take<SpiralAxes>(kAxes);
    ASSERT_GE(UntilAxes(skill, 1), 0);
    Axe& axe = *skill.right()->rows()[0][0].Axe.get();
    EXPECT_FLOAT_EQ(axe.amount(), 5.f);
    Body body = Target({20, 0, 0});
    Frames(2);
    body.rigidbody->MovePosition({2, 0, 0});  // onto the axe at angle 0
    Frames(4);
    EXPECT_FLOAT_EQ(body.lost(), 6.f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(body.lost(), 12.f);  // the follow-up, once
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(body.lost(), 12.f);
    body.rigidbody->MovePosition({20, 0, 0});
    Frames(4);
    EXPECT_FLOAT_EQ(body.lost(), 18.f);  // leaving
    EXPECT_FLOAT_EQ(axe.amount(), 2.f);
}

TEST_F(SpiralAxesTest, ASpentAxeShrinksAwayCountingAsLiveAndIsReplacedOnlyThen) {
    StillAndFast();
    stats.GetCurrentInt(UpgradeType::ProjectilesCount).SetValue(-2);  // one axe
    stats.GetCurrentInt(UpgradeType::PenetrationPower).SetValue(-3);  // one hit
    SpiralAxes& skill = Take<SpiralAxes>(kAxes);
    ASSERT_GE(UntilAxes(skill, 1), 0);
    engine::Handle<Axe> spent(skill.right()->rows()[0][0].Axe.get());
    Seconds(0.5f);
    Body body = Target({2, 0, 0});
    Frames(4);
    EXPECT_FLOAT_EQ(body.lost(), 6.f);
    ASSERT_NE(spent.get(), nullptr);
    EXPECT_TRUE(spent.get()->shrinking());
    Seconds(0.5f);
    EXPECT_NE(spent.get(), nullptr);
    EXPECT_EQ(skill.axeCount(), 1);
    EXPECT_EQ(All<Axe>().size(), 1u);
    Seconds(0.2f);
    EXPECT_EQ(spent.get(), nullptr);
    EXPECT_EQ(skill.axeCount(), 1);  // replaced at once
    EXPECT_EQ(All<Axe>().size(), 1u);
}

TEST_F(SpiralAxesTest, AnAxeWithoutPenetrationNeverHitsAndIsNeverReplaced) {
    StillAndFast();
    stats.GetCurrentInt(UpgradeType::ProjectilesCount).SetValue(-2);
    stats.GetCurrentInt(UpgradeType::PenetrationPower).SetValue(-4);
    SpiralAxes& skill = Take<SpiralAxes>(kAxes);
    ASSERT_GE(UntilAxes(skill, 1), 0);
    engine::Handle<Axe> axe(skill.right()->rows()[0][0].Axe.get());
    Body body = Target({2, 0, 0});
    Seconds(1.f);
    body.rigidbody->MovePosition({20, 0, 0});
    Seconds(1.f);
    EXPECT_FLOAT_EQ(body.lost(), 0.f);
    EXPECT_NE(axe.get(), nullptr);
    EXPECT_EQ(All<Axe>().size(), 1u);
}

TEST_F(SpiralAxesTest, EachLevelTakesItsValuesAndAnUpgradeAddsNoHitsToCirclingAxes) {
    struct Row {
        int level;
        float damage, speed, cooldown;
        int count, penetration;
    };
    // +1 axe; +20 % damage, +15 % speed; +2 hits, -10 % cooldown; +1 axe, +15 % damage.
    const Row rows[] = {{1, 6.f, 120.f, 2.f, 3, 5},   {2, 6.f, 120.f, 2.f, 4, 5},    {3, 7.2f, 138.f, 2.f, 4, 5},
                        {4, 7.2f, 138.f, 1.8f, 4, 7}, {5, 8.28f, 138.f, 1.8f, 5, 7}, {6, 8.28f, 138.f, 1.8f, 6, 7}};
    SpiralAxes& skill = Take<SpiralAxes>(kAxes);
    ASSERT_GE(UntilAxes(skill, 1), 0);
    Axe& first = *skill.right()->rows()[0][0].Axe.get();
    for (const Row& row : rows) {
        if (row.level > 1) LevelUp(kAxes);
        ASSERT_EQ(skill.Level.Value(), row.level);
        EXPECT_NEAR(skill.damage(), row.damage, 1e-3f) << row.level;
        EXPECT_NEAR(skill.speed(), row.speed, 1e-2f) << row.level;
        EXPECT_NEAR(skill.Cooldown, row.cooldown, 1e-4f) << row.level;
        EXPECT_EQ(skill.projectilesCount(), row.count) << row.level;
        EXPECT_EQ(skill.penetration(), row.penetration) << row.level;
        EXPECT_NEAR(first.damage(), row.damage, 1e-3f) << row.level;
        EXPECT_NEAR(skill.right()->speed(), row.speed, 1e-2f) << row.level;
    }
    EXPECT_FLOAT_EQ(first.amount(), 5.f);  // the level handler had already stored the new penetration
    const int held = skill.axeCount();
    ASSERT_GE(UntilAxes(skill, held + 1), 0);
    for (const AxePosition& place : skill.right()->rows()[0]) {
        if (place.Axe.get() && place.Axe.get() != &first) {
            EXPECT_GE(place.Axe.get()->amount(), 5.f);
        }
    }
}

}  // namespace
}  // namespace SkillTests
