/*
 * Checks how rigid bodies move in the ground plane: queued velocity changes, drag, mass, pushing,
 * teleporting, spin, kinematic motion and being switched on and off. Nearly all tests follow one
 * pattern: create bodies in a fresh Runtime, set or queue a velocity, advance by steps of 0.02
 * seconds and compare with a value worked out by hand. Queued changes count only from the next
 * step on, so results are read after stepping. The last test needs no scene; it fills components
 * from JSON through the registry.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Support.h"

namespace {

using namespace physics_test;
using engine::Vec3;

TEST(Bodies, VelocityChangesLandAfterThePhysicsStepCallbacksThatClampVelocity) {
    // Like the steering system: every step it holds the body still.
    struct Holder : engine::Component {
        physics::RigidBody* body = nullptr;
        // Wipes the velocity in every step, so a change applied before this callback would be
        // lost.
        void OnPhysicsStep() override { body->SetVelocity(Vec3(0)); }
    };
    engine::Runtime rt;
    auto& body = Enemy("enemy", {0, 0, 0});
    body.object().AddComponent<Holder>().body = &body;
    Step(rt);
    body.AddVelocityChange({4, 3, 0});
    EXPECT_EQ(body.velocity(), Vec3(0));  // not before the step
    // The vertical part is dropped as soon as the change is queued: (4, 3, 0) waits as (4, 0, 0).
    EXPECT_EQ(body.pendingVelocityChange(), Vec3(4, 0, 0));
    Step(rt);
    EXPECT_NEAR(body.velocity().x, 4, 1e-4);
    EXPECT_EQ(body.velocity().y, 0);
    // The new velocity already moves the body in the same step: 4 * 0.02 = 0.08.
    EXPECT_NEAR(body.position().x, 4 * 0.02f, 1e-4);
    EXPECT_EQ(body.pendingVelocityChange(), Vec3(0));
}

TEST(Bodies, ExplosionVelocityChangeFallsOffWithDistanceAndPullsWhenNegative) {
    struct Case {
        float strength, radius, upward;
        Vec3 at;
        Vec3 expected;
    };
    // The upward value of 2 puts the centre that much lower, so the push points along (2, 2, 0),
    // whose length is the root of 8. About 0.707 of it lies in the ground plane.
    const float flat = 2 / std::sqrt(8.f);  // ground part of (2, 2, 0) normalised
    // The strength falls off in a straight line: 10 * (1 - 2 / 4) = 5 half way out and 10 * (1 - 1
    // / 4) = 7.5 at a quarter. The distance is taken without the lift, which only tilts the
    // direction. In the row with radius 100, half of -120 is -60, and a lift of 1 over 50 tilts it
    // so little that about -59.99 remains.
    const Case cases[] = {
        {10, 4, 0, {2, 0, 0}, {5, 0, 0}},           // half way out: half strength
        {10, 4, 0, {0, 0, 1}, {0, 0, 7.5f}},        // a quarter out
        {10, 4, 0, {5, 0, 0}, {0, 0, 0}},           // beyond the radius
        {-10, 4, 0, {2, 0, 0}, {-5, 0, 0}},         // a pull
        {-120, 100, 1, {0, 0, 50}, {0, 0, -60 * 50 / std::sqrt(2501.f)}},
        {10, 0, 0, {30, 0, 0}, {10, 0, 0}},         // no radius: no fall-off
        {10, 4, 2, {2, 0, 0}, {5 * flat, 0, 0}},    // lifted: less of it in the ground plane
        {10, 4, 0, {0, 0, 0}, {0, 0, 0}},           // at the centre: no direction
    };
    for (const Case& c : cases) {
        engine::Runtime rt;
        auto& body = Enemy("enemy", c.at);
        body.AddExplosionVelocityChange(c.strength, {0, 0, 0}, c.radius, c.upward);
        Step(rt);
        EXPECT_NEAR(body.velocity().x, c.expected.x, 1e-3) << c.strength << " at " << c.at.x << "," << c.at.z;
        EXPECT_NEAR(body.velocity().z, c.expected.z, 1e-3) << c.strength << " at " << c.at.x << "," << c.at.z;
        // Exact, because the vertical part is discarded rather than merely small.
        EXPECT_EQ(body.velocity().y, 0);
    }
}

TEST(Bodies, DragSlowsACoastingBodyEachStep) {
    for (float drag : {0.f, 1.f, 5.f}) {
        engine::Runtime rt;
        auto& body = Enemy("enemy", {0, 0, 0});
        body.SetDrag(drag);
        body.SetVelocity({3, 0, 0});
        Step(rt, 10);
        // Each step divides the velocity by 1 + drag * 0.02. With a drag of 5 that is 1.1, so ten
        // steps turn 3 into about 1.157; with no drag it stays 3.
        EXPECT_NEAR(body.velocity().x, 3 * std::pow(1 / (1 + drag * 0.02f), 10.f), 1e-4) << drag;
    }
}

TEST(Bodies, AHeavyBodyIsHarderToShove) {
    auto shoved = [](float mass) {
        engine::Runtime rt;
        auto& mover = Enemy("mover", {-2, 0, 0});
        auto& target = Enemy("target", {0, 0, 0});
        target.SetMass(mass);
        mover.SetVelocity({5, 0, 0});
        // At 5 units per second the mover could cover 3 units in these 30 steps, enough to close
        // the gap of 2 and hit.
        Step(rt, 30);
        return target.velocity().x;
    };
    EXPECT_NEAR(shoved(1), 2.5f, 0.3f);  // an even share of the momentum
    // Sharing the momentum gives 5 / 1001, about 0.005: hardly any motion, but the next line wants
    // it above zero.
    EXPECT_LT(shoved(1000), 0.05f);
    EXPECT_GT(shoved(1000), 0.f);
}

TEST(Bodies, MassMayChangeWhileLiveAndVelocityChangesIgnoreIt) {
    engine::Runtime rt;
    auto& body = Enemy("enemy", {0, 0, 0});
    Step(rt);
    // The step before has already put the body into the simulation, so the new mass must reach a
    // live body. The change of 2 still arrives as 2, not divided by 1000.
    body.SetMass(1000);
    body.AddVelocityChange({2, 0, 0});
    Step(rt);
    EXPECT_NEAR(body.velocity().x, 2, 1e-4);
    EXPECT_EQ(body.mass(), 1000);
}

TEST(Bodies, CrowdedBodiesStayExactlyAtTheirHeight) {
    engine::Runtime rt;
    std::vector<physics::RigidBody*> crowd;
    for (int i = 0; i < 40; ++i) {
        const float a = static_cast<float>(i) * 0.7f;
        crowd.push_back(&Enemy("e" + std::to_string(i), {std::cos(a) * 6, 0, std::sin(a) * 6}));
    }
    auto& flyer = Enemy("flyer", {0, 2.5f, 3});
    for (int s = 0; s < 100; ++s) {
        // The inward velocity is set anew in each step, so the crowd keeps pressing together
        // whatever the collisions did to it.
        for (auto* b : crowd) b->SetVelocity(-engine::SafeNormalize(engine::Flat(b->position())) * 3.f);
        flyer.AddVelocityChange({0.1f, 0, -0.1f});
        Step(rt);
    }
    // Compared exactly: contacts between bodies must not lift or sink them even slightly. The
    // flyer has to hold its height as well, so nothing pulls it down.
    for (auto* b : crowd) ASSERT_EQ(b->transform().position().y, 0.f);
    EXPECT_EQ(flyer.transform().position().y, 2.5f);
    // They did crowd in and push each other apart rather than overlap.
    float nearest = 100;
    for (size_t i = 0; i < crowd.size(); ++i)
        for (size_t j = i + 1; j < crowd.size(); ++j)
            nearest = std::min(nearest, engine::Distance(crowd[i]->position(), crowd[j]->position()));
    EXPECT_GT(nearest, 0.8f);
    // This body started 6 from the centre, so it must really have moved in for the spacing check
    // to mean something.
    EXPECT_LT(engine::Distance(crowd[0]->position(), Vec3(0)), 4.f);
}

TEST(Bodies, MovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    engine::Runtime rt;
    auto& body = Enemy("enemy", {0, 0, 0});
    body.SetVelocity({1, 0, 0});
    Step(rt);
    body.transform().SetPosition({10, 0, 10});
    Step(rt);
    // The step begins at the new place and adds one step of the kept velocity: 10 + 1 * 0.02.
    EXPECT_NEAR(body.position().x, 10.02f, 1e-4);
    EXPECT_NEAR(body.position().z, 10, 1e-4);
    body.MovePosition({-5, 0, 0});
    // Unlike a moved transform, which is followed by a step above, this is checked at once, and
    // the collider's bounds must have moved along.
    EXPECT_EQ(body.position(), Vec3(-5, 0, 0));
    EXPECT_TRUE(body.object().GetComponent<physics::CapsuleCollider>()->bounds().Contains({-5, 1, 0}));
    Step(rt);
    EXPECT_NEAR(body.position().x, -4.98f, 1e-4);
    EXPECT_NEAR(body.velocity().x, 1, 1e-4);
}

TEST(Bodies, SpinIsAboutTheVerticalOnlyAndTurnsTheTransform) {
    engine::Runtime rt;
    auto& body = Enemy("enemy", {0, 0, 0});
    body.SetAngularVelocity({3, 2, 1});
    EXPECT_EQ(body.angularVelocity(), Vec3(0, 2, 0));
    // Without this, drag could slow the spin and the angle below would fall short.
    body.SetAngularDrag(0);
    Step(rt, 10);
    EXPECT_NEAR(body.angularVelocity().y, 2, 1e-3);
    const Vec3 forward = body.transform().forward();
    EXPECT_NEAR(forward.y, 0, 1e-5);
    EXPECT_NEAR(std::atan2(forward.x, forward.z), 0.4f, 1e-3);  // 2 rad/s for 0.2 s
}

TEST(Bodies, KinematicBodiesFollowTheirTransformAndPushDynamicOnes) {
    engine::Runtime rt;
    auto& pusher = Enemy("pusher", {-2, 0, 0});
    pusher.SetKinematic(true);
    // A kinematic body must ignore this; otherwise the velocity checked below would not come from
    // its moves alone.
    pusher.AddVelocityChange({5, 0, 0});
    auto& pushed = Enemy("pushed", {0, 0, 0});
    for (int i = 0; i < 40; ++i) {
        pusher.transform().SetPosition({-2 + 0.05f * static_cast<float>(i + 1), 0, 0});
        Step(rt);
    }
    EXPECT_NEAR(pusher.position().x, 0, 1e-5);
    // 0.05 per step of 0.02 seconds makes 2.5 units per second.
    EXPECT_NEAR(pusher.velocity().x, 2.5f, 1e-3);  // what its moves amount to
    EXPECT_GT(pushed.position().x, 0.9f);          // kept ahead of it
}

TEST(Bodies, SwitchedOffBodiesAndCollidersLeaveTheSimulation) {
    engine::Runtime rt;
    auto& pool = engine::CreateObject("pool");
    // Switched off before the items are added, so none of them has been live when the first counts
    // are taken.
    pool.SetActive(false);
    std::vector<engine::SceneObject*> items;
    for (int i = 0; i < 500; ++i) {
        auto& o = engine::CreateObject("item", &pool.transform());
        o.AddComponent<physics::CapsuleCollider>();
        o.AddComponent<physics::RigidBody>();
        items.push_back(&o);
    }
    Step(rt);
    EXPECT_EQ(physics::World::Of(rt).stats().colliders, 0);
    EXPECT_EQ(physics::World::Of(rt).stats().bodies, 0);
    // Leaving the inactive parent is enough to make an item live; nothing switches it on by
    // itself.
    for (int i = 0; i < 10; ++i) items[static_cast<size_t>(i)]->transform().SetParent(nullptr);
    Step(rt);
    EXPECT_EQ(physics::World::Of(rt).stats().colliders, 10);
    EXPECT_EQ(physics::World::Of(rt).stats().bodies, 10);
}

TEST(Bodies, GoingLiveStartsAtRest) {
    engine::Runtime rt;
    auto& body = Enemy("enemy", {0, 0, 0});
    body.SetVelocity({3, 0, 0});
    body.AddVelocityChange({1, 0, 0});
    Step(rt);
    body.object().SetActive(false);
    body.object().SetActive(true);
    // Checked without a step in between: switching the body back on clears the velocity by itself.
    EXPECT_EQ(body.velocity(), Vec3(0));
    body.object().SetActive(false);
    // Queued while the body is off. Going live must drop it, or the next step would apply it.
    body.AddVelocityChange({1, 0, 0});
    body.object().SetActive(true);
    Step(rt);
    EXPECT_EQ(body.velocity(), Vec3(0));
}

}  // namespace

namespace {

TEST(Registration, PhysicsComponentsComeFromTemplatesWithTheirFields) {
    physics::RegisterComponents();
    // The second call is deliberate: registering twice must do no harm.
    physics::RegisterComponents();
    auto read = [](const char* type, const char* json) {
        auto c = engine::ComponentRegistry::Create(type);
        EXPECT_NE(c, nullptr) << type;
        const engine::Json fields = engine::Json::parse(json);
        engine::FieldReader reader(fields, type);
        c->VisitFields(reader);
        // Comes after the visit, because only then is it settled which fields the component asks
        // for. A leftover key in the JSON would be an error.
        reader.RejectUnknown();
        return c;
    };
    auto sphere = read("SphereCollider", R"({"radius": 2, "isTrigger": true, "center": [0, 1, 0]})");
    // The cast is unchecked, so the type here must match the name given to read.
    auto& s = static_cast<physics::SphereCollider&>(*sphere);
    EXPECT_EQ(s.radius(), 2);
    EXPECT_TRUE(s.isTrigger());
    EXPECT_EQ(s.center(), engine::Vec3(0, 1, 0));
    auto capsule = read("CapsuleCollider", R"({"radius": 0.3, "height": 1.5})");
    EXPECT_FLOAT_EQ(static_cast<physics::CapsuleCollider&>(*capsule).height(), 1.5f);
    auto box = read("BoxCollider", R"({"size": [1, 2, 3]})");
    EXPECT_EQ(static_cast<physics::BoxCollider&>(*box).size(), engine::Vec3(1, 2, 3));
    auto body = read("RigidBody", R"({"mass": 3, "drag": 0.5, "angularDrag": 0, "kinematic": true})");
    auto& b = static_cast<physics::RigidBody&>(*body);
    EXPECT_EQ(b.mass(), 3);
    EXPECT_EQ(b.drag(), 0.5f);
    EXPECT_TRUE(b.isKinematic());
    auto cc = read("CharacterController", R"({"maxSpeed": 7, "turnSharpness": 0})");
    EXPECT_EQ(static_cast<physics::CharacterController&>(*cc).maxSpeed(), 7);
}

}  // namespace
