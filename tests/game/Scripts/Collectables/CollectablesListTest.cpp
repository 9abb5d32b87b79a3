// The spawner's list of live pick-ups: each listed once, whichever way it leaves (destroyed now
// or at frame end, back to its pool, never made live), the newest last, empty after a clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/Scripts/Collectables/PickUpWorld.h"

#include "Scripts/Collectables/ExperienceCollectable.h"
#include "Scripts/Infrastructure/ObjectPools/ExperiencePool.h"
#include "Scripts/Infrastructure/Services/EnemyDeath/EnemyDeathService.h"

namespace PickUpTests {
namespace {

using Collectables::ExperienceCollectable;

struct PickUpList : PickUpWorld {
    const engine::Vec3 far{0.f, 0.f, 12.f};  // out of the hero's reach

    ExperienceCollectable& Crystal() {
        Get<S::EnemyDeath::EnemyDeathService>().CreateExperience(Hero().position() + far, 1.f);
        return *dynamic_cast<ExperienceCollectable*>(Spawner().Collectables.back().get());
    }

    // The list holds exactly `expected`, each once, in any order.
    void ExpectListed(std::vector<const Collectable*> expected) {
        std::vector<const Collectable*> listed;
        for (const auto& handle : Spawner().Collectables) listed.push_back(handle.get());
        std::sort(listed.begin(), listed.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(listed, expected);
    }
};

TEST_F(PickUpList, HoldsEachLivePickUpOnceWhicheverWayItLeaves) {
    ASSERT_TRUE(Spawner().Collectables.empty());
    std::vector<Collectable*> bombs;
    for (int i = 0; i < 5; ++i) bombs.push_back(&Place("Collectables/Bomb", far + engine::Vec3(2.f * i, 0.f, 0.f)));
    ExperienceCollectable& first = Crystal();
    ExperienceCollectable& second = Crystal();
    EXPECT_EQ(Spawner().Collectables.back().get(), &second) << "the newest last";
    bombs[2]->SetCollectablesSpawner(Spawner());  // linked again: still once
    ExpectListed({bombs[0], bombs[1], bombs[2], bombs[3], bombs[4], &first, &second});

    engine::DestroyImmediate(bombs[1]->object());
    ExpectListed({bombs[0], bombs[2], bombs[3], bombs[4], &first, &second});
    engine::Destroy(bombs[0]->object());
    Frames(1);
    ExpectListed({bombs[2], bombs[3], bombs[4], &first, &second});

    first.DestroyCollectable();  // back to its pool
    ASSERT_FALSE(first.object().activeSelf());
    ExpectListed({bombs[2], bombs[3], bombs[4], &second});
    // Dropped until the pool hands the same crystal out again: listed anew, last.
    const int queued = first.ExperiencePool->Count(*first.CollectablePrefab);
    std::vector<ExperienceCollectable*> others;
    ExperienceCollectable* got = nullptr;
    for (int i = 0; i < queued && got != &first; ++i) {
        got = &Crystal();
        if (got != &first) others.push_back(got);
    }
    ASSERT_EQ(got, &first) << "the pool hands it out again";
    EXPECT_EQ(Spawner().Collectables.back().get(), &first);
    for (ExperienceCollectable* other : others) other->DestroyCollectable();
    ExperienceCollectable& again = first;
    ExpectListed({bombs[2], bombs[3], bombs[4], &second, &again});

    // One that never went live gets no destroy callback, yet leaves the list with its memory.
    engine::SceneObject& idle = engine::CreateObject("idle");
    idle.SetActive(false);
    Collectable& never = idle.AddComponent<Collectable>();
    never.SetCollectablesSpawner(Spawner());
    engine::DestroyImmediate(idle);
    ExpectListed({bombs[2], bombs[3], bombs[4], &second, &again});
    engine::DestroyImmediate(bombs[4]->object());  // the last entry, after the gap it left
    engine::DestroyImmediate(bombs[2]->object());
    ExpectListed({bombs[3], &second, &again});

    Spawner().Disable();
    EXPECT_TRUE(Spawner().Collectables.empty());
    Frames(1);
    Collectable& after = Place("Collectables/Bomb", far);
    ExperienceCollectable& pooled = Crystal();
    ExpectListed({&after, &pooled});
}

}  // namespace
}  // namespace PickUpTests
