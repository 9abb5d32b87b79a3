// A run of the hero as the game plays it: scripted joystick input walks it over the endless
// ground, enemies' damage reaches it through its entity and its armour until it falls, and it
// picks up what lies on the collectable layer.
#include <gtest/gtest.h>

#include <cmath>

#include "physics/Collider.h"

#include "HeroWorld.h"
#include "Scripts/Infrastructure/Services/ChunkPositioner/ChunkPositioner.h"
#include "Scripts/Collectables/Collectable.h"
#include "Scripts/Ecs/Helper/Extension.h"
#include "Scripts/Infrastructure/Services/ChunkPositioner/Chunk.h"
#include "Scripts/Player/PlayerHealth.h"

namespace HeroTests {
namespace {

using Infrastructure::StaticData::UpgradeType;

class HeroRun : public HeroWorld {};

TEST_F(HeroRun, WalksOverManyTilesWithATileAlwaysUnderItAndThePoolNeverOverdrawn) {
    // The hero choice has laid the first tile and switched the tiling on.
    auto& ground = Get<Infrastructure::Services::ChunkPositioner>();
    engine::SceneObject& hero = StartRun();
    const float width = ground.chunkWidth();
    ASSERT_FLOAT_EQ(width, 60.f);  // the shipped tiles

    // A long diagonal-ish walk: forward, then right, so the hero crosses rows and columns.
    const engine::Vec3 start = hero.transform().position();
    size_t mostActive = 0;
    for (int frame = 0; frame < 1500; ++frame) {
        rt.input().SetJoystick(frame < 900 ? engine::Vec2(0.3f, 1.f) : engine::Vec2(1.f, -0.2f));
        Frames(1);
        const engine::Vec3 at = hero.transform().position();
        bool covered = false;
        for (const auto& chunk : ground.chunks()) {
            const engine::Vec3 c = chunk->transform().position();
            covered = covered || (std::fabs(c.x - at.x) <= width / 2 + 1e-3f && std::fabs(c.z - at.z) <= width / 2 + 1e-3f);
        }
        ASSERT_TRUE(covered) << "no tile under the hero at frame " << frame << " (" << at.x << ", " << at.z << ")";
        ASSERT_LE(ground.chunks().size(), 28u) << "frame " << frame;
        ASSERT_GT(ground.poolCount(), 0u) << "frame " << frame;
        ASSERT_EQ(ground.chunks().size() + ground.poolCount(), 30u);
        mostActive = std::max(mostActive, ground.chunks().size());
    }
    EXPECT_GT(engine::Distance(start, hero.transform().position()), 100.f) << "the walk crossed many tiles";
    EXPECT_GE(mostActive, 9u);
    std::vector<Infrastructure::Services::Chunk*> tiles;
    rt.scene().FindAll(tiles, true);
    EXPECT_EQ(tiles.size(), 30u) << "tiles are recycled, never made anew";
}

TEST_F(HeroRun, EnemyDamageThroughTheEntityAndArmourKillsItExactlyOnce) {
    StartRun();
    Stat(UpgradeType::Armor) = 2.f;
    const ecs::Entity hero = Factory().PlayerEntity;
    const float full = Hp().Value();
    ASSERT_EQ(full, 100.f);

    Ecs::Helper::Extension::AddDamage(hero, 10.f, false);
    Frames(1);
    EXPECT_FLOAT_EQ(Hp().Value(), full - 5.f) << "armour 2 halves a hit of 10";

    // Hits keep landing after the fall (a melee crowd, ranged shots): one report only. The lost
    // run switches the hero's intake off; it is kept on here so the hits do land.
    auto& health = *Factory().Player->GetComponent<Player::PlayerHealth>();
    for (int i = 0; i < 30; ++i) {
        Ecs::Helper::Extension::AddDamage(hero, 20.f, false);
        Frames(1);
        health.ShouldCollectDamage = true;
    }
    EXPECT_LT(Hp().Value(), 0.f) << "hit points have no lower bound";
    EXPECT_EQ(LostRuns(), 1);
}

TEST_F(HeroRun, CollectsWhatLiesOnTheCollectableLayerWithinItsRadius) {
    engine::SceneObject& hero = StartRun();
    const engine::Vec3 at = hero.transform().position();
    auto place = [&](const char* name, engine::Vec3 offset, int layer) -> engine::SceneObject& {
        engine::SceneObject& item = engine::CreateObject(name);
        item.SetLayer(layer);
        item.transform().SetPosition(at + offset);
        item.AddComponent<physics::SphereCollider>().SetTrigger(true);
        item.AddComponent<Collectables::Collectable>();
        return item;
    };
    engine::SceneObject& coin = place("Coin", {1.5f, 0.3f, 0.f}, Collectables::Collectable::CollectableLayer);
    engine::SceneObject& enemyLayer = place("Elsewhere", {1.f, 0.3f, 0.f}, 8);
    engine::SceneObject& far = place("Far", {6.f, 0.3f, 0.f}, Collectables::Collectable::CollectableLayer);
    Frames(2);

    EXPECT_EQ(coin.layer(), Collectables::Collectable::CollectedLayer);
    auto* collected = coin.GetComponent<Collectables::Collectable>();
    EXPECT_EQ(collected->Target.get(), hero.transform().Find("CollectPoint"));
    EXPECT_EQ(collected->PlayerStatsService, &Stats());
    EXPECT_EQ(enemyLayer.layer(), 8);
    EXPECT_EQ(far.layer(), Collectables::Collectable::CollectableLayer);
}

}  // namespace
}  // namespace HeroTests
