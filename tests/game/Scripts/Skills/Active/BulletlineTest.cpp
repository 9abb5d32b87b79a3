// The bullet line: the activation's empty line, lines of bullets a delay apart with the cooldown
// after the last, the nearest enemy within the radius aimed at anew for every bullet and one just
// outside ignored, a count raised during a line, bullets that pierce one body, an aim straight
// above; values per level.
#include <set>
#include <utility>

#include "ActiveSkillWorld.h"
#include "Scripts/Skills/Active/Bulletline/Bulletline.h"
#include "Scripts/Skills/Weapons/Bullet.h"

namespace SkillTests {
namespace {

using Skills::Bullet;
using Skills::Active::Bulletline;

constexpr const char* kLine = "Skills/Active/Bulletline";

class BulletlineTest : public ActiveSkillWorld {
protected:
    // Gives the frames run until the skill's latest bullet is a new one, so dividing by 60 gives
    // seconds. A negative result means none came within the limit.
    int NextBullet(Bulletline& skill, int limit = 300) { return UntilNew([&skill] { return skill.bullet(); }, limit); }
    // The horizontal heading of the latest bullet.
    static engine::Vec3 Heading(const Bulletline& skill) {
        // Call this right after a successful NextBullet: the pointer is not checked, and a bullet
        // already at its point would leave a zero vector to normalize.
        const Bullet* bullet = skill.bullet();
        return glm::normalize(engine::Flat(bullet->point() - bullet->transform().position()));
    }
};

TEST_F(BulletlineTest, TheActivationsLineIsEmptyThenFourBulletsComeAtAFifteenthOfASecondAndTheCooldownAfterTheLast) {
    Target({0, 0, 5});
    Bulletline& skill = Take<Bulletline>(kLine);
    EXPECT_EQ(skill.bullet(), nullptr);
    EXPECT_NEAR(NextBullet(skill) / 60.f, 1.8f, 0.05f);
    // 0.15 s is 9 frames at 60 a second, and the tolerance allows one frame either way.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(NextBullet(skill) / 60.f, 0.15f, 0.02f) << i;
    EXPECT_FALSE(skill.bursting());
    EXPECT_NEAR(NextBullet(skill) / 60.f, 1.8f, 0.05f);  // counted from the fourth
}

TEST_F(BulletlineTest, EveryBulletFliesTheRadiusTowardTheNearestEnemyWithinItAndFollowsItWhenItMoves) {
    // Both enemies stand inside the radius of 8 and differ by only 0.05, so the aim has to come
    // from comparing distances.
    Body enemy = Target({0, 0, 7.9f});
    Target({0, 0, -7.95f});
    Bulletline& skill = Take<Bulletline>(kLine);
    ASSERT_GE(NextBullet(skill), 0);
    const Bullet* bullet = skill.bullet();
    // The end point lies at the full radius of 8, past the enemy at 7.9: the enemy sets the
    // direction, not the length of the flight.
    EXPECT_LT(engine::Distance(bullet->point(), {0, Bulletline::BulletHeight, 8.f}), 1e-3f);
    enemy.object->transform().SetPosition({-5, 0, 0});
    ASSERT_GE(NextBullet(skill), 0);
    EXPECT_LT(engine::Distance(Heading(skill), {-1, 0, 0}), 1e-3f);
    EXPECT_FLOAT_EQ(skill.bullet()->damage(), 8.f);
}

TEST_F(BulletlineTest, AnEnemyJustOutsideTheRadiusIsIgnoredForRandomHeadings) {
    Target({0, 0, 8.05f});
    Bulletline& skill = Take<Bulletline>(kLine);
    std::set<std::pair<int, int>> headings;
    for (int i = 0; i < 4; ++i) {
        ASSERT_GE(NextBullet(skill), 0);
        const engine::Vec3 heading = Heading(skill);
        // Cut to hundredths so that rounding noise cannot pass for a different heading; one fixed
        // fallback direction would leave a single entry in the set.
        headings.insert({static_cast<int>(heading.x * 100.f), static_cast<int>(heading.z * 100.f)});
        EXPECT_NEAR(engine::Distance(engine::Flat(skill.bullet()->point()), engine::Vec3(0.f)), 8.f, 1e-3f);
    }
    EXPECT_GT(headings.size(), 1u);
}

TEST_F(BulletlineTest, ALevelGainedDuringALineAddsABulletToThatLine) {
    Bulletline& skill = Take<Bulletline>(kLine);
    ASSERT_GE(NextBullet(skill), 0);
    LevelUp(kLine);  // +1 bullet
    // Starts at 1 for the bullet already out. The limit of 20 frames is longer than the 9 between
    // bullets but far shorter than the 108 of the cooldown, so the loop stops at the end of this
    // line: 4 + 1 = 5.
    int count = 1;
    while (NextBullet(skill, 20) >= 0) ++count;
    EXPECT_EQ(count, 5);
}

TEST_F(BulletlineTest, EachBulletPassesThroughOneBodyAndEndsInTheNext) {
    Body first = Target({0, 0, 3});
    Body second = Target({0, 0, 4.5f});
    Body third = Target({0, 0, 6});
    Bulletline& skill = Take<Bulletline>(kLine);
    ASSERT_GE(NextBullet(skill), 0);
    // The last bullet leaves 0.45 s after the first, and the next line is a further 1.8 s away, so
    // no bullet of it can add to the damage.
    Seconds(1.5f);  // the whole line and its flights
    EXPECT_FLOAT_EQ(first.lost(), 4 * 8.f);
    EXPECT_FLOAT_EQ(second.lost(), 4 * 8.f);
    EXPECT_FLOAT_EQ(third.lost(), 0.f);
    EXPECT_TRUE(All<Bullet>().empty());
}

TEST_F(BulletlineTest, AnEnemyStraightAboveGivesNoHeadingAndTheBulletFliesAlongPlusX) {
    // Within the radius, but its offset along the ground is zero, so there is nothing to normalize
    // into a direction.
    Target({0, 5, 0});
    Bulletline& skill = Take<Bulletline>(kLine);
    ASSERT_GE(NextBullet(skill), 0);
    EXPECT_LT(engine::Distance(Heading(skill), engine::kRight), 1e-4f);
}

TEST_F(BulletlineTest, EachLevelTakesItsValuesFromTheSkillData) {
    struct Row {
        int level;
        float damage, radius, delay;
        int count;
    };
    // +1 bullet; +20 % damage; +10 % radius and -10 % delay; +2 bullets.
    const Row rows[] = {{1, 8.f, 8.f, 0.15f, 4},
                        {2, 8.f, 8.f, 0.15f, 5},
                        {3, 9.6f, 8.f, 0.15f, 5},
                        {4, 9.6f, 8.8f, 0.135f, 5},
                        {5, 9.6f, 8.8f, 0.135f, 7}};
    Bulletline& skill = Take<Bulletline>(kLine);
    for (const Row& row : rows) {
        // Taking the skill already gives level 1. The rows build on each other and must stay in
        // order: 8 * 1.2 = 9.6 damage, 0.15 * 0.9 = 0.135 s delay.
        if (row.level > 1) LevelUp(kLine);
        ASSERT_EQ(skill.Level.Value(), row.level);
        EXPECT_NEAR(skill.damage(), row.damage, 1e-3f) << row.level;
        EXPECT_NEAR(skill.radius(), row.radius, 1e-4f) << row.level;
        EXPECT_NEAR(skill.shootDelay(), row.delay, 1e-4f) << row.level;
        EXPECT_EQ(skill.countOfBullets(), row.count) << row.level;
        EXPECT_NEAR(skill.Cooldown, 1.8f, 1e-4f) << row.level;
    }
    EXPECT_FLOAT_EQ(skill.CurrentColdown(), 1.f);
}

}  // namespace
}  // namespace SkillTests
