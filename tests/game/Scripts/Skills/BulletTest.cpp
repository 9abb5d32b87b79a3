// The gun bullet: flight to its point in 0.6 s, hits on bodies with an entity, pushes on creeps
// only, piercing up to its penetration count, and a start on its own target point.
#include <cmath>

#include "SkillWorld.h"
#include "Scripts/Skills/Weapons/Bullet.h"

namespace SkillTests {
namespace {

using Skills::Bullet;

class BulletTest : public SkillWorld {
protected:
    // Puts the prefab at the start point and sends it off in one step. The reference is good only
    // while the bullet lives, so tests that run frames watch it through a handle.
    Bullet& Launch(engine::Vec3 from, engine::Vec3 to, bool penetration, int power, bool push, float damage = 10.f,
                   float pushPower = 4.f) {
        engine::InstantiateArgs args;
        args.position = from;
        Bullet* bullet = rt.resources().Instantiate("Skills/Prefabs/Bullet", args).GetComponent<Bullet>();
        bullet->FlyOnTarget(damage, to, penetration, power, push, pushPower, parents, 0.5f);
        return *bullet;
    }
    // Runs frames until the bullet is gone (at most 2 s); returns how many it took.
    int UntilGone(Bullet& bullet) {
        // The handle turns null when the bullet is destroyed, so the loop does not touch a dead
        // object. A bullet that does not end in time returns 120, which fails a check on the frame
        // count.
        engine::Handle<Bullet> handle(&bullet);
        int frames = 0;
        while (handle.get() != nullptr && frames < 120) {
            Frame();
            ++frames;
        }
        return frames;
    }

    Infrastructure::Services::ParentService parents;
};

TEST_F(BulletTest, PiercesAsManyBodiesAsItsPenetrationAndEndsInTheNext) {
    struct Case {
        bool penetration;
        int power;
        int hits;
    };
    // With piercing on, the hits are power + 1: a power of 2 goes through two bodies and ends in
    // the third. With it off, the power of 5 is ignored and the first body stops the bullet.
    for (const Case& c : {Case{false, 5, 1}, Case{true, 0, 1}, Case{true, 1, 2}, Case{true, 2, 3}}) {
        std::vector<Body> line;
        // Four bodies for at most three hits, so in each case at least one behind the last hit
        // must stay unhurt.
        for (float x : {2.f, 4.f, 6.f, 8.f}) line.push_back(Enemy({x, 0, 0}));
        Bullet& bullet = Launch({0, 1, 0}, {10, 1, 0}, c.penetration, c.power, false);
        const int frames = UntilGone(bullet);

        // A full flight takes 0.6 s, or 36 frames at 60 a second.
        EXPECT_LT(frames, 36) << "ended by its last hit, before the end of its flight; power " << c.power;
        for (int i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(line[i].lost(), i < c.hits ? 10.f : 0.f) << "body " << i << ", power " << c.power;
        for (Body& b : line) Remove(b);
        // One frame after the removal, so that the next line of bodies does not share the scene
        // with this one.
        Frame();
    }
}

TEST_F(BulletTest, PushesOnlyCreepsAndOnlyWhenPushing) {
    struct Case {
        bool creep;
        bool push;
        float pushed;
    };
    for (const Case& c : {Case{true, true, 4.f}, Case{false, true, 0.f}, Case{true, false, 0.f}}) {
        Body target = Enemy({3, 0, 0}, c.creep);
        // The flight runs along +x, so a push of 4 shows up as a velocity of 4 in x and nothing in
        // z.
        UntilGone(Launch({0, 1, 0}, {6, 1, 0}, false, 0, c.push));
        Frames(3);  // the velocity change lands at the next physics step
        EXPECT_FLOAT_EQ(target.lost(), 10.f);
        EXPECT_NEAR(target.rigidbody->velocity().x, c.pushed, 1e-3f) << c.creep << c.push;
        EXPECT_NEAR(target.rigidbody->velocity().z, 0.f, 1e-4f);
        Remove(target);
    }
}

TEST_F(BulletTest, AnUnobstructedBulletEndsExactlyAtItsPointAfterItsFlight) {
    const engine::Vec3 point{3, 1, -4};
    Bullet& bullet = Launch({0, 1, 0}, point, true, 1, true);
    // The way is (3, 0, -4), which has length 5, so the unit direction is (0.6, 0, -0.8).
    EXPECT_NEAR(glm::length(bullet.movingDirection() - engine::Vec3(0.6f, 0, -0.8f)), 0.f, 1e-5f);
    engine::Handle<Bullet> handle(&bullet);
    engine::Vec3 last{0};
    double gone = 0;
    // After the tweens of each frame, before its destructions.
    rt.AddHook(engine::Phase::Late, [&] {
        // Once the bullet is gone the hook leaves both values alone, so they keep the place and
        // time of its last living frame.
        if (handle.get() == nullptr) return;
        last = handle->transform().position();
        gone = engine::Time::Now();
    });
    for (int i = 0; i < 120 && handle.get(); ++i) Frame();
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_NEAR(glm::length(last - point), 0.f, 1e-5f);
    // The flight may end between frames, hence a tolerance of two and a half of them.
    EXPECT_NEAR(gone, Bullet::FlightSeconds, 2.5 / 60.0);
}

TEST_F(BulletTest, ABulletAimedAtItsOwnStartHitsButPushesNothing) {
    Body target = Enemy({0, 0, 0});
    // Start and target coincide, so there is no direction to normalise; dividing by the zero
    // length would give NaN.
    Bullet& bullet = Launch({0, 1, 0}, {0, 1, 0}, true, 1, true);
    EXPECT_EQ(bullet.movingDirection(), engine::Vec3(0.f));
    UntilGone(bullet);
    Frames(3);
    EXPECT_FLOAT_EQ(target.lost(), 10.f);
    const engine::Vec3 v = target.rigidbody->velocity();
    // A NaN push would spread into the body's velocity, and this line tells that apart from a
    // plain wrong value.
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.z));
    EXPECT_EQ(v, engine::Vec3(0.f));
}

TEST_F(BulletTest, BodiesWithoutAnEntityDoNotStopIt) {
    engine::SceneObject& wall = engine::CreateObject("wall");
    wall.transform().SetPosition({2, 1, 0});
    // The wall stands across the path at x = 2, before the enemy at 4. Piercing is off, so if the
    // wall counted as a hit the bullet would end there and the enemy would lose nothing.
    wall.AddComponent<physics::BoxCollider>().SetSize({0.5f, 3, 3});
    Body behind = Enemy({4, 0, 0});
    UntilGone(Launch({0, 1, 0}, {6, 1, 0}, false, 0, false));
    EXPECT_FLOAT_EQ(behind.lost(), 10.f);
}

}  // namespace
}  // namespace SkillTests
