// The companions: the first in the activation, the second a cooldown later and no more, anchors
// on a circle round the world origin that follow the hero's rotation-free point, companions
// running to their anchors and stopping there, companions and anchors going with the skill;
// values per level.
#include "ActiveSkillWorld.h"
#include "Scripts/Skills/Active/FriendshipIsMagic/Friend.h"
#include "Scripts/Skills/Active/FriendshipIsMagic/FriendshipIsMagic.h"

namespace SkillTests {
namespace {

using Skills::Active::Friend;
using Skills::Active::FriendshipIsMagic;

constexpr const char* kFriends = "Skills/Active/FriendshipIsMagic";

class FriendshipIsMagicTest : public ActiveSkillWorld {
protected:
    FriendshipIsMagic& TakeWithPoint() {
        point = &RotationFreePoint();
        return Take<FriendshipIsMagic>(kFriends);
    }
    engine::Transform* point = nullptr;
};

TEST_F(FriendshipIsMagicTest, OneCompanionComesInTheActivationASecondOneCooldownLaterThenNoMore) {
    FriendshipIsMagic& skill = TakeWithPoint();
    EXPECT_EQ(skill.friends().size(), 1u);
    EXPECT_NEAR(skill.Cooldown, 5.f, 1e-4f);
    Seconds(4.9f);
    EXPECT_EQ(skill.friends().size(), 1u);
    Seconds(0.2f);
    EXPECT_EQ(skill.friends().size(), 2u);
    Seconds(20.f);
    EXPECT_EQ(All<Friend>().size(), 2u);
    // Each of its own template, in turn.
    EXPECT_EQ(skill.friends()[0]->name(), "Friend");
    EXPECT_EQ(skill.friends()[1]->name(), "FriendBig");
}

TEST_F(FriendshipIsMagicTest, TheAnchorsSitOnACircleRoundTheOriginUnderTheRotationFreePointAndFollowTheHero) {
    hero.transform().SetPosition({3, 0, 0});
    FriendshipIsMagic& skill = TakeWithPoint();
    ASSERT_EQ(skill.friendsPositions().size(), 2u);
    engine::Transform& first = *skill.friendsPositions()[0];
    engine::Transform& second = *skill.friendsPositions()[1];
    EXPECT_EQ(first.parent(), point);
    EXPECT_LT(engine::Distance(first.position(), {10, 0, 0}), 1e-4f);
    EXPECT_LT(engine::Distance(second.position(), {-10, 0, 0}), 1e-4f);
    hero.transform().SetPosition({8, 0, 5});
    EXPECT_LT(engine::Distance(first.position(), {15, 0, 5}), 1e-4f);
}

TEST_F(FriendshipIsMagicTest, ACompanionRunsToItsAnchorStopsThereAndTurnsBackAfterOvershooting) {
    FriendshipIsMagic& skill = TakeWithPoint();
    engine::SceneObject& companion = *skill.friends()[0];
    auto* body = companion.GetComponent<physics::RigidBody>();
    hero.transform().SetPosition({0, 0, 6});  // the anchor moves to (10, 0, 6)
    Seconds(0.2f);
    EXPECT_NEAR(glm::length(body->velocity()), 10.f, 0.5f);
    EXPECT_GT(body->velocity().z, 0.f);
    Seconds(2.f);
    EXPECT_LT(engine::Distance(engine::Flat(companion.transform().position()), {10, 0, 6}), 0.6f);
    EXPECT_LT(glm::length(body->velocity()), 10.f);
    // Put past its anchor, it heads back on the next step.
    body->MovePosition({13, 0, 6});
    Seconds(0.1f);
    EXPECT_LT(body->velocity().x, 0.f);
}

TEST_F(FriendshipIsMagicTest, CompanionsAndAnchorsGoWithTheSkill) {
    TakeWithPoint();
    Seconds(5.1f);
    ASSERT_EQ(All<Friend>().size(), 2u);
    holder().RemoveSkill(&Data(kFriends));
    Frame();
    EXPECT_TRUE(All<Friend>().empty());
    EXPECT_EQ(point->childCount(), 0);
}

TEST_F(FriendshipIsMagicTest, EachLevelComputesTheCompanionsDamageAndHealth) {
    struct Row {
        int level;
        float damage, health, cooldown;
    };
    // +20 % damage; +20 % health; -15 % cooldown; +20 % both.
    const Row rows[] = {{1, 10.f, 100.f, 5.f}, {2, 12.f, 100.f, 5.f}, {3, 12.f, 120.f, 5.f}, {4, 12.f, 120.f, 4.25f},
                        {5, 14.4f, 144.f, 4.25f}};
    FriendshipIsMagic& skill = TakeWithPoint();
    for (const Row& row : rows) {
        if (row.level > 1) LevelUp(kFriends);
        ASSERT_EQ(skill.Level.Value(), row.level);
        EXPECT_NEAR(skill.damage(), row.damage, 1e-3f) << row.level;
        EXPECT_NEAR(skill.health(), row.health, 1e-3f) << row.level;
        EXPECT_NEAR(skill.Cooldown, row.cooldown, 1e-4f) << row.level;
    }
}

}  // namespace
}  // namespace SkillTests
