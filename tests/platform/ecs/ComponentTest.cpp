// Components with owning members: constructed on Get, destroyed with their entity, by Del, by
// one-frame removal and with the world, and never moved while they exist.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "ecs/Ecs.h"

namespace {

// Counts live Tracked objects in a static counter, so a component member that is leaked or
// destroyed twice shows up as a wrong number. Fill loads an Owner with a known amount of them, and
// the tests compare the counter after the component goes by different routes. The last test looks
// at addresses instead and checks that a reference from Get survives growth and reuse of the
// storage. The counter outlives each test, so SetUp resets it.
struct Tracked {
    static inline int live = 0;
    Tracked() { ++live; }
    // Copies count too, or their destructors would push the counter too low. Declaring this also
    // suppresses the implicit move constructor, so moves are counted here.
    Tracked(const Tracked&) { ++live; }
    // Assignment changes an existing object and creates none, so it leaves the counter alone.
    Tracked& operator=(const Tracked&) = default;
    ~Tracked() { --live; }
};

struct Owner {
    std::vector<ecs::Entity> dependants;
    std::map<int, Tracked> effects;
    std::vector<Tracked> items;
    std::weak_ptr<int> body;
    Tracked own;
};

struct Other {
    int value;
};

class EcsComponent : public testing::Test {
protected:
    void SetUp() override { Tracked::live = 0; }

    // Brings an Owner to six Tracked objects: three items, two map entries created by operator[],
    // and the member own that came with the Owner itself.
    static void Fill(Owner& owner) {
        owner.items.resize(3);
        owner.effects[1];
        owner.effects[2];
        owner.dependants.push_back(ecs::Entity{4, 1});
    }
};

TEST_F(EcsComponent, OwningMembersAreDestroyedWithTheEntity) {
    ecs::World world;
    const ecs::Entity e = world.NewEntity();
    Fill(world.Get<Owner>(e));
    world.Get<Other>(e);
    EXPECT_EQ(Tracked::live, 6);

    world.DestroyEntity(e);
    EXPECT_EQ(Tracked::live, 0);
}

TEST_F(EcsComponent, DelDestroysTheComponent) {
    ecs::World world;
    const ecs::Entity e = world.NewEntity();
    Fill(world.Get<Owner>(e));
    // The second component keeps the entity alive once Owner is gone. In the next test Owner is
    // the sole component, so the same Del also ends the entity.
    world.Get<Other>(e);
    world.Del<Owner>(e);
    EXPECT_EQ(Tracked::live, 0);
    EXPECT_TRUE(world.IsAlive(e));
}

TEST_F(EcsComponent, LastDelDestroysTheComponent) {
    ecs::World world;
    const ecs::Entity e = world.NewEntity();
    Fill(world.Get<Owner>(e));
    world.Del<Owner>(e);
    EXPECT_EQ(Tracked::live, 0);
    EXPECT_FALSE(world.IsAlive(e));
}

TEST_F(EcsComponent, WorldDestroysWhatIsLeft) {
    {
        // The inner scope destroys the world before the counter is read again, taking 50 * 6 = 300
        // objects with it.
        ecs::World world;
        for (int i = 0; i < 50; ++i) {
            Fill(world.Get<Owner>(world.NewEntity()));
        }
        EXPECT_EQ(Tracked::live, 50 * 6);
    }
    EXPECT_EQ(Tracked::live, 0);
}

TEST_F(EcsComponent, OneFrameRemovalDestroysTheComponent) {
    ecs::World world;
    ecs::SystemList list(world);
    list.MarkOneFrame<Owner>();
    const ecs::Entity e = world.NewEntity();
    Fill(world.Get<Owner>(e));
    // No systems were added, so this run does nothing but the removal at its end.
    list.Run();
    EXPECT_EQ(Tracked::live, 0);
}

TEST_F(EcsComponent, ReusedSlotStartsEmpty) {
    ecs::World world;
    const ecs::Entity first = world.NewEntity();
    Fill(world.Get<Owner>(first));
    world.DestroyEntity(first);

    const ecs::Entity second = world.NewEntity();
    const Owner& fresh = world.Get<Owner>(second);
    EXPECT_TRUE(fresh.items.empty());
    EXPECT_TRUE(fresh.effects.empty());
    EXPECT_TRUE(fresh.dependants.empty());
    // The one left is fresh.own; the six from the first Owner went with its entity.
    EXPECT_EQ(Tracked::live, 1);
}

TEST_F(EcsComponent, DeadEntityValuesDoNotPileUp) {
    ecs::World world;
    const ecs::Entity dead = world.NewEntity();
    world.DestroyEntity(dead);
    for (int i = 0; i < 10; ++i) {
        // Get on a dead handle yields a throwaway value. If those values were kept, ten rounds
        // would leave 60 objects.
        Fill(world.Get<Owner>(dead));
    }
    EXPECT_EQ(Tracked::live, 6) << "only the latest throwaway value is held";
    EXPECT_TRUE(world.Get<Owner>(dead).items.empty());
}

// A system holds a reference while a deep callback adds and removes the same type elsewhere.
TEST_F(EcsComponent, ReferencesSurviveOtherEntitiesChanges) {
    ecs::World world;
    const ecs::Entity held = world.NewEntity();
    Owner& owner = world.Get<Owner>(held);
    Fill(owner);

    std::vector<ecs::Entity> others;
    for (int i = 0; i < 5000; ++i) {
        const ecs::Entity e = world.NewEntity();
        // Thousands of additions make the storage grow while the reference to the held Owner is
        // outstanding.
        world.Get<Owner>(e).items.resize(1);
        others.push_back(e);
    }
    // Owner is the sole component here, so each Del also ends its entity, 2500 in all.
    for (std::size_t i = 0; i < others.size(); i += 2) {
        world.Del<Owner>(others[i]);
    }
    // 3000 additions are more than the 2500 that were removed, so freed places alone cannot hold
    // them.
    for (int i = 0; i < 3000; ++i) {
        world.Get<Owner>(world.NewEntity());
    }

    EXPECT_EQ(&owner, &world.Get<Owner>(held));
    EXPECT_EQ(owner.items.size(), 3u);
    EXPECT_EQ(owner.effects.size(), 2u);
}

}  // namespace
