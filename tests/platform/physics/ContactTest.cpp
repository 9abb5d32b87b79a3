/*
 * Drives a small physics scene step by step and checks which contact messages come out and which
 * stay silent. Each test builds its own runtime, places bodies and triggers with the Support.h
 * helpers, and points ContactLog components at a local vector of strings. A call to Step runs the
 * simulation and lets the callbacks append lines such as "grenade trigger-enter enemy", which the
 * test then compares or counts. The vector is usually cleared between phases, so a later check
 * sees only what the latest steps reported. Moves, switches and reparenting made between steps
 * show up as messages at the next step.
 */
#include <gtest/gtest.h>

#include "Support.h"

namespace {

using namespace physics_test;
using engine::Vec3;

TEST(Contacts, DescendingTriggerEntersOnlyWhenItReachesTheStandingBodyAndExitsBelowIt) {
    engine::Runtime rt;
    std::vector<std::string> log;
    Enemy("enemy", {0, 0, 0}).object().AddComponent<ContactLog>().log = &log;
    auto& grenade = TriggerSphere("grenade", {0, 6, 0}, 0.5f);
    grenade.object().AddComponent<ContactLog>().log = &log;

    // The capsule spans heights 0..2, so the sphere touches it once its centre is below 2.5.
    float enteredAt = -100, exitedAt = -100;
    // A step of 0.25 is exact in binary, so y lands precisely on 2.5 and -0.75 and the checks
    // below can name those heights.
    for (float y = 6; y > -3; y -= 0.25f) {
        grenade.transform().SetPosition({0, y, 0});
        // Cleared before each step, so a match below belongs to the current height. A second enter
        // further down would overwrite enteredAt and fail the test.
        log.clear();
        Step(rt);
        if (Count(log, "grenade trigger-enter enemy")) enteredAt = y;
        if (Count(log, "grenade trigger-exit enemy")) exitedAt = y;
    }
    // At 2.5 the sphere's lowest point is 2.5 - 0.5 = 2, exactly the capsule's top, so shapes that
    // just meet already count as touching.
    EXPECT_FLOAT_EQ(enteredAt, 2.5f);
    EXPECT_FLOAT_EQ(exitedAt, -0.75f);  // last touch with the centre at -0.5
}

TEST(Contacts, BothObjectsHearEveryContactOnAllTheirLiveComponents) {
    engine::Runtime rt;
    std::vector<std::string> log;
    auto& enemy = Enemy("enemy", {0, 0, 0}).object();
    enemy.AddComponent<ContactLog>().log = &log;
    enemy.AddComponent<ContactLog>().log = &log;
    auto& off = enemy.AddComponent<ContactLog>();
    off.log = &log;
    // A disabled component stays on the object but must get no callbacks. The enemy therefore logs
    // two lines, not three, and the zone adds one, which makes the total of 3 checked at the end.
    off.SetEnabled(false);
    auto& zone = TriggerSphere("zone", {0, 1, 0}, 1);
    zone.object().AddComponent<ContactLog>().log = &log;
    Step(rt);
    EXPECT_EQ(Count(log, "enemy trigger-enter zone"), 2);
    EXPECT_EQ(Count(log, "zone trigger-enter enemy"), 1);
    Step(rt, 3);  // staying inside says nothing more
    EXPECT_EQ(log.size(), 3u);
}

// The sphere's centre never moves here; only its size changes, by three different routes. Each
// route has to make the next step look at the pair again, or a trigger that grows over a resting
// body would stay silent.
TEST(Contacts, AGrowingTriggerReportsEnterForABodyAlreadyInside) {
    struct Case {
        const char* how;
        void (*grow)(physics::SphereCollider&);
    };
    const Case cases[] = {
        {"radius", [](physics::SphereCollider& s) { s.SetRadius(3); }},
        {"scale", [](physics::SphereCollider& s) { s.transform().SetLocalScale(Vec3(30)); }},
        {"parent scale",
         [](physics::SphereCollider& s) { s.transform().parent()->SetLocalScale(Vec3(30)); }},
    };
    for (const Case& c : cases) {
        engine::Runtime rt;
        std::vector<std::string> log;
        Enemy("enemy", {0, 0, 0});
        // The centre is 2.5 from the enemy's axis, so a radius of 0.1 leaves it well clear. Both
        // scale cases multiply that radius by 30, giving 3, the same reach as the radius case.
        auto& holder = Object("holder", {2.5f, 1, 0});
        auto& sphereObject = engine::CreateObject("sphere", &holder.transform());
        auto& sphere = sphereObject.AddComponent<physics::SphereCollider>();
        sphere.SetTrigger(true);
        sphere.SetRadius(0.1f);
        sphereObject.AddComponent<ContactLog>().log = &log;
        Step(rt, 2);
        EXPECT_TRUE(log.empty()) << c.how;
        c.grow(sphere);
        Step(rt);
        EXPECT_EQ(log, std::vector<std::string>{"sphere trigger-enter enemy"}) << c.how;
    }
}

TEST(Contacts, SwitchingOnReportsEnterAndSwitchingOffOrDestroyingReportsNoExit) {
    engine::Runtime rt;
    std::vector<std::string> log;
    Enemy("enemy", {0, 0, 0}).object().AddComponent<ContactLog>().log = &log;
    auto& zone = TriggerSphere("zone", {0, 1, 0}, 1);
    Step(rt);
    ASSERT_EQ(log, std::vector<std::string>{"enemy trigger-enter zone"});

    log.clear();
    // Switching off drops the pair without an exit message. Because the pair is forgotten,
    // switching on again reports a fresh enter although nothing has moved.
    zone.object().SetActive(false);
    Step(rt);
    EXPECT_TRUE(log.empty());
    zone.object().SetActive(true);
    Step(rt);
    EXPECT_EQ(log, std::vector<std::string>{"enemy trigger-enter zone"});

    log.clear();
    zone.SetEnabled(false);
    zone.SetEnabled(true);  // off and on between two steps: a new contact
    Step(rt);
    EXPECT_EQ(log, std::vector<std::string>{"enemy trigger-enter zone"});

    log.clear();
    // The zone reference is dead from here on. The two steps show that the enemy hears no exit,
    // neither in the first step after the destruction nor in the next.
    engine::DestroyImmediate(zone.object());
    Step(rt, 2);
    EXPECT_TRUE(log.empty());
}

TEST(Contacts, TriggerAgainstTriggerReportsEnterAndExit) {
    engine::Runtime rt;
    std::vector<std::string> log;
    auto& arrow = TriggerSphere("arrow", {0, 0.2f, 0}, 0.2f);
    arrow.object().AddComponent<ContactLog>().log = &log;
    TriggerSphere("frost", {0, 0.2f, 0}, 1);
    Step(rt);
    EXPECT_EQ(log, std::vector<std::string>{"arrow trigger-enter frost"});
    // The arrow now reaches back to x = 2.8 while the other sphere ends at x = 1, so the pair has
    // parted. The log was not cleared, hence the look at its last line only.
    arrow.transform().SetPosition({3, 0.2f, 0});
    Step(rt);
    EXPECT_EQ(log.back(), "arrow trigger-exit frost");
}

// Two overlaps are set up that must stay silent: a second collider on the body's own object, and a
// collider on a child object. The child has no body of its own and so belongs to the one on its
// parent, which is what attachedBody confirms.
TEST(Contacts, CollidersOfOneObjectOrOneBodyNeverTouchEachOther) {
    engine::Runtime rt;
    std::vector<std::string> log;
    auto& boss = Enemy("boss", {0, 0, 0}).object();
    boss.AddComponent<ContactLog>().log = &log;
    boss.AddComponent<physics::SphereCollider>().SetTrigger(true);
    auto& jumpZone = engine::CreateObject("jump zone", &boss.transform());
    auto& zone = jumpZone.AddComponent<physics::SphereCollider>();
    zone.SetTrigger(true);
    zone.SetRadius(2);
    jumpZone.AddComponent<ContactLog>().log = &log;
    Step(rt, 2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(zone.attachedBody(), boss.GetComponent<physics::RigidBody>());
}

TEST(Contacts, ReparentingUnderABodyMakesAColliderPartOfIt) {
    engine::Runtime rt;
    std::vector<std::string> log;
    auto& buddy = Enemy("buddy", {0, 0, 0});
    buddy.object().AddComponent<ContactLog>().log = &log;
    auto& skill = TriggerSphere("skill", {0, 1, 0}, 1);
    Step(rt);
    ASSERT_EQ(log, std::vector<std::string>{"buddy trigger-enter skill"});
    log.clear();
    // The shapes still overlap after this. The exit comes from the skill joining the buddy's body,
    // since colliders of one body form no pair, and detaching it below brings the pair back with a
    // new enter.
    skill.transform().SetParent(&buddy.transform());
    Step(rt);
    EXPECT_EQ(skill.attachedBody(), &buddy);
    EXPECT_EQ(log, std::vector<std::string>{"buddy trigger-exit skill"});  // no longer a pair
    log.clear();
    skill.transform().SetParent(nullptr);
    Step(rt);
    EXPECT_EQ(skill.attachedBody(), nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"buddy trigger-enter skill"});
}

TEST(Contacts, CallbacksMayDestroyWhatTheyTouch) {
    struct Destroyer : engine::Component {
        void OnTriggerEnter(engine::Component& other) override { engine::DestroyImmediate(other.object()); }
    };
    engine::Runtime rt;
    std::vector<std::string> log;
    auto& bomb = TriggerSphere("bomb", {0, 1, 0}, 3);
    // Added before the bomb's ContactLog, so it hears the contact first. By the time the log's
    // turn comes the enemy is gone, and the remaining deliveries for that pair have to be dropped
    // rather than made to a destroyed object.
    bomb.object().AddComponent<Destroyer>();
    bomb.object().AddComponent<ContactLog>().log = &log;
    for (int i = 0; i < 3; ++i) {
        auto& enemy = Enemy("enemy" + std::to_string(i), {static_cast<float>(i) - 1, 0, 0}).object();
        enemy.AddComponent<ContactLog>().log = &log;
    }
    Step(rt, 2);
    EXPECT_TRUE(log.empty());  // each enemy was gone before anyone else heard of it
    // Only the bomb is left, both as an object in the scene and as a collider in the physics
    // world.
    EXPECT_EQ(rt.scene().objectCount(), 1u);
    EXPECT_EQ(physics::World::Of(rt).stats().colliders, 1);
}

TEST(Contacts, AnObjectSwitchedOffByACallbackHearsNoMore) {
    struct Shy : engine::Component {
        void OnTriggerEnter(engine::Component&) override { object().SetActive(false); }
    };
    engine::Runtime rt;
    std::vector<std::string> log;
    TriggerSphere("zone", {0, 1, 0}, 1).object().AddComponent<ContactLog>().log = &log;
    auto& shy = Enemy("shy", {0, 0, 0}).object();
    // Shy stands ahead of the log on the same object and switches that object off in its callback,
    // so the log behind it must stay empty. The zone is still told of the contact.
    shy.AddComponent<Shy>();
    shy.AddComponent<ContactLog>().log = &log;
    Step(rt, 2);
    EXPECT_EQ(log, std::vector<std::string>{"zone trigger-enter shy"});
    EXPECT_FALSE(shy.activeInHierarchy());
}

TEST(Contacts, TouchingBodiesReportCollisionEnterAndExit) {
    engine::Runtime rt;
    std::vector<std::string> log;
    auto& a = Enemy("a", {-3, 0, 0});
    auto& b = Enemy("b", {3, 0, 0});
    a.object().AddComponent<ContactLog>().log = &log;
    b.object().AddComponent<ContactLog>().log = &log;
    a.SetVelocity({5, 0, 0});
    b.SetVelocity({-5, 0, 0});
    // The capsules start 6 apart and touch at 1 apart, so they close 5 units at a joint speed of
    // 10. That takes about 25 steps of 0.02 seconds; 60 is only a limit for a run in which they
    // never meet.
    for (int i = 0; i < 60 && log.empty(); ++i) Step(rt);
    ASSERT_EQ(log, (std::vector<std::string>{"a collision-enter b", "b collision-enter a"}));
    EXPECT_LT(a.position().x, -0.4f);  // they met and did not pass through
    a.MovePosition({-10, 0, 0});
    Step(rt);
    EXPECT_EQ(Count(log, "a collision-exit b"), 1);
    EXPECT_EQ(Count(log, "b collision-exit a"), 1);
}

TEST(Contacts, ABodyMovesAllItsCollidersAndReportsWhichOneTouched) {
    engine::Runtime rt;
    std::vector<std::string> log;
    auto& tank = Object("tank", {-4, 0, 0});
    // Colliders added after the body, on its own object or on a child, must still attach to it.
    auto& body = tank.AddComponent<physics::RigidBody>();  // before its colliders this time
    tank.AddComponent<physics::CapsuleCollider>().SetCenter({0, 1, 0});
    auto& arm = engine::CreateObject("arm", &tank.transform());
    arm.transform().SetLocalPosition({1.5f, 1, 0});
    arm.AddComponent<physics::BoxCollider>();
    arm.AddComponent<ContactLog>().log = &log;
    tank.AddComponent<ContactLog>().log = &log;
    Enemy("target", {0, 0, 0}).object().AddComponent<ContactLog>().log = &log;
    body.SetVelocity({5, 0, 0});
    for (int i = 0; i < 30 && log.empty(); ++i) Step(rt);
    // The message names the object that carries the touching collider, not the one that carries
    // the body. The tank's own log therefore adds nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"arm collision-enter target", "target collision-enter arm"}));
    // The arm's front (x + 2) met the target's side (-0.5), long before the tank's own capsule.
    EXPECT_NEAR(tank.transform().position().x, -2.5f, 0.25f);
    EXPECT_NEAR(arm.transform().position().x, tank.transform().position().x + 1.5f, 1e-5);
    EXPECT_EQ(arm.GetComponent<physics::BoxCollider>()->attachedBody(), &body);
}

TEST(Contacts, SolidsThatDoNotMoveBySimulationNeverReportCollisions) {
    engine::Runtime rt;
    std::vector<std::string> log;
    auto& wall = Object("wall", {0, 0, 0});
    wall.AddComponent<physics::BoxCollider>().SetSize({2, 2, 2});
    wall.AddComponent<ContactLog>().log = &log;
    auto& post = Object("post", {0.5f, 0, 0});
    post.AddComponent<physics::CapsuleCollider>();
    // The post stands inside the wall, which spans x from -1 to 1. One has no body and the other a
    // kinematic one, so neither is moved by the simulation and the overlap goes unreported.
    post.AddComponent<physics::RigidBody>().SetKinematic(true);
    Step(rt, 2);
    EXPECT_TRUE(log.empty());
}

}  // namespace
