// Triggers that turn about the vertical every step, as pick-ups on the ground do: their pairs
// must still begin and end exactly where the shapes meet and part.
#include <gtest/gtest.h>

#include "Support.h"

namespace {

using namespace physics_test;
using engine::Vec3;

struct Crossing {
    float enteredAt = 100, exitedAt = 100;
    int enters = 0, exits = 0;
};

// Walks a standing enemy along x through a trigger at the origin, the trigger turning `spin`
// degrees each step; notes where the enemy's pair with it began and ended.
template <class MakeTrigger>
Crossing WalkThrough(MakeTrigger make, float spin) {
    engine::Runtime rt;
    std::vector<std::string> log;
    physics::Collider& trigger = make();
    trigger.object().AddComponent<ContactLog>().log = &log;
    physics::RigidBody& walker = Enemy("walker", {-4, 0, 0});
    Step(rt);
    Crossing c;
    for (float x = -4; x <= 4.01f; x += 0.25f) {
        walker.transform().SetPosition({x, 0, 0});
        trigger.transform().Rotate({0, spin, 0});
        log.clear();
        Step(rt);
        const std::string name = trigger.object().name();
        if (Count(log, name + " trigger-enter walker")) {
            ++c.enters;
            c.enteredAt = x;
        }
        if (Count(log, name + " trigger-exit walker")) {
            ++c.exits;
            c.exitedAt = x;
        }
    }
    return c;
}

TEST(SpinningTriggers, ReportABodyWalkingInAndOutWhereAStillOneWould) {
    struct Case {
        const char* what;
        physics::Collider& (*make)();
        float enteredAt, exitedAt;
    };
    const Case cases[] = {
        // Against the walker's capsule of radius 0.5 they touch at |x| <= 1.5 and |x| <= 1.
        {"sphere", []() -> physics::Collider& { return TriggerSphere("zone", {0, 1, 0}, 1); }, -1.5f, 1.75f},
        {"upright capsule",
         []() -> physics::Collider& {
             auto& o = Object("zone", {0, 0, 0});
             auto& capsule = o.AddComponent<physics::CapsuleCollider>();
             capsule.SetTrigger(true);
             capsule.SetCenter({0, 1, 0});
             return capsule;
         },
         -1.f, 1.25f},
    };
    for (const Case& c : cases) {
        for (float spin : {0.f, 7.f, 90.f}) {
            const Crossing got = WalkThrough(c.make, spin);
            EXPECT_EQ(got.enters, 1) << c.what << " spin " << spin;
            EXPECT_EQ(got.exits, 1) << c.what << " spin " << spin;
            EXPECT_FLOAT_EQ(got.enteredAt, c.enteredAt) << c.what << " spin " << spin;
            EXPECT_FLOAT_EQ(got.exitedAt, c.exitedAt) << c.what << " spin " << spin;
        }
    }
}

TEST(SpinningTriggers, AShapeOffItsPivotSweepsOverAStandingBodyAndLeavesIt) {
    engine::Runtime rt;
    std::vector<std::string> log;
    Enemy("enemy", {3, 0, 0});
    // The sphere sits 3 m out from its pivot, so turning the pivot carries it round a circle
    // through the enemy's axis.
    auto& arm = TriggerSphere("arm", {0, 1, 0}, 0.5f);
    arm.SetCenter({0, 0, -3});
    arm.object().AddComponent<ContactLog>().log = &log;
    Step(rt);
    ASSERT_TRUE(log.empty());
    int enters = 0, exits = 0, enteredAt = -1, exitedAt = -1;
    for (int step = 1; step <= 72; ++step) {  // one whole turn
        arm.transform().Rotate({0, 5, 0});
        log.clear();
        Step(rt);
        if (Count(log, "arm trigger-enter enemy")) {
            ++enters;
            enteredAt = step;
        }
        if (Count(log, "arm trigger-exit enemy")) {
            ++exits;
            exitedAt = step;
        }
    }
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
    // Radii 0.5 and 0.5 on a circle of 3 m touch within 2 asin(1/6) = 19.2 degrees either side.
    EXPECT_GE(exitedAt - enteredAt, 7);
    EXPECT_LE(exitedAt - enteredAt, 8);
}

TEST(SpinningTriggers, ABodyStandingInsideHearsNothingMoreWhileItTurns) {
    engine::Runtime rt;
    std::vector<std::string> log;
    Enemy("enemy", {0.5f, 0, 0}).object().AddComponent<ContactLog>().log = &log;
    auto& zone = TriggerSphere("zone", {0, 1, 0}, 1);
    Step(rt);
    ASSERT_EQ(log, std::vector<std::string>{"enemy trigger-enter zone"});
    for (int i = 0; i < 20; ++i) {
        zone.transform().Rotate({0, 11, 0});
        Step(rt);
    }
    EXPECT_EQ(log.size(), 1u);
    zone.transform().SetPosition({5, 1, 0});
    Step(rt);
    EXPECT_EQ(log.back(), "enemy trigger-exit zone");
}

}  // namespace
