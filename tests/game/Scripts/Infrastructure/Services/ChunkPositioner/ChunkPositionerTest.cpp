// The endless ground: the pool and the first tile of a reset, the eight neighbours laid around
// the nearest tile, the look picked by the level number, recycling behind a walking hero, and the
// recovery when the hero leaves every tile behind at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "game/Scripts/Player/HeroWorld.h"
#include "game/Scripts/Infrastructure/AssetFixture.h"
#include "Scripts/Infrastructure/Services/ChunkPositioner/Chunk.h"
#include "Scripts/Infrastructure/Services/ChunkPositioner/ChunkPositioner.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"

namespace HeroTests {
namespace {

using Infrastructure::Services::Chunk;
using Infrastructure::Services::ChunkPositioner;

// The shipped tiles: wide enough that the ground covers a wide window's view of the fight.
constexpr float kTile = 60.f;

class ChunkPositionerTest : public HeroWorld {
protected:
    ChunkPositioner& Ground() { return Get<ChunkPositioner>(); }
    int& Level() { return Get<Infrastructure::Services::PersistentProgressService>().Progress().GameStats.CurrentLevel; }
    std::vector<engine::Vec2> ActivePositions() {
        std::vector<engine::Vec2> out;
        for (const auto& chunk : Ground().chunks()) {
            const engine::Vec3 p = chunk->transform().position();
            out.emplace_back(std::round(p.x * 100) / 100, std::round(p.z * 100) / 100);
        }
        std::sort(out.begin(), out.end(), [](engine::Vec2 a, engine::Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
        return out;
    }
    int TilesInScene() {
        std::vector<Chunk*> all;
        rt.scene().FindAll(all, true);
        return static_cast<int>(all.size());
    }
};

TEST_F(ChunkPositionerTest, AResetLeavesOneTileAtTheOriginAndTheRestInThePool) {
    Ground().CustomReset();
    ASSERT_EQ(Ground().chunks().size(), 1u);
    EXPECT_EQ(Ground().chunks()[0]->transform().position(), engine::Vec3(0));
    EXPECT_TRUE(Ground().chunks()[0]->object().activeSelf());
    EXPECT_EQ(Ground().poolCount(), 29u);
    EXPECT_FLOAT_EQ(Ground().chunkWidth(), kTile);
    EXPECT_NEAR(Ground().diagonal(), kTile * 1.4142135f, 1e-4f);

    Ground().CustomReset();  // the next run
    Frames(1);
    EXPECT_EQ(TilesInScene(), 30) << "the old tiles are gone";
}

TEST_F(ChunkPositionerTest, TheFirstStepLaysTheEightNeighboursOfTheOriginTile) {
    Ground().Disable();
    Ground().CustomReset();
    StartRun();
    EXPECT_EQ(Ground().chunks().size(), 1u);
    Ground().Step();
    const std::vector<engine::Vec2> expected = {{-kTile, -kTile}, {-kTile, 0}, {-kTile, kTile},
                                                {0, -kTile},      {0, 0},      {0, kTile},
                                                {kTile, -kTile},  {kTile, 0},  {kTile, kTile}};
    EXPECT_EQ(ActivePositions(), expected);
    Ground().Step();
    EXPECT_EQ(ActivePositions(), expected) << "taken places are not laid twice";
}

TEST_F(ChunkPositionerTest, TheLevelNumberPicksTheLookInTurn) {
    ASSERT_EQ(Ground().groundPrefabs().size(), 3u);
    Level() = 7;  // 7 mod 3 = 1: the second look
    Ground().CustomReset();
    EXPECT_EQ(Ground().chunks()[0]->object().name(), Ground().groundPrefabs()[1]->root["name"].get<std::string>());
    Level() = 9;
    Ground().CustomReset();
    EXPECT_EQ(Ground().chunks()[0]->object().name(), Ground().groundPrefabs()[0]->root["name"].get<std::string>());
}

TEST_F(ChunkPositionerTest, TilingRunsOnlyWhileEnabledAndNeedsAHero) {
    // The hero choice has reset the ground and switched the tiling on; its hero taken away.
    Factory().CustomReset();
    Ground().CustomReset();
    Frames(3);
    EXPECT_EQ(Ground().chunks().size(), 1u) << "no hero, no tiling";
    StartRun();
    EXPECT_EQ(Ground().chunks().size(), 9u);

    Ground().Disable();
    Factory().PlayerTransform->SetPosition({40.f, 0.f, 0.f});
    Frames(3);
    EXPECT_EQ(Ground().chunks().size(), 9u) << "the tiles stay where they are";
}

TEST_F(ChunkPositionerTest, AHeroFarFromEveryTileGetsGroundAgainAtOnce) {
    Ground().Disable();
    Ground().CustomReset();
    StartRun();
    Ground().Step();
    // A jump (or a spawn point far from the origin): every tile is behind at once.
    const engine::Vec3 far{10 * kTile + 3.f, 0.f, -3 * kTile + 2.f};
    Factory().PlayerTransform->SetPosition(far);
    Ground().Step();
    EXPECT_TRUE(Ground().chunks().empty()) << "all recycled";
    Ground().Step();
    ASSERT_EQ(Ground().chunks().size(), 9u);
    EXPECT_EQ(Ground().chunks().size() + Ground().poolCount(), 30u);
    const std::vector<engine::Vec2> around = ActivePositions();
    EXPECT_NE(std::find(around.begin(), around.end(), engine::Vec2(10 * kTile, -3 * kTile)), around.end())
        << "the grid point under the hero";
}

TEST_F(ChunkPositionerTest, GroundDataThatCannotTileIsRejected) {
    auto& factory = Factory();
    auto& progress = Get<Infrastructure::Services::PersistentProgressService>();
    TestSupport::AssetFixture assets;
    engine::Runtime inner(assets.Options());
    EXPECT_THROW((ChunkPositioner{factory, progress}), std::runtime_error) << "no tile templates";

    assets.Write("Environments/Ground/Pebble", R"({"name": "Pebble", "components": [{"type": "Chunk"}],
        "children": [{"name": "Floor", "components": [{"type": "Renderer", "boundsSize": [0.8, 0.1, 0.8]}]}]})");
    ChunkPositioner narrow(factory, progress);
    EXPECT_THROW(narrow.CustomReset(), std::runtime_error) << "a tile no wider than 1 counts its neighbours as taken";
}

}  // namespace
}  // namespace HeroTests
