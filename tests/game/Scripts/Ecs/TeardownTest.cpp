// Teardown at the end of each frame run: flagged entities go with their dependents, dependents
// that died already are left alone, and nothing else is touched.
#include "EcsFixture.h"
#include "Scripts/Ecs/Destroy/DestroyComponents.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Projectiles/ProjectileComponents.h"
#include "Scripts/Ecs/TimerBehaviour/Timer.h"

namespace EcsTests {
namespace {

using Ecs::Destroy::DestroyableHolder;
using Ecs::Destroy::DestroyFlag;
using Ecs::Destroy::PreDestroyFlag;
using Ecs::Flags::EnemyFlag;
using Ecs::TimerBehaviour::Timer;

// The helpers build the smallest entity that stands for an enemy or a running timer; requests and
// holder lists stay in each test, so the cause of a death is visible there.
class Teardown : public EcsFixture {
protected:
    ecs::Entity Enemy() {
        const ecs::Entity e = world().NewEntity();
        // Called for its side effect: Get on an entity that lacks the component adds it, which is
        // how these tests set flags.
        world().Get<EnemyFlag>(e);
        return e;
    }
    ecs::Entity TimerEntity(float seconds) {
        const ecs::Entity e = world().NewEntity();
        world().Get<Timer>(e).EstimateTime = seconds;
        return e;
    }
};

TEST_F(Teardown, FlaggedEntityIsDestroyedInTheNextRun) {
    const ecs::Entity enemy = Enemy();
    const ecs::Entity bystander = Enemy();
    world().Get<PreDestroyFlag>(enemy);
    world().Get<PreDestroyFlag>(enemy);  // flagging twice changes nothing

    Frame();

    EXPECT_FALSE(world().IsAlive(enemy));
    // The bystander carries the same EnemyFlag, so the request is all that tells the two apart.
    EXPECT_TRUE(world().IsAlive(bystander));
    EXPECT_FALSE(world().Has<PreDestroyFlag>(bystander));
    EXPECT_FALSE(world().Has<DestroyFlag>(bystander));
}

TEST_F(Teardown, EntityCarryingOnlyTheRequestIsDestroyedNotLeftBehind) {
    const ecs::Entity bare = world().NewEntity();
    world().Get<PreDestroyFlag>(bare);
    // Counted with the bare entity already in the world, so the subtraction below cannot wrap and
    // a drop of one means that entity alone went.
    const std::size_t before = world().EntityCount();

    Frame();

    EXPECT_FALSE(world().IsAlive(bare));
    EXPECT_EQ(world().EntityCount(), before - 1);
}

TEST_F(Teardown, DependentsDieWithTheirHolderInTheSameRun) {
    const ecs::Entity projectile = world().NewEntity();
    world().Get<Ecs::Projectiles::LookAt>(projectile);
    // Five seconds is far longer than one frame, so a timer running out cannot explain these
    // deaths.
    const ecs::Entity mover = TimerEntity(5);
    const ecs::Entity returner = TimerEntity(5);
    world().Get<DestroyableHolder>(projectile).Entities = {mover, returner};
    world().Get<PreDestroyFlag>(projectile);

    Frame();

    EXPECT_FALSE(world().IsAlive(projectile));
    EXPECT_FALSE(world().IsAlive(mover));
    EXPECT_FALSE(world().IsAlive(returner));
    EXPECT_EQ(world().EntityCount(), 0u);
}

TEST_F(Teardown, HolderNotFlaggedKeepsItsDependents) {
    const ecs::Entity projectile = world().NewEntity();
    const ecs::Entity mover = TimerEntity(5);
    // Being listed is not a request: without PreDestroyFlag on the holder, the list must have no
    // effect.
    world().Get<DestroyableHolder>(projectile).Entities = {mover};

    Frame();

    EXPECT_TRUE(world().IsAlive(projectile));
    EXPECT_TRUE(world().IsAlive(mover));
}

TEST_F(Teardown, StaleEntriesSpareTheEntitiesThatReusedTheirSlots) {
    const ecs::Entity projectile = world().NewEntity();
    world().Get<Ecs::Projectiles::LookAt>(projectile);
    const ecs::Entity oldMover = TimerEntity(1);
    world().Get<DestroyableHolder>(projectile).Entities = {oldMover};
    // The mover ended on its own; a new entity may take its slot.
    world().DestroyEntity(oldMover);
    // Has to come after DestroyEntity, so that the freed slot is on offer, and before the frame,
    // so that it is alive while the stale entry is handled. A teardown that compared slots alone
    // would kill it in place of oldMover.
    const ecs::Entity newcomer = Enemy();
    world().Get<PreDestroyFlag>(projectile);

    Frame();

    EXPECT_FALSE(world().IsAlive(projectile));
    EXPECT_TRUE(world().IsAlive(newcomer));
}

TEST_F(Teardown, HolderListingItselfOrAnotherFlaggedHolderIsDestroyedOnce) {
    const ecs::Entity first = world().NewEntity();
    const ecs::Entity second = world().NewEntity();
    const ecs::Entity shared = TimerEntity(1);
    // The two lists form a cycle. Counting flags and entries, first comes up three times, second
    // twice and shared twice, so whatever the order, teardown meets entities that are already gone
    // and must skip them.
    world().Get<DestroyableHolder>(first).Entities = {first, second, shared};
    world().Get<DestroyableHolder>(second).Entities = {shared, first};
    world().Get<PreDestroyFlag>(first);
    world().Get<PreDestroyFlag>(second);

    Frame();

    EXPECT_FALSE(world().IsAlive(first));
    EXPECT_FALSE(world().IsAlive(second));
    EXPECT_FALSE(world().IsAlive(shared));
    EXPECT_EQ(world().EntityCount(), 0u);
}

TEST_F(Teardown, HolderWithAnEmptyListGoesAlone) {
    const ecs::Entity projectile = world().NewEntity();
    // Entities keeps its default here; the holder component alone must neither block its owner's
    // teardown nor reach the unlisted timer.
    world().Get<DestroyableHolder>(projectile);
    const ecs::Entity other = TimerEntity(1);
    world().Get<PreDestroyFlag>(projectile);

    Frame();

    EXPECT_FALSE(world().IsAlive(projectile));
    EXPECT_TRUE(world().IsAlive(other));
}

}  // namespace
}  // namespace EcsTests
