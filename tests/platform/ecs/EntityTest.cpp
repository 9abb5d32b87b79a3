// Entity lifetime: generations that make stale handles inert, value-initialised components,
// and the end of an entity with its last component.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ecs/Ecs.h"

namespace {

// Follows handles through creation, destruction and reuse of their slot, and checks that the world
// tells an old handle from the current one by generation, not by index alone. Most tests create an
// entity, end it through DestroyEntity or by deleting its last component, then create another that
// takes over the slot. Get is both accessor and adder, so reads written with Get also add the
// component when it is missing. Has is the query that adds nothing.
struct Health {
    float value;
    int hits;
    void* owner;
};
struct Speed {
    float value;
};
// An empty type works as a flag: its presence is all that is tested.
struct Marked {};

TEST(EcsEntity, ZeroHandleIsNeverAlive) {
    ecs::World world;
    const ecs::Entity first = world.NewEntity();
    // Slot 0 goes to a real entity, so an index of zero cannot by itself mean "no entity".
    EXPECT_EQ(first.index, 0u);
    EXPECT_FALSE(world.IsAlive(ecs::Entity{}));
    EXPECT_TRUE(world.IsAlive(first));
    EXPECT_FALSE(world.Has<Health>(ecs::Entity{}));
}

// The common stale case: a body keeps the handle of an entity whose slot now holds another.
struct StaleCase {
    std::string name;
    std::function<void(ecs::World&, ecs::Entity stale)> act;
};

// Each case performs one operation through a stale handle; the shared body then checks that the
// entity now in the slot kept its values and its set of components.
class EcsStaleHandle : public testing::TestWithParam<StaleCase> {};

TEST_P(EcsStaleHandle, LeavesTheEntityThatReusedTheSlotAlone) {
    ecs::World world;
    const ecs::Entity stale = world.NewEntity();
    world.Get<Health>(stale).value = 1;
    world.DestroyEntity(stale);

    const ecs::Entity fresh = world.NewEntity();
    // Without reuse the operation would hit an empty slot and the checks below would prove
    // nothing, hence ASSERT.
    ASSERT_EQ(fresh.index, stale.index) << "the test needs the slot to be reused";
    ASSERT_NE(fresh.generation, stale.generation);
    // The value 5 differs from the 9 that the Get cases write, and Speed is left off, so both an
    // overwritten and a wrongly added component would show.
    world.Get<Health>(fresh).value = 5;
    world.Get<Marked>(fresh);

    GetParam().act(world, stale);

    EXPECT_FALSE(world.IsAlive(stale));
    EXPECT_TRUE(world.IsAlive(fresh));
    EXPECT_EQ(world.Get<Health>(fresh).value, 5);
    EXPECT_TRUE(world.Has<Marked>(fresh));
    EXPECT_FALSE(world.Has<Speed>(fresh));
    EXPECT_EQ(world.EntityCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, EcsStaleHandle,
    testing::Values(
        StaleCase{"Has",
                  [](ecs::World& w, ecs::Entity e) {
                      EXPECT_FALSE(w.Has<Health>(e));
                      EXPECT_FALSE(w.Has<Marked>(e));
                  }},
        StaleCase{"GetExisting", [](ecs::World& w, ecs::Entity e) { w.Get<Health>(e).value = 9; }},
        StaleCase{"GetMissing", [](ecs::World& w, ecs::Entity e) { w.Get<Speed>(e).value = 9; }},
        StaleCase{"Del",
                  [](ecs::World& w, ecs::Entity e) {
                      // These are exactly the two components the fresh entity has. If Del went by
                      // index alone, it would strip both and end that entity.
                      w.Del<Health>(e);
                      w.Del<Marked>(e);
                  }},
        StaleCase{"Destroy", [](ecs::World& w, ecs::Entity e) { w.DestroyEntity(e); }}),
    [](const testing::TestParamInfo<StaleCase>& info) { return info.param.name; });

TEST(EcsEntity, GetAddsAZeroComponentEvenInAReusedSlot) {
    ecs::World world;
    const ecs::Entity before = world.NewEntity();
    Health& old = world.Get<Health>(before);
    // Every field is made non-zero, the pointer included, so anything left behind in the slot
    // would be seen by the checks on fresh.
    old = Health{7, 3, &old};
    world.Del<Health>(before);  // frees the slot and ends the entity

    const ecs::Entity after = world.NewEntity();
    EXPECT_FALSE(world.Has<Health>(after));
    const Health& fresh = world.Get<Health>(after);
    EXPECT_TRUE(world.Has<Health>(after));
    EXPECT_EQ(fresh.value, 0.0f);
    EXPECT_EQ(fresh.hits, 0);
    EXPECT_EQ(fresh.owner, nullptr);
}

TEST(EcsEntity, GetReturnsTheSameComponentOnceAdded) {
    ecs::World world;
    const ecs::Entity e = world.NewEntity();
    world.Get<Health>(e).hits = 2;
    world.Get<Health>(e).hits += 1;
    // Get adds on the first call and afterwards returns the same object, which is why the hits add
    // up to 2 + 1 = 3.
    EXPECT_EQ(&world.Get<Health>(e), &world.Get<Health>(e));
    EXPECT_EQ(world.Get<Health>(e).hits, 3);
}

TEST(EcsEntity, GetOnADeadEntityWritesNowhere) {
    ecs::World world;
    const ecs::Entity dead = world.NewEntity();
    world.DestroyEntity(dead);
    // The new entity takes over the freed slot, as the stale-handle tests assert for the same
    // sequence, so a write that ignored the generation would land on it.
    const ecs::Entity other = world.NewEntity();
    world.Get<Speed>(other).value = 2;

    // One type that the other entity lacks and one that it has: the first would expose a component
    // added by mistake, the second an overwritten value.
    world.Get<Health>(dead).value = 5;
    world.Get<Speed>(dead).value = 5;

    EXPECT_EQ(world.Get<Health>(dead).value, 0.0f) << "each dead Get starts from zero";
    EXPECT_FALSE(world.Has<Health>(dead));
    EXPECT_EQ(world.Get<Speed>(other).value, 2.0f);
    EXPECT_FALSE(world.Has<Health>(other));
    EXPECT_EQ(world.EntityCount(), 1u);
}

TEST(EcsEntity, NewEntityLivesUntilItLosesAComponent) {
    ecs::World world;
    const ecs::Entity e = world.NewEntity();
    // An entity with no components is still alive. What ends it is the removal of its last
    // component, so a Del that removes nothing must not count.
    world.Del<Health>(e);  // had nothing to lose
    EXPECT_TRUE(world.IsAlive(e));

    world.Get<Health>(e);
    world.Get<Marked>(e);
    world.Del<Health>(e);
    EXPECT_TRUE(world.IsAlive(e));
    // If this repeated Del lowered a component count, it would reach zero and end the entity while
    // Marked is still there.
    world.Del<Health>(e);  // already gone: still one component left
    EXPECT_TRUE(world.IsAlive(e));
    world.Del<Marked>(e);
    EXPECT_FALSE(world.IsAlive(e));
    EXPECT_EQ(world.EntityCount(), 0u);
}

TEST(EcsEntity, EmptyEntityCanBeDestroyed) {
    ecs::World world;
    const ecs::Entity e = world.NewEntity();
    world.DestroyEntity(e);
    EXPECT_FALSE(world.IsAlive(e));
    // Destroying twice is harmless: the stale handle is ignored and the entity count is not
    // lowered again.
    world.DestroyEntity(e);
    EXPECT_EQ(world.EntityCount(), 0u);
}

TEST(EcsEntity, DestroyRemovesEveryComponent) {
    ecs::World world;
    const ecs::Entity e = world.NewEntity();
    world.Get<Health>(e);
    world.Get<Speed>(e);
    world.Get<Marked>(e);
    world.DestroyEntity(e);

    const ecs::Entity reused = world.NewEntity();
    // The Has checks below mean something only when the slot is the same one.
    ASSERT_EQ(reused.index, e.index);
    EXPECT_FALSE(world.Has<Health>(reused));
    EXPECT_FALSE(world.Has<Speed>(reused));
    EXPECT_FALSE(world.Has<Marked>(reused));
    EXPECT_TRUE(world.IsAlive(reused)) << "a reused slot starts empty and alive";
}

TEST(EcsEntity, HandlesOfManyGenerationsStayDistinct) {
    ecs::World world;
    std::vector<ecs::Entity> old;
    for (int i = 0; i < 100; ++i) {
        const ecs::Entity e = world.NewEntity();
        world.Get<Speed>(e).value = static_cast<float>(i);
        old.push_back(e);
        // Speed is the sole component, so this ends the entity and frees its slot for the next
        // round, giving handles that differ by generation.
        world.Del<Speed>(e);
    }
    for (const ecs::Entity e : old) {
        EXPECT_FALSE(world.IsAlive(e));
    }
    const ecs::Entity live = world.NewEntity();
    for (const ecs::Entity e : old) {
        EXPECT_NE(e, live);
    }
}

TEST(EcsEntity, FlagsAreAddedTestedAndDeleted) {
    ecs::World world;
    const ecs::Entity e = world.NewEntity();
    // Keeps the entity alive when the flag is deleted at the end.
    world.Get<Speed>(e);
    EXPECT_FALSE(world.Has<Marked>(e));
    world.Get<Marked>(e);
    EXPECT_TRUE(world.Has<Marked>(e));
    world.Del<Marked>(e);
    EXPECT_FALSE(world.Has<Marked>(e));
    EXPECT_TRUE(world.IsAlive(e));
}

TEST(EcsEntity, WorldsAreIndependent) {
    ecs::World a;
    ecs::World b;
    const ecs::Entity inA = a.NewEntity();
    a.Get<Health>(inA).value = 1;
    const ecs::Entity inB = b.NewEntity();
    // Both worlds hand out the same first handle. That makes the test meaningful: equal handles
    // must still lead to separate components.
    ASSERT_EQ(inA, inB);
    EXPECT_FALSE(b.Has<Health>(inB));
    b.Get<Health>(inB).value = 2;
    EXPECT_EQ(a.Get<Health>(inA).value, 1.0f);
}

}  // namespace
