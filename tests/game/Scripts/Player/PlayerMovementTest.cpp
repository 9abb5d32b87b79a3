// Joystick to motion: each stick axis shaped with a dead zone and a half-speed floor, the top
// speed from the Speed statistic, facing the way the hero moves, nothing while the stick is off.
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "physics/CharacterController.h"

#include "HeroWorld.h"
#include "Scripts/Player/PlayerMovement.h"

namespace HeroTests {
namespace {

using Infrastructure::StaticData::UpgradeType;
using Player::PlayerMovement;

TEST(PlayerMovementShape, DeadZoneThenHalfToFullSpeedPerAxis) {
    struct Case {
        float in, out;
    };
    // Above the dead zone the result is 0.5 + 0.5 * |in| with the sign of the input: 0.1 gives
    // 0.55 and 0.5 gives 0.75. The edge 0.1 itself already moves, and input past 1 is held at 1,
    // so 1.4 gives 1.
    const Case cases[] = {{0.f, 0.f},    {0.09f, 0.f},   {-0.09f, 0.f}, {0.1f, 0.55f}, {-0.1f, -0.55f},
                          {0.5f, 0.75f}, {1.f, 1.f},     {-1.f, -1.f},  {1.4f, 1.f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(PlayerMovement::ProcessDirectionSpeed(c.in), c.out) << c.in;
}

class PlayerMovementRun : public HeroWorld {
protected:
    // Looks the controller up on each call and dereferences it unchecked, so StartRun() must have
    // made the player first.
    physics::CharacterController& Motor() { return *Factory().Player->GetComponent<physics::CharacterController>(); }
    // Velocity reached with the stick held for a few frames.
    engine::Vec3 VelocityWith(engine::Vec2 stick) {
        rt.input().SetJoystick(stick);
        Frames(3);
        return Motor().velocity();
    }
};

TEST_F(PlayerMovementRun, TheStickMovesTheHeroAtTheShapedShareOfItsTopSpeed) {
    StartRun();
    const float top = Stat(UpgradeType::Speed).Value();
    ASSERT_FLOAT_EQ(top, 5.f);
    struct Case {
        engine::Vec2 stick;
        engine::Vec3 velocity;
    };
    // Stick y drives world z. With a top speed of 5, a stick of 0.1 gives 0.55 * 5 = 2.75. The
    // cases share one run, so the closing zero row also proves that a moving hero stops.
    const Case cases[] = {
        {{0.09f, 0.09f}, {0, 0, 0}},
        {{0.1f, 0.f}, {0.55f * top, 0, 0}},
        {{0.f, -0.1f}, {0, 0, -0.55f * top}},
        {{0.f, 1.f}, {0, 0, top}},
        {{0.f, 0.f}, {0, 0, 0}},
    };
    auto* animator = Factory().Player->GetComponent<engine::Animator>();
    for (const Case& c : cases) {
        const engine::Vec3 v = VelocityWith(c.stick);
        EXPECT_NEAR(v.x, c.velocity.x, 1e-3f) << c.stick.x << "," << c.stick.y;
        EXPECT_NEAR(v.z, c.velocity.z, 1e-3f) << c.stick.x << "," << c.stick.y;
        EXPECT_NEAR(animator->GetFloat("Speed"), glm::length(c.velocity), 1e-3f) << "the animator runs at the speed";
    }
}

TEST_F(PlayerMovementRun, TopSpeedFollowsTheStatisticAndTheHeroFacesItsMotion) {
    StartRun();
    Stat(UpgradeType::Speed) = 8.f;
    // No frame passes between the write and this check: the statistic must reach the controller at
    // once.
    EXPECT_FLOAT_EQ(Motor().maxSpeed(), 8.f);
    EXPECT_NEAR(VelocityWith({-1.f, 0.f}).x, -8.f, 1e-3f);
    // The stick is still held to the left here, which gives the hero time to finish turning.
    Frames(30);
    const engine::Vec3 forward = Factory().PlayerTransform->forward();
    EXPECT_NEAR(forward.x, -1.f, 1e-2f) << "skills aim along the hero's forward";
}

TEST_F(PlayerMovementRun, NothingMovesTheHeroWhileTheStickOrTheHeroIsOff) {
    engine::SceneObject& hero = StartRun();
    inputService->Disable();
    EXPECT_EQ(VelocityWith({0.f, 1.f}), engine::Vec3(0));

    // The stick still points up from the step before, so with input back on, the disabled hero is
    // what keeps the position unchanged.
    inputService->Enable();
    Factory().Disable();
    const engine::Vec3 at = hero.transform().position();
    Frames(10);
    EXPECT_EQ(hero.transform().position(), at) << "a switched-off hero stands still";
}

}  // namespace
}  // namespace HeroTests
