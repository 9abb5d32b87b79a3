/*
 * Walks a capsule-shaped hero through small scenes and checks where it ends up, how fast it
 * reports moving and which way it faces. HeroScene builds the runtime, the hero and its
 * controller, and can add walls. A test sets a move input, runs a number of steps and compares
 * positions with distances worked out by hand: a step lasts 0.02 seconds, so full input at speed 5
 * covers 0.1 per step.
 */
#include <gtest/gtest.h>

#include "Support.h"

namespace {

using namespace physics_test;
using engine::Vec3;

// Members are initialised in the order they are declared, and each needs the one before: the hero
// is created after the runtime, and Hero() adds components to the hero. Reordering them would use
// a reference that is not yet bound.
struct HeroScene {
    engine::Runtime rt;
    engine::SceneObject& hero = Object("hero", {0, 0, 0});
    physics::CharacterController& cc = Hero();

    physics::CharacterController& Hero() {
        auto& capsule = hero.AddComponent<physics::CapsuleCollider>();
        capsule.SetCenter({0, 1, 0});
        auto& c = hero.AddComponent<physics::CharacterController>();
        c.SetMaxSpeed(5);
        return c;
    }
    physics::BoxCollider& Wall(Vec3 at, Vec3 size, float yaw = 0) {
        auto& o = Object("wall", at);
        o.transform().SetEulerAngles({0, yaw, 0});
        auto& box = o.AddComponent<physics::BoxCollider>();
        box.SetSize(size);
        return box;
    }
};

class Controller : public ::testing::Test, public HeroScene {};

TEST_F(Controller, MovesAtItsMaximumSpeedAndReportsIt) {
    // An input of length 2 counts as 1, so ten steps cover 10 * 0.02 * 5 = 1 unit rather than 2.
    cc.SetMoveInput({2, 0, 0});  // capped at full deflection
    Step(rt, 10);
    EXPECT_NEAR(hero.transform().position().x, 1, 1e-4);
    EXPECT_NEAR(cc.velocity().x, 5, 1e-3);
    cc.SetMoveInput({0, 0, 0.5f});
    Step(rt);
    EXPECT_NEAR(cc.velocity().z, 2.5f, 1e-3);
    EXPECT_NEAR(cc.velocity().x, 0, 1e-5);
    EXPECT_EQ(hero.transform().position().y, 0);
}

TEST_F(Controller, StopsAtASolidColliderAndSlidesAlongIt) {
    struct Case {
        Vec3 size;
        float yaw;
        Vec3 at;
    };
    Wall({5, 1, 0}, {1, 3, 20});  // its face at x = 4.5
    cc.SetMoveInput({1, 0, 0});
    Step(rt, 100);
    // The capsule's radius of 0.5 keeps its centre that far from the face: 4.5 - 0.5 = 4.
    EXPECT_NEAR(hero.transform().position().x, 4, 0.02);
    EXPECT_NEAR(cc.velocity().x, 0, 0.5);
    cc.SetMoveInput({1, 0, 1});
    const float z = hero.transform().position().z;
    Step(rt, 10);
    EXPECT_NEAR(hero.transform().position().x, 4, 0.02);
    // The diagonal input is cut to length 1, leaving 5 / sqrt(2) along the wall. Ten steps slide
    // about 0.71, and the blocked x part neither slows nor speeds this up.
    EXPECT_NEAR(hero.transform().position().z - z, 10 * 0.02f * 5 / std::sqrt(2.f), 0.02);
}

TEST(ControllerShapes, StopsAtEveryShapeAndAtTurnedBoxes) {
    struct Case {
        const char* what;
        void (*make)(HeroScene&);
        Vec3 input;
        float stopDistance;
    };
    // Each distance is the obstacle's centre distance less its half depth and the hero's radius.
    // For the sphere that is 3 - 1 - 0.5 = 1.5.
    const Case cases[] = {
        {"sphere", [](HeroScene&) { Object("rock", {3, 1, 0}).AddComponent<physics::SphereCollider>().SetRadius(1); },
         {1, 0, 0}, 1.5f},
        {"capsule",
         [](HeroScene&) { Object("post", {3, 0, 0}).AddComponent<physics::CapsuleCollider>().SetHeight(6); },
         {1, 0, 0}, 2},
        // Turned 45 degrees, one face looks back at the start along (-1, 0, 1).
        {"turned box", [](HeroScene& s) { s.Wall({3, 1, -3}, {2, 2, 2}, 45); }, {1, 0, -1},
         3 * std::sqrt(2.f) - 1.5f},
        {"kinematic body",
         [](HeroScene&) {
             auto& o = Object("lift", {3, 0, 0});
             o.AddComponent<physics::BoxCollider>().SetSize({1, 3, 1});
             o.AddComponent<physics::RigidBody>().SetKinematic(true);
         },
         {1, 0, 0}, 2},
    };
    for (const Case& c : cases) {
        HeroScene s;
        c.make(s);
        s.cc.SetMoveInput(c.input);
        // Sixty free steps would cover 6 units, more than any stop distance here, so an obstacle
        // that fails to block is noticed.
        Step(s.rt, 60);
        const Vec3 at = s.hero.transform().position();
        EXPECT_NEAR(glm::length(at), c.stopDistance, 0.03) << c.what;
        EXPECT_NEAR(glm::length(glm::normalize(at) - glm::normalize(c.input)), 0, 0.01) << c.what;
    }
}

TEST_F(Controller, PassesTriggersAndPushesDynamicBodiesAside) {
    std::vector<std::string> log;
    hero.AddComponent<ContactLog>().log = &log;
    TriggerSphere("pickup", {2, 1, 0}, 0.5f);
    // Set slightly off the hero's line, so the push has a sideways direction. The hero still
    // covers the full 8 units, which means that shoving a body costs it no speed.
    auto& enemy = Enemy("enemy", {4, 0, 0.2f});
    cc.SetMoveInput({1, 0, 0});
    Step(rt, 80);
    EXPECT_NEAR(hero.transform().position().x, 8, 0.05);  // 80 steps at 0.1
    EXPECT_EQ(Count(log, "hero trigger-enter pickup"), 1);
    EXPECT_GE(Count(log, "hero collision-enter enemy"), 1);
    EXPECT_GT(engine::Distance(engine::Flat(enemy.position()), engine::Flat(hero.transform().position())), 0.9f);
}

TEST_F(Controller, IgnoresLayersItDoesNotTouch) {
    physics::Layers layers;
    layers.SetCollides(3, 5, false);
    physics::World::Of(rt).SetLayers(layers);
    hero.SetLayer(3);
    Wall({3, 1, 0}, {1, 3, 3}).object().SetLayer(5);
    cc.SetMoveInput({1, 0, 0});
    Step(rt, 30);
    // Thirty steps of 0.1 put the hero at the centre of the wall, where a blocking wall would have
    // held it at x = 2.
    EXPECT_NEAR(hero.transform().position().x, 3, 1e-3);
}

TEST_F(Controller, SwitchedOffItStandsStillButKeepsItsCollider) {
    std::vector<std::string> log;
    hero.AddComponent<ContactLog>().log = &log;
    cc.SetMoveInput({1, 0, 0});
    Step(rt);
    cc.SetEnabled(false);
    // The reported velocity drops to zero at once, without waiting for a step.
    EXPECT_EQ(cc.velocity(), Vec3(0));
    const Vec3 at = hero.transform().position();
    Step(rt, 10);
    EXPECT_EQ(hero.transform().position(), at);
    TriggerSphere("bullet", at + Vec3(0, 1, 0), 0.2f);
    Step(rt);
    EXPECT_EQ(log, std::vector<std::string>{"hero trigger-enter bullet"});
}

TEST_F(Controller, FacesItsMotion) {
    cc.SetMoveInput({0, 0, -1});
    Step(rt, 50);
    EXPECT_NEAR(hero.transform().forward().z, -1, 1e-3);
    // With a sharpness of 0 the hero keeps its old heading even while it walks along x.
    cc.SetTurnSharpness(0);
    cc.SetMoveInput({1, 0, 0});
    Step(rt, 50);
    EXPECT_NEAR(hero.transform().forward().z, -1, 1e-3);
}

}  // namespace
