// Stuns: a body is held from the run that sees the request until its timer is up, a second stun
// only lengthens a running one, the animator stops and resumes, and no timer outlives its body.
#include "EcsFixture.h"
#include "Scripts/Ecs/Abilities/Stun/StunComponents.h"
#include "Scripts/Ecs/Animator/AnimatorComponents.h"
#include "Scripts/Ecs/Destroy/DestroyComponents.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Helper/Extension.h"
#include "Scripts/Ecs/TimerBehaviour/Timer.h"
#include "engine/Animator.h"

namespace EcsTests {
namespace {

using Ecs::Abilities::Stun::StunComponent;
using Ecs::Flags::Movable;
using Ecs::Helper::Extension;

class Stuns : public EcsFixture {
protected:
    // An enemy with an animator, free to move.
    ecs::Entity Enemy() {
        const ecs::Entity e = world().NewEntity();
        world().Get<Ecs::Flags::EnemyFlag>(e);
        world().Get<Ecs::Flags::Active>(e);
        world().Get<Movable>(e);
        world().Get<Ecs::Animator::AnimatorContainer>(e).Animator = engine::Handle<engine::Animator>(animator);
        return e;
    }
    // Frames of 0.02 s until the entity is free to move again; the game time it took.
    float SecondsHeld(ecs::Entity e, float limit = 20.f) {
        const double start = engine::Time::Now();
        while (!world().Has<Movable>(e) && engine::Time::Now() - start < limit) Frame();
        return static_cast<float>(engine::Time::Now() - start);
    }

    engine::Animator* animator = &engine::CreateObject("Body").AddComponent<engine::Animator>();
};

TEST_F(Stuns, AStunHoldsTheBodyAndStopsItsAnimatorUntilItsTimeIsUp) {
    const ecs::Entity enemy = Enemy();
    Extension::AddStun(enemy, 1.f);
    Frame();
    EXPECT_TRUE(world().Has<StunComponent>(enemy));
    EXPECT_FALSE(world().Has<Movable>(enemy));
    EXPECT_EQ(animator->speed(), 0.f);

    // The timer is first lowered in the run after it was made, and movement returns one run
    // after the stun ends.
    EXPECT_NEAR(SecondsHeld(enemy), 1.f + 0.04f, 0.021f);
    EXPECT_FALSE(world().Has<StunComponent>(enemy));
    EXPECT_EQ(animator->speed(), 1.f);
}

struct Prolonging {
    float second;
    float heldAfterFirst;  // seconds from the first stun to the end
};

class StunsProlonged : public Stuns, public ::testing::WithParamInterface<Prolonging> {};

TEST_P(StunsProlonged, ASecondStunTakesTheLongerOfWhatIsLeftAndWhatItAsks) {
    const ecs::Entity enemy = Enemy();
    Extension::AddStun(enemy, 3.f);
    Frame();
    for (int i = 0; i < 50; ++i) Frame();  // one second later
    Extension::AddStun(enemy, GetParam().second);
    EXPECT_NEAR(1.02f + SecondsHeld(enemy), GetParam().heldAfterFirst + 0.04f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Durations, StunsProlonged, ::testing::Values(Prolonging{1.f, 3.f}, Prolonging{5.f, 6.f}));

TEST_F(Stuns, TwoRequestsInOneFrameTheLaterCounts) {
    const ecs::Entity enemy = Enemy();
    Extension::AddStun(enemy, 3.f);
    Extension::AddStun(enemy, 0.5f);
    Frame();
    EXPECT_NEAR(SecondsHeld(enemy), 0.5f + 0.04f, 0.021f);
}

TEST_F(Stuns, ABodyWithoutAnAnimatorIsHeldAllTheSame) {
    const ecs::Entity enemy = Enemy();
    world().Del<Ecs::Animator::AnimatorContainer>(enemy);
    Extension::AddStun(enemy, 0.5f);
    Frame();
    EXPECT_FALSE(world().Has<Movable>(enemy));
    EXPECT_NEAR(SecondsHeld(enemy), 0.54f, 0.021f);
}

TEST_F(Stuns, NoStunTimerOutlivesItsEnemy) {
    const ecs::Entity enemy = Enemy();
    Extension::AddStun(enemy, 6.f);
    Frame();
    const ecs::Entity timer = world().Get<StunComponent>(enemy).TimerEntity;
    ASSERT_TRUE(world().Has<Ecs::TimerBehaviour::Timer>(timer));

    // The body goes back to its pool mid-stun: its entity is flagged and torn down.
    world().Get<Ecs::Destroy::PreDestroyFlag>(enemy);
    const std::size_t before = world().EntityCount();
    Frame();

    EXPECT_FALSE(world().IsAlive(enemy));
    EXPECT_FALSE(world().IsAlive(timer));
    EXPECT_EQ(world().EntityCount(), before - 2);
}

TEST_F(Stuns, AnEndedStunLeavesNothingBehindOnItsEnemy) {
    const ecs::Entity enemy = Enemy();
    const std::size_t before = world().EntityCount();
    for (int i = 0; i < 3; ++i) {
        Extension::AddStun(enemy, 0.1f);
        Frame();
        SecondsHeld(enemy);
    }
    EXPECT_EQ(world().EntityCount(), before);
    EXPECT_TRUE(world().Get<Ecs::Destroy::DestroyableHolder>(enemy).Entities.empty());
}

}  // namespace
}  // namespace EcsTests
