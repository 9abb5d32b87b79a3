/*
 * Checks the layer matrix on its own, then its effect on contacts and moving bodies, and last the
 * sphere queries that filter by layer mask. The matrix tests edit a Layers object or load one from
 * a temporary JSON asset, and hand it to the physics world with SetLayers before stepping. The
 * query tests share a fixture whose buffer receives the colliders found; a query returns how many
 * it wrote, and that count says how much of the buffer may be read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "Support.h"

namespace {

using namespace physics_test;
using engine::Vec3;

// These numbers must match the positions in the JSON name list below, where a name's index is its
// layer: "Hero" stands at index 3 and "HeroSkill" at 9.
constexpr int kHero = 3, kEnemy = 8, kHeroSkill = 9, kCollectable = 6, kCollected = 7;

TEST(Layers, MatrixIsSymmetricAndEverythingTouchesByDefault) {
    physics::Layers layers;
    EXPECT_EQ(layers.Name(0), "Default");
    for (int a = 0; a < 32; ++a) EXPECT_EQ(layers.CollisionMask(a), physics::Layers::kAll);
    // One call clears the pair in both directions, so the order of the two layers does not matter.
    layers.SetCollides(kHeroSkill, kHero, false);
    EXPECT_FALSE(layers.Collides(kHero, kHeroSkill));
    EXPECT_FALSE(layers.Collides(kHeroSkill, kHero));
    EXPECT_TRUE(layers.Collides(kHeroSkill, kEnemy));
    EXPECT_EQ(layers.CollisionMask(kHero), ~physics::Layers::Bit(kHeroSkill));
    // Layer numbers outside 0..31 collide with nothing instead of failing. In the same spirit an
    // unknown name gives -1, and MaskOf leaves it out of the mask.
    EXPECT_FALSE(layers.Collides(-1, 0));
    EXPECT_FALSE(layers.Collides(0, 32));
    layers.SetName(kEnemy, "Enemy");
    layers.SetName(kHero, "Hero");
    EXPECT_EQ(layers.FromName("Enemy"), kEnemy);
    EXPECT_EQ(layers.FromName("Nobody"), -1);
    EXPECT_EQ(layers.MaskOf({"Enemy", "Hero", "Nobody"}), physics::Layers::Bit(kEnemy) | physics::Layers::Bit(kHero));
}

TEST(Layers, ReadFromAnAuthoredAsset) {
    // The process id keeps test processes that run at the same time out of each other's directory.
    const auto root = std::filesystem::temp_directory_path() / ("physics-layers-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Resources" / "Physics");
    std::ofstream(root / "Resources" / "Physics" / "Layers.json")
        << R"({"names": ["Default", "", "", "Hero", "", "", "Collectable", "Collected", "Enemy", "HeroSkill"],
               "ignore": [[9, 3], [7, 3], [8, 8]]})";
    // Layer 40 lies outside the 32 layers, so loading this asset has to throw.
    std::ofstream(root / "Resources" / "Physics" / "Bad.json") << R"({"ignore": [[9, 40]]})";
    {
        engine::RuntimeOptions options;
        options.assetRoot = root.string();
        engine::Runtime rt(std::move(options));
        const auto& layers = rt.resources().Load<physics::Layers>("Physics/Layers");
        EXPECT_EQ(layers.FromName("HeroSkill"), kHeroSkill);
        EXPECT_FALSE(layers.Collides(kHero, kHeroSkill));
        EXPECT_FALSE(layers.Collides(kCollected, kHero));
        EXPECT_FALSE(layers.Collides(kEnemy, kEnemy));
        EXPECT_TRUE(layers.Collides(kEnemy, kHero));
        EXPECT_THROW(rt.resources().Load<physics::Layers>("Physics/Bad"), engine::LoadError);
    }
    // The inner block has ended by now, so the runtime that read these assets is gone before they
    // are deleted.
    std::filesystem::remove_all(root);
}

TEST(Layers, MatrixDecidesWhichContactsHappen) {
    engine::Runtime rt;
    physics::Layers layers;
    layers.SetCollides(kHeroSkill, kHero, false);
    physics::World::Of(rt).SetLayers(layers);
    std::vector<std::string> log;
    auto& hero = Enemy("hero", {0, 0, 0}, kHero).object();
    hero.AddComponent<ContactLog>().log = &log;
    // At 1.2 apart the two capsules, each 0.5 in radius, do not touch, so the log holds trigger
    // messages only. The blast reaches 1.5 from the midpoint and covers both.
    Enemy("enemy", {1.2f, 0, 0}, kEnemy).object().AddComponent<ContactLog>().log = &log;
    TriggerSphere("blast", {0.6f, 1, 0}, 1.5f, kHeroSkill);
    Step(rt);
    EXPECT_EQ(log, std::vector<std::string>{"enemy trigger-enter blast"});

    // Allowed again: the pair appears at the next step.
    log.clear();
    layers.SetCollides(kHeroSkill, kHero, true);
    physics::World::Of(rt).SetLayers(layers);
    Step(rt);
    EXPECT_EQ(log, std::vector<std::string>{"hero trigger-enter blast"});

    // An object moving to a layer that does not touch leaves its contacts.
    log.clear();
    layers.SetCollides(kCollected, kHeroSkill, false);
    physics::World::Of(rt).SetLayers(layers);
    // Unlike switching an object off, a change of layer does report an exit for the contact it
    // ends.
    hero.SetLayer(kCollected);
    Step(rt);
    EXPECT_EQ(log, std::vector<std::string>{"hero trigger-exit blast"});
}

TEST(Layers, BodiesOnLayersThatDoNotTouchPassThroughEachOther) {
    engine::Runtime rt;
    physics::Layers layers;
    layers.SetCollides(kEnemy, kEnemy, false);
    physics::World::Of(rt).SetLayers(layers);
    auto& a = Enemy("a", {-2, 0, 0}, kEnemy);
    auto& b = Enemy("b", {2, 0, 0}, kEnemy);
    auto& c = Enemy("c", {0, 0, 5}, kHero);
    auto& d = Enemy("d", {-2, 0, 5}, kEnemy);
    a.SetVelocity({5, 0, 0});
    b.SetVelocity({-5, 0, 0});
    d.SetVelocity({5, 0, 0});
    // Forty steps at 0.1 carry a and b 4 units each, so they swap places if nothing stops them.
    // The pair at z = 5 is the counterpart: d is on the same layer as a and b, but c is on one it
    // still touches.
    Step(rt, 40);
    EXPECT_GT(a.position().x, 1.9f);
    EXPECT_LT(b.position().x, -1.9f);
    EXPECT_GT(c.position().x, 0.5f);  // shoved by d
    EXPECT_LT(d.position().x, c.position().x - 0.9f);
}

class Queries : public ::testing::Test {
protected:
    engine::Runtime rt;
    physics::Collider* hits[8] = {};
    // Reads the buffer left by the last query, so n must not exceed the count that query returned.
    // Sorting keeps the checks independent of the order in which colliders are found.
    std::vector<std::string> Names(int n) const {
        std::vector<std::string> names;
        for (int i = 0; i < n; ++i) names.push_back(hits[i]->object().name());
        std::sort(names.begin(), names.end());
        return names;
    }
    int Query(Vec3 at, float radius, std::uint32_t mask, int capacity = 8) {
        return physics::OverlapSphere(at, radius, mask, hits, capacity);
    }
};

TEST_F(Queries, OverlapSphereFindsLiveCollidersOnTheMaskedLayersInThreeDimensions) {
    TriggerSphere("near", {1, 0.2f, 0}, 0.3f, kCollectable);
    TriggerSphere("edge", {2.2f, 0.2f, 0}, 0.3f, kCollectable);  // reaches to 1.9
    TriggerSphere("far", {3, 0.2f, 0}, 0.3f, kCollectable);
    TriggerSphere("taken", {0.5f, 0.2f, 0}, 0.3f, kCollected);
    TriggerSphere("high", {0, 5, 0}, 0.3f, kCollectable);
    TriggerSphere("off", {0, 0.2f, 0}, 0.3f, kCollectable).object().SetActive(false);
    Object("wall", {0, 0, 1.5f}, kEnemy).AddComponent<physics::BoxCollider>();
    Enemy("enemy", {-1.5f, 0, 0}, kEnemy);

    const std::uint32_t collectable = physics::Layers::Bit(kCollectable);
    ASSERT_EQ(Query({0, 0, 0}, 2, collectable), 2);
    EXPECT_EQ(Names(2), (std::vector<std::string>{"edge", "near"}));
    ASSERT_EQ(Query({0, 0, 0}, 2, physics::Layers::Bit(kEnemy)), 2);
    EXPECT_EQ(Names(2), (std::vector<std::string>{"enemy", "wall"}));
    // Without a layer filter the hits are near, edge, taken, wall and enemy. The far and high
    // spheres are out of reach and the inactive one is skipped.
    EXPECT_EQ(Query({0, 0, 0}, 2, physics::Layers::kAll), 5);
    EXPECT_EQ(Query({0, 0, 0}, 2, physics::Layers::kAll, 3), 3);  // the buffer bounds it
    EXPECT_EQ(Query({0, 0, 0}, 2, 0), 0);
    // The high sphere is missed from the origin but found from y = 4, so height counts in the
    // distance.
    EXPECT_EQ(Query({0, 4, 0}, 1, collectable), 1);
}

TEST_F(Queries, SeeMovesLayerChangesAndNewCollidersAtOnce) {
    auto& gem = TriggerSphere("gem", {10, 0, 0}, 0.3f, kCollectable);
    const std::uint32_t collectable = physics::Layers::Bit(kCollectable);
    EXPECT_EQ(Query({10, 0, 0}, 1, collectable), 1);  // before any step
    // The move is queried after a step, while the changes of layer, radius and active state below
    // are queried with no step in between.
    gem.transform().SetPosition({0, 0, 0});
    Step(rt);
    EXPECT_EQ(Query({10, 0, 0}, 1, collectable), 0);
    EXPECT_EQ(Query({0, 0, 0}, 1, collectable), 1);
    gem.object().SetLayer(kCollected);
    EXPECT_EQ(Query({0, 0, 0}, 1, collectable), 0);
    gem.object().SetLayer(kCollectable);
    gem.SetRadius(3);
    EXPECT_EQ(Query({2.5f, 0, 0}, 0.1f, collectable), 1);
    gem.object().SetActive(false);
    EXPECT_EQ(Query({0, 0, 0}, 1, collectable), 0);
}

TEST_F(Queries, MatchExactShapesOfEveryKind) {
    auto& box = Object("box", {0, 0, 0}).AddComponent<physics::BoxCollider>();
    box.SetSize({2, 2, 2});
    box.transform().SetEulerAngles({0, 45, 0});
    auto& capsule = Object("capsule", {10, 0, 0}).AddComponent<physics::CapsuleCollider>();
    capsule.SetHeight(4);
    Step(rt);  // queries see the turn once a step has read it
    // The box's corner reaches to 1.414 along x after the turn.
    EXPECT_EQ(Query({1.6f, 0, 0}, 0.25f, physics::Layers::kAll), 1);
    // The gap from the corner is 1.6 - 1.414 = 0.186, so a radius of 0.25 reaches it and 0.15 does
    // not.
    EXPECT_EQ(Query({1.6f, 0, 0}, 0.15f, physics::Layers::kAll), 0);
    // An unturned box would have its corner at (1, 1), only 0.14 away, and be hit. Turned, its
    // face is about 0.56 away.
    EXPECT_EQ(Query({1.1f, 0, 1.1f}, 0.2f, physics::Layers::kAll), 0);  // beside the face
    // With height 4 and radius 0.5 the capsule's straight part runs to y = 1.5, so at 1.4 the side
    // is at x = 10.5, a gap of 0.1. Its top is at y = 2, which leaves 0.2 to the next query.
    EXPECT_EQ(Query({10.6f, 1.4f, 0}, 0.15f, physics::Layers::kAll), 1);  // the core's side
    EXPECT_EQ(Query({10, 2.2f, 0}, 0.15f, physics::Layers::kAll), 0);     // above the cap
}

}  // namespace
