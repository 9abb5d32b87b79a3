// Steering in the running frame and physics-step lists: relocation of enemies left behind, chase,
// stop near the hero, flyers crossing the hero, facing, spin, movement given back, and the
// physics-step mover with its speed cap and held bodies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "physics/Physics.h"

#include "Scripts/Ecs/Abilities/Stun/StunComponents.h"
#include "Scripts/Ecs/TimerBehaviour/Timer.h"
#include "Scripts/Ecs/Attack/AttackComponents.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Movement/Flags/MovementFlags.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"
#include "Scripts/Ecs/Movement/MovementThroughPlayer/MoveThroughPlayerComponent.h"
#include "Scripts/Ecs/Movement/MovementWithStopping/MoveAndStopNearPlayer.h"
#include "Scripts/Ecs/Rotation/RotationComponent.h"
#include "game/Scripts/Ecs/EcsFixture.h"

namespace EcsTests {
namespace {

using Ecs::Abilities::Stun::StunComponent;
using Ecs::Attack::InAttackState;
using Ecs::Flags::Active;
using Ecs::Flags::EnemyFlag;
using Ecs::Flags::Movable;
using Ecs::Flags::PlayerFlag;
using Ecs::Movement::MoveComponent;
using Ecs::Movement::MoveToPlayer;
using Ecs::Movement::RigidbodyComponent;
using Ecs::Movement::SpeedComponent;
using Ecs::Movement::TransformComponent;
using Ecs::Movement::Flags::RevertMovable;
using Ecs::Movement::Flags::RotateTowardPlayer;
using Ecs::Movement::Flags::RotateTowardTarget;
using Ecs::Movement::MovementThroughPlayer::MoveThroughPlayerComponent;
using Ecs::Movement::MovementWithStopping::MoveAndStopNearPlayer;
using engine::Vec3;

class Steering : public EcsFixture {
protected:
    // The hero as the combat world finds it: facing +z unless turned.
    engine::Transform& Hero(Vec3 position, bool active = true) {
        engine::SceneObject& object = engine::CreateObject("Hero");
        object.transform().SetPosition(position);
        heroEntity = world().NewEntity();
        world().Get<PlayerFlag>(heroEntity);
        // The hero can be made without Active, because facing depends on that flag and one test
        // needs a hero who is present but not active.
        if (active) world().Get<Active>(heroEntity);
        world().Get<TransformComponent>(heroEntity).Transform = engine::Handle<engine::Transform>(&object.transform());
        return object.transform();
    }

    // An active, movable enemy with a transform and nothing else.
    ecs::Entity Enemy(Vec3 position) {
        engine::SceneObject& object = engine::CreateObject("Enemy");
        object.transform().SetPosition(position);
        const ecs::Entity entity = world().NewEntity();
        world().Get<EnemyFlag>(entity);
        world().Get<Active>(entity);
        world().Get<Movable>(entity);
        world().Get<TransformComponent>(entity).Transform = engine::Handle<engine::Transform>(&object.transform());
        return entity;
    }

    // A rigid body on the enemy's object, without drag unless given.
    physics::RigidBody& Body(ecs::Entity entity, float drag = 0.f) {
        // The body goes on the object that already carries the entity's transform, so physics
        // moves the same transform that the steering systems read. The entity therefore needs its
        // TransformComponent before this call.
        auto& body = Transform(entity).object().AddComponent<physics::RigidBody>();
        body.SetDrag(drag);
        world().Get<RigidbodyComponent>(entity).Rigidbody = engine::Handle<physics::RigidBody>(&body);
        return body;
    }

    // Meant for entities whose TransformComponent is already set and whose object still exists.
    // For any other entity, Get would add an empty component and the dereference would have no
    // transform behind it.
    engine::Transform& Transform(ecs::Entity entity) { return *world().Get<TransformComponent>(entity).Transform.get(); }
    Vec3 Position(ecs::Entity entity) { return Transform(entity).position(); }

    ecs::Entity heroEntity;
};

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// An enemy is moved when it is at least 35 away and its offset has no forward part along the
// hero's facing. At (35, 0, 0) the forward part is 0, so it moves; at (35, 0, 0.01) it is 0.01, so
// it stays. Both limits are inclusive, and the cases sit on each side of them.
TEST_F(Steering, EnemiesFarAndLevelWithOrBehindTheHeroAreBroughtAhead) {
    struct Case {
        Vec3 position;
        bool moved;
    };
    // The hero faces +z.
    const Case cases[] = {
        {{35, 0, 0}, true},        // exactly 35 and exactly beside
        {{0, 0, -35}, true},       // straight behind
        {{-40, 0, -1}, true},
        {{35, 0, 0.01f}, false},   // 35 away but slightly in front
        {{34.99f, 0, 0}, false},   // beside but not far enough
        {{0, 0, -34.9f}, false},
        {{0, 0, 60}, false},       // far ahead stays
    };
    Hero({0, 0, 0});
    for (const Case& c : cases) {
        const ecs::Entity enemy = Enemy(c.position);
        Frame();
        const Vec3 now = Position(enemy);
        if (!c.moved) {
            EXPECT_EQ(now, c.position) << c.position.x << "," << c.position.z;
            continue;
        }
        // A ground point 30 out, within 45 degrees of the hero's facing (the view centre is the
        // origin here).
        EXPECT_NEAR(glm::length(now), 30.f, 1e-3f);
        // Within 45 degrees of +z at a distance of 30, z is at least 30 * cos 45 = 21.2. The exact
        // spot within that arc is left open.
        EXPECT_GE(now.z, 30.f * std::cos(glm::radians(45.f)) - 1e-3f) << c.position.x << "," << c.position.z;
    }
}

TEST_F(Steering, RelocationUsesTheHerosFacingAndOnlyActiveEnemies) {
    engine::Transform& hero = Hero({0, 0, 0});
    hero.SetRotation(engine::LookRotation({1, 0, 0}));  // facing +x
    // With the hero turned to +x, an enemy on the z axis has no forward part and counts as beside,
    // while the one at x = 36 is far but ahead. The idle one is both far and behind, so its
    // missing Active flag is what keeps it in place.
    const ecs::Entity beside = Enemy({0, 0, 35});
    const ecs::Entity ahead = Enemy({36, 0, 0});
    const ecs::Entity idle = Enemy({-50, 0, 0});
    world().Del<Active>(idle);
    Frame();
    EXPECT_NEAR(glm::length(Position(beside)), 30.f, 1e-3f);
    EXPECT_GT(Position(beside).x, 20.f);
    EXPECT_EQ(Position(ahead), Vec3(36, 0, 0));
    EXPECT_EQ(Position(idle), Vec3(-50, 0, 0));
}

TEST_F(Steering, WithoutAHeroNothingSteers) {
    const ecs::Entity far = Enemy({0, 0, -80});
    const ecs::Entity chaser = Enemy({5, 0, 0});
    world().Get<MoveToPlayer>(chaser);
    world().Get<SpeedComponent>(chaser).Speed = 3;
    const ecs::Entity stopper = Enemy({5, 0, 0});
    // A stopping distance of 100 would make a hero anywhere near end this steering. The component
    // planted below has to survive, which shows that without a hero the stopper is skipped rather
    // than told to stop.
    world().Get<MoveAndStopNearPlayer>(stopper).DistanceToStop = 100;
    world().Get<SpeedComponent>(stopper).Speed = 3;
    world().Get<MoveComponent>(stopper) = {{1, 0, 0}, 3};
    Frame();
    EXPECT_EQ(Position(far), Vec3(0, 0, -80));
    EXPECT_FALSE(world().Has<MoveComponent>(chaser));
    EXPECT_TRUE(world().Has<MoveComponent>(stopper));
}

TEST_F(Steering, AChaserSteersAlongTheUnitVectorToTheHeroAtItsSpeed) {
    struct Case {
        Vec3 position;
        Vec3 direction;
    };
    // For (3, 0, 4) the distance is 5, so the direction is (-3, 0, -4) / 5 = (-0.6, 0, -0.8). At
    // 0.00001 or closer the direction is zero, which avoids dividing by a vanishing length, but
    // the MoveComponent is still set.
    const Case cases[] = {
        {{3, 0, 4}, {-0.6f, 0, -0.8f}},
        {{0, 0, -10}, {0, 0, 1}},
        {{0, 2, 0}, {0, -1, 0}},             // in three dimensions
        {{0.000005f, 0, 0}, {0, 0, 0}},      // on top of the hero: no direction
        {{0.00001f, 0, 0}, {0, 0, 0}},       // exactly at the limit: still none
    };
    Hero({0, 0, 0});
    for (const Case& c : cases) {
        const ecs::Entity chaser = Enemy(c.position);
        world().Get<MoveToPlayer>(chaser);
        world().Get<SpeedComponent>(chaser).Speed = 3.5f;
        Frame();
        ASSERT_TRUE(world().Has<MoveComponent>(chaser));
        ExpectNear(world().Get<MoveComponent>(chaser).Direction, c.direction, 1e-6f, "direction");
        EXPECT_EQ(world().Get<MoveComponent>(chaser).Speed, 3.5f);
        // The entity is removed so that each case runs with a single chaser. Its scene object
        // stays behind without an entity to steer it.
        world().DestroyEntity(chaser);
    }
}

TEST_F(Steering, AStopperStopsSteeringAtItsDistanceAndOnlyThere) {
    struct Case {
        Vec3 position;
        bool steering;
    };
    // DistanceToStop 5; (3, 0, 4) is exactly 5 away.
    const Case cases[] = {{{3, 0, 4}, false}, {{0, 0, 5.01f}, true}, {{0, 0, 2}, false}, {{0, 0, 0}, false}};
    Hero({0, 0, 0});
    for (const Case& c : cases) {
        const ecs::Entity stopper = Enemy(c.position);
        world().Get<MoveAndStopNearPlayer>(stopper).DistanceToStop = 5;
        world().Get<SpeedComponent>(stopper).Speed = 2;
        // The planted value separates the two outcomes: beyond the distance it must be overwritten
        // with a fresh direction, and at or inside the distance the component must be gone, not
        // just zeroed.
        world().Get<MoveComponent>(stopper) = {{9, 9, 9}, 9};  // left over from earlier steering
        Frame();
        EXPECT_EQ(world().Has<MoveComponent>(stopper), c.steering) << c.position.z;
        if (c.steering) ExpectNear(world().Get<MoveComponent>(stopper).Direction, {0, 0, -1}, 1e-6f, "direction");
        world().DestroyEntity(stopper);
    }
}

TEST_F(Steering, ThePhysicsStepAddsTheDirectionPerStepUpToTheSpeed) {
    // The mover stands 100 behind the hero, so the frame list may relocate it as an enemy left
    // behind. That is why the checks read its velocity and mass and not its position.
    Hero({0, 0, 100});
    const ecs::Entity mover = Enemy({0, 0, 0});
    physics::RigidBody& body = Body(mover);
    body.SetMass(5);
    world().Get<MoveComponent>(mover) = {{1, 0, 0}, 2.5f};
    // The direction is added once per physics step as a change of velocity: 0 + 1 = 1, then 2,
    // then 3 cut to the speed of 2.5, where it stays.
    const float expected[] = {1.f, 2.f, 2.5f, 2.5f};
    for (float speed : expected) {
        Frame();  // one physics step
        ExpectNear(body.velocity(), {speed, 0, 0}, 1e-4f, "velocity");
    }
    // The mass of 5 set above is replaced by 1 while the body is being steered, so a prefab's own
    // mass does not last on a moving enemy.
    EXPECT_EQ(body.mass(), 1.f);
}

TEST_F(Steering, APushMayExceedTheSpeedUntilTheNextStepCapsIt) {
    const ecs::Entity mover = Enemy({0, 0, 0});
    physics::RigidBody& body = Body(mover);
    world().Get<MoveComponent>(mover) = {{0, 0, 1}, 2};
    // The body starts at its full speed along z, so steering has nothing left to add and any
    // excess comes from the push.
    body.SetVelocity({0, 0, 2});
    body.AddVelocityChange({6, 0, 0});
    Frame();
    // After the first frame the velocity is (6, 0, 2), about 6.3 long against a speed of 2, so a
    // push gets one step of full effect. The next step cuts the length back to 2.
    EXPECT_NEAR(body.velocity().x, 6.f, 1e-4f);
    EXPECT_NEAR(body.velocity().z, 2.f, 1e-4f);
    Frame();
    EXPECT_NEAR(glm::length(body.velocity()), 2.f, 1e-4f);
}

// Three bodies show three rules. Without Movable the velocity is set to zero on every step, even
// though a MoveComponent is present. Without a MoveComponent the body keeps its velocity and mass.
// Without Active the step passes it over, whatever steering it carries.
TEST_F(Steering, HeldBodiesStandStillAndBodiesWithoutSteeringAreLeftAlone) {
    const ecs::Entity held = Enemy({0, 0, 0});
    physics::RigidBody& heldBody = Body(held);
    world().Del<Movable>(held);
    world().Get<MoveComponent>(held) = {{1, 0, 0}, 3};
    heldBody.SetVelocity({3, 0, 0});

    const ecs::Entity coasting = Enemy({10, 0, 0});
    physics::RigidBody& coastingBody = Body(coasting);
    coastingBody.SetMass(0.7f);
    coastingBody.SetVelocity({0, 0, 1.5f});

    const ecs::Entity inactive = Enemy({20, 0, 0});
    physics::RigidBody& inactiveBody = Body(inactive);
    world().Del<Active>(inactive);
    world().Get<MoveComponent>(inactive) = {{1, 0, 0}, 3};
    inactiveBody.SetVelocity({0, 0, 1});

    for (int step = 0; step < 3; ++step) {
        Frame();
        EXPECT_EQ(heldBody.velocity(), Vec3(0));
    }
    // A held body gets mass 2, against the 1 of a steered one. Both are written by the
    // physics-step mover, while the coasting body keeps its own 0.7.
    EXPECT_EQ(heldBody.mass(), 2.f);
    ExpectNear(coastingBody.velocity(), {0, 0, 1.5f}, 1e-4f, "coasting");
    EXPECT_EQ(coastingBody.mass(), 0.7f);
    ExpectNear(inactiveBody.velocity(), {0, 0, 1}, 1e-4f, "inactive");
}

TEST_F(Steering, MovementComesBackOnlyWhenNeitherStunNorAttackHoldsTheBody) {
    struct Case {
        bool stunned;
        bool attacking;
        bool movable;
    };
    for (const Case& c : {Case{true, false, false}, Case{false, true, false}, Case{true, true, false},
                          Case{false, false, true}}) {
        const ecs::Entity entity = Enemy({0, 0, 0});
        world().Del<Movable>(entity);
        // RevertMovable is a request that waits: it stays on the entity while a stun or an attack
        // holds it, and it is used up in the run that gives Movable back. The two checks below are
        // therefore exact opposites.
        world().Get<RevertMovable>(entity);
        if (c.stunned) world().Get<StunComponent>(entity);
        if (c.attacking) world().Get<InAttackState>(entity);
        Frame();
        EXPECT_EQ(world().Has<Movable>(entity), c.movable) << c.stunned << c.attacking;
        EXPECT_EQ(world().Has<RevertMovable>(entity), !c.movable) << c.stunned << c.attacking;
        world().DestroyEntity(entity);
    }
}

TEST_F(Steering, AStunnedChaserIsHeldEveryStepAndChasesAgainTheRunAfterTheStunEnds) {
    Hero({0, 0, 20});
    const ecs::Entity chaser = Enemy({0, 0, 0});
    physics::RigidBody& body = Body(chaser);
    world().Get<MoveToPlayer>(chaser);
    world().Get<SpeedComponent>(chaser).Speed = 3;
    for (int i = 0; i < 10; ++i) Frame();
    ASSERT_GT(body.velocity().z, 1.f);

    // What a stun does: movement taken, given back through a request once it ends.
    world().Del<Movable>(chaser);
    const ecs::Entity stunTimer = world().NewEntity();
    // The stun refers to a timer entity, and 100 s is far beyond the 20 frames tested. The stun
    // thus ends when the test removes it and not because time ran out.
    world().Get<Ecs::TimerBehaviour::Timer>(stunTimer).EstimateTime = 100;
    world().Get<StunComponent>(chaser).TimerEntity = stunTimer;
    // The request is placed at the start of the stun to show that it does nothing until the
    // StunComponent is gone, however many runs pass.
    world().Get<RevertMovable>(chaser);
    const float z = Position(chaser).z;
    for (int i = 0; i < 20; ++i) {
        Frame();
        EXPECT_EQ(body.velocity(), Vec3(0)) << "step " << i;
    }
    EXPECT_NEAR(Position(chaser).z, z, 1e-3f);

    world().Del<StunComponent>(chaser);
    Frame();
    EXPECT_TRUE(world().Has<Movable>(chaser));
    EXPECT_EQ(body.velocity(), Vec3(0));  // the step of this frame ran before the run
    Frame();
    // The run of the previous frame restored Movable, so this is the first step that steers again.
    // It adds one unit of direction to a standing body, giving 1 and not the full speed of 3.
    EXPECT_NEAR(body.velocity().z, 1.f, 1e-3f);
}

TEST_F(Steering, AChaserAndAStopperReachTheHeroThroughThePhysicsStep) {
    Hero({0, 0, 12});
    const ecs::Entity chaser = Enemy({-1, 0, 0});
    Body(chaser, 2);
    world().Get<MoveToPlayer>(chaser);
    world().Get<SpeedComponent>(chaser).Speed = 4;
    const ecs::Entity stopper = Enemy({1, 0, 0});
    physics::RigidBody& stopperBody = Body(stopper, 2);
    world().Get<MoveAndStopNearPlayer>(stopper).DistanceToStop = 6;
    world().Get<SpeedComponent>(stopper).Speed = 4;
    // Five seconds at up to 4 units per second cover the 12 or so units to the hero with time to
    // spare, even with drag slowing the bodies.
    for (int i = 0; i < 250; ++i) Frame();  // 5 s
    const Vec3 hero{0, 0, 12};
    EXPECT_LT(glm::distance(Position(chaser), hero), 1.5f);
    // Inside its distance it lets go and coasts to rest under its drag.
    const float stopped = glm::distance(Position(stopper), hero);
    EXPECT_LE(stopped, 6.f);
    // Once the stopper lets go at 6, nothing brakes it but drag. If drag slows in proportion to
    // speed, a speed of 4 under a drag of 2 coasts about 4 / 2 = 2 units, ending near 4 from the
    // hero, so 3 is a loose lower bound.
    EXPECT_GT(stopped, 3.f);
    EXPECT_FALSE(world().Has<MoveComponent>(stopper));
    EXPECT_LT(glm::length(stopperBody.velocity()), 0.05f);
}

class Flyers : public Steering {
protected:
    // A flyer at its height with no speed unless given, so only the retargeting moves its point.
    ecs::Entity Flyer(Vec3 position, Vec3 target, float speed = -1) {
        const ecs::Entity flyer = Enemy(position);
        // The values are the flying height of 1.5, the first point to fly to, and the distance of
        // 8 that sets how far beyond the hero the next point lies and how far from him the flyer
        // may stray. Without a SpeedComponent the flyer stays where it was put.
        world().Get<MoveThroughPlayerComponent>(flyer) = {1.5f, target, 8.f};
        if (speed >= 0) world().Get<SpeedComponent>(flyer).Speed = speed;
        return flyer;
    }
    Vec3 Target(ecs::Entity flyer) { return world().Get<MoveThroughPlayerComponent>(flyer).TargetPosition; }
};

TEST_F(Flyers, ANewPointLiesBeyondTheHeroWhenTheOldIsReachedOrTheHeroIsTooFar) {
    struct Case {
        Vec3 position;
        Vec3 target;
        bool retargets;
    };
    // The hero at the origin; L = 8, height 1.5.
    const Case cases[] = {
        {{0, 1.5f, -3}, {0, 1.5f, 8}, false},      // on its way
        {{0, 1.5f, 7.75f}, {0, 1.5f, 8}, false},   // 0.25 short of its point
        {{0, 1.5f, 7.85f}, {0, 1.5f, 8}, true},    // within 0.2: turns
        {{10, 1.5f, 0}, {12, 1.5f, 0}, true},      // knocked beyond L from the hero
        {{7.9f, 0, 0}, {-8, 1.5f, 0}, false},      // within L
    };
    Hero({0, 0, 0});
    for (const Case& c : cases) {
        const ecs::Entity flyer = Flyer(c.position, c.target);
        Frame();
        if (!c.retargets) {
            EXPECT_EQ(Target(flyer), c.target) << c.position.x << "," << c.position.z;
        } else {
            // L along the three-dimensional unit vector to the hero, of which x and z count.
            const Vec3 d = glm::normalize(-c.position);
            // For the flyer at (10, 1.5, 0) the unit vector is about (-0.989, -0.148, 0), so the
            // new x is -7.91 and not -8: the height takes a share of the length. The y of the
            // point is the flying height, whatever the vector says.
            ExpectNear(Target(flyer), {d.x * 8.f, 1.5f, d.z * 8.f}, 1e-4f, "target");
        }
        world().DestroyEntity(flyer);
    }
}

TEST_F(Flyers, AFlyerCrossesTheHeroBackAndForthAtItsHeightFacingItsPoint) {
    Hero({0, 0, 0});
    const ecs::Entity flyer = Flyer({-8, 1.5f, 0}, {8, 1.5f, 0}, 10);
    world().Get<RotateTowardTarget>(flyer);
    float maxX = -100, minXAfterTurn = 100;
    bool turned = false;
    for (int i = 0; i < 200; ++i) {  // 4 s at 10 units per second: two crossings and more
        // It faces the point it flew to this frame; a new point is picked after that.
        const Vec3 flownTo = Target(flyer);
        Frame();
        const Vec3 p = Position(flyer);
        EXPECT_NEAR(p.y, 1.5f, 1e-4f);
        maxX = std::max(maxX, p.x);
        if (Target(flyer).x < 0) turned = true;
        if (turned) minXAfterTurn = std::min(minXAfterTurn, p.x);
        const Vec3 toTarget = flownTo - p;
        // Close to the point the direction to it is poorly defined and flips on arrival, so facing
        // is checked only from farther than 0.5.
        if (glm::length(toTarget) > 0.5f)
            ExpectNear(Transform(flyer).forward(), glm::normalize(toTarget), 1e-3f, "facing");
    }
    // One frame covers 10 * 0.02 = 0.2 units, and the point counts as reached within 0.2, so the
    // turn comes between 7.8 and 8.
    EXPECT_GE(maxX, 7.8f);
    EXPECT_LE(maxX, 8.01f);
    EXPECT_TRUE(turned);
    // The point on the far side lies near -7.86, as the height shortens the horizontal part, and
    // the flyer may turn 0.2 before it, near -7.66. The bound of -7.5 leaves room for both.
    EXPECT_LT(minXAfterTurn, -7.5f);
}

TEST_F(Flyers, AFlyerMovesByItsSpeedOnGameTimeOnlyWhileMovable) {
    Hero({0, 0, 0});
    const ecs::Entity flyer = Flyer({0, 1.5f, -6}, {0, 1.5f, 8}, 5);
    for (int i = 0; i < 10; ++i) Frame();  // 0.2 s
    // Ten frames of 0.02 s at speed 5 cover 1 unit, from -6 to -5. The flyer is then still within
    // 8 of the hero and far from its point, so no new target disturbs the count.
    EXPECT_NEAR(Position(flyer).z, -5.f, 1e-4f);
    world().Del<Movable>(flyer);
    Frame();
    EXPECT_NEAR(Position(flyer).z, -5.f, 1e-4f);
    world().Get<Movable>(flyer);
    engine::Time::SetScale(0);
    Frame();
    EXPECT_NEAR(Position(flyer).z, -5.f, 1e-4f);
    // The scale is set through a static call and not on an object of this test, so it is put back
    // to 1 before the test ends.
    engine::Time::SetScale(1);
}

TEST_F(Steering, EnemiesFaceTheHeroInThreeDimensionsUnlessStunned) {
    Hero({0, 0, 0});
    const ecs::Entity raised = Enemy({0, 2, -5});
    world().Get<RotateTowardPlayer>(raised);
    const ecs::Entity stunned = Enemy({5, 0, 0});
    world().Get<RotateTowardPlayer>(stunned);
    world().Get<StunComponent>(stunned);
    const ecs::Entity notFacing = Enemy({-5, 0, 0});
    Frame();
    // The direction keeps its vertical part: from (0, 2, -5) the enemy looks down along (0, -2,
    // 5), not level across the ground.
    ExpectNear(Transform(raised).forward(), glm::normalize(Vec3(0, -2, 5)), 1e-5f, "raised");
    ExpectNear(Transform(stunned).forward(), {0, 0, 1}, 1e-6f, "stunned");
    ExpectNear(Transform(notFacing).forward(), {0, 0, 1}, 1e-6f, "no facing flag");
}

TEST_F(Steering, EnemiesDoNotTurnToAHeroThatIsNotActive) {
    Hero({0, 0, 0}, false);
    const ecs::Entity enemy = Enemy({5, 0, 0});
    world().Get<RotateTowardPlayer>(enemy);
    Frame();
    // An untouched transform faces +z, so that value means no turn was made; a turn to the hero
    // would have given -x.
    ExpectNear(Transform(enemy).forward(), {0, 0, 1}, 1e-6f, "forward");
}

// The spin is drawn: the renderers of every pick-up of one speed share one turn, and the
// transform, which the collider follows, stays put until the spin stops.
TEST_F(Steering, PickUpsSpinByTheirSpeedOnGameTimeWithoutMovingTheirTransform) {
    auto spinning = [&](const char* name, Vec3 speed) {
        engine::SceneObject& object = engine::CreateObject(name);
        // The spin is written to the renderer's draw rotation, so the object needs a Renderer for
        // it to be visible. The entity carries no EnemyFlag: spinning asks for Active, a transform
        // and a RotationComponent.
        auto& renderer = object.AddComponent<engine::Renderer>();
        const ecs::Entity entity = world().NewEntity();
        world().Get<Active>(entity);
        world().Get<TransformComponent>(entity).Transform = engine::Handle<engine::Transform>(&object.transform());
        world().Get<Ecs::Rotation::RotationComponent>(entity).RotationSpeed = speed;
        return std::pair{entity, &renderer};
    };
    const auto [crystal, drawn] = spinning("Crystal", {0, 90, 0});
    const auto [other, otherDrawn] = spinning("Other crystal", {0, 90, 0});
    const auto [slow, slowDrawn] = spinning("Slow", {0, 45, 0});
    const engine::Transform& transform = drawn->transform();
    for (int i = 0; i < 50; ++i) Frame();  // 1 s
    // 90 degrees per second for 50 frames of 0.02 s is a quarter turn about y, which takes +z to
    // +x. The slow one has made half of that and points midway between the two.
    ExpectNear(drawn->drawRotation() * engine::kForward, {1, 0, 0}, 1e-4f, "after a second");
    ExpectNear(slowDrawn->drawRotation() * engine::kForward,
               {std::sin(glm::radians(45.f)), 0, std::cos(glm::radians(45.f))}, 1e-4f, "its own speed");
    // Exact equality is right here because both renderers read one shared turn. Two rotations
    // accumulated separately could drift apart by rounding.
    EXPECT_EQ(drawn->drawRotation(), otherDrawn->drawRotation()) << "one turn for the same speed";
    ExpectNear(transform.forward(), {0, 0, 1}, 1e-6f, "the transform stays");
    engine::Time::SetScale(0);
    for (int i = 0; i < 10; ++i) Frame();
    ExpectNear(drawn->drawRotation() * engine::kForward, {1, 0, 0}, 1e-4f, "paused");
    engine::Time::SetScale(1);
    // Losing Active ends the shared turn for this object. Its transform takes over the angle last
    // drawn, so the picture does not jump back to +z, and from then on the transform really faces
    // +x.
    world().Del<Active>(crystal);
    for (int i = 0; i < 50; ++i) Frame();
    ExpectNear(drawn->drawRotation() * engine::kForward, {1, 0, 0}, 1e-4f, "not active");
    ExpectNear(transform.forward(), {1, 0, 0}, 1e-4f, "stopped where it was drawn");
    EXPECT_FALSE(drawn->hasSharedTurn());
    // The second object of the same speed has turned for another second, 180 degrees in total, so
    // it faces -z. One pick-up leaving the group must not stop or reset the turn of the others.
    ExpectNear(otherDrawn->drawRotation() * engine::kForward, {0, 0, -1}, 1e-4f, "the other spins on");
    world().Get<Active>(crystal);
    Frame();
    EXPECT_TRUE(drawn->hasSharedTurn()) << "spins again when active again";
}

}  // namespace
}  // namespace EcsTests
