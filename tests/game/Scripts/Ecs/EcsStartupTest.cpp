// The combat world's frame pipeline: the order of its systems, the one-frame requests that
// live exactly one run of the frame list, and the world every creator of entities reaches.
#include <array>
#include <string_view>
#include <vector>

#include "EcsFixture.h"
#include "Scripts/Ecs/Components/DamageDealer/DamageComponents.h"
#include "Scripts/Ecs/Components/Skills/Common/SkillRequests.h"
#include "Scripts/Ecs/Destroy/DestroyComponents.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/TimerBehaviour/Timer.h"
#include "Scripts/Ecs/VFX/VFXComponents.h"

namespace EcsTests {
namespace {

using Ecs::Components::DamageDealer::DamageComponent;
using Ecs::Components::Skills::Common::DotComponent;
using Ecs::Components::Skills::Common::ExplosionComponent;
using Ecs::Components::Skills::Common::PushComponent;
using Ecs::Flags::EnemyFlag;
using Ecs::VFX::AddVFX;

using EcsPipeline = EcsFixture;

// Whole vectors are compared, so adding, removing, renaming or moving a system fails here until
// the list is updated. The order carries behaviour that other tests time: TimeReducer stands
// before StunAddSystem, so a new stun timer is first lowered in the next run, and
// MovableRevertSystem stands before StunRemover, so movement comes back one run after a stun ends.
TEST_F(EcsPipeline, FrameListRunsTheThirtySevenSystemsInOrder) {
    const std::vector<std::string_view> expected{
        "EnemyOutOfViewWatcher",     "AttackEndDamageCreator",
        "AttackRangeWatcher",        "ExplosionSystem",
        "PushSystem",                "DotSystem",
        "TimeReducer",               "DamageAuraSystem",
        "DamageProcessSystem",       "BoomSkillSystem",
        "VampireSkillSystem",        "VFXDamageTextSystem",
        "DamageDealerSystem",        "LookAtSystem",
        "RotationSystem",            "DistanceAttackEndWatcher",
        "MovableRevertSystem",       "MoveThroughPlayerSystem",
        "RotationTowardTargetSystem", "ChangeMoveThroughPlayerDirection",
        "RemoveMovementWhenAttack",  "VFXRemover",
        "VFXAddSystem",              "AnimatorStopper",
        "AnimatorResumer",           "AnimatorSpeedSystem",
        "MoveToPlayerSystem",        "MoveAndStopSystem",
        "EnemyRotationSystem",       "StunRemover",
        "StunAddSystem",             "EaseMovingSystem",
        "ReturnProjectileToPool",    "DelayDestroyTransformSystem",
        "DestroyFlagger",            "DestroyableHoldersKiller",
        "DestroySystem"};
    EXPECT_EQ(startup.FrameSystemNames(), expected);
    EXPECT_EQ(startup.FixedSystemNames(), (std::vector<std::string_view>{"RigidMoveSystem"}));
}

TEST_F(EcsPipeline, OneFrameRequestsAreGoneAfterTheFrameListAndNothingElseIs) {
    const ecs::Entity enemy = world().NewEntity();
    world().Get<EnemyFlag>(enemy);
    world().Get<DamageComponent>(enemy).Damage = 5;
    world().Get<ExplosionComponent>(enemy).Strength = 3;
    world().Get<PushComponent>(enemy).Direction = {1, 0, 0};
    // The values of 100 dwarf the 0.02 s frame, so the dot cannot run out by itself. If it is gone
    // after the run, the clean-up of one-frame requests took it by mistake.
    world().Get<DotComponent>(enemy) = {1, 100, 100, 100};
    // This request sits on an entity of its own and points at the enemy through Target, unlike the
    // damage, explosion and push, which sit on the enemy itself. That is why the last check can
    // ask for the whole entity to be gone.
    const ecs::Entity request = world().NewEntity();
    world().Get<AddVFX>(request).Target = enemy;

    // Put between runs, they stay until the next run.
    EXPECT_TRUE(world().Has<DamageComponent>(enemy));
    EXPECT_TRUE(world().Has<AddVFX>(request));

    Frame();

    EXPECT_FALSE(world().Has<DamageComponent>(enemy));
    EXPECT_FALSE(world().Has<ExplosionComponent>(enemy));
    EXPECT_FALSE(world().Has<PushComponent>(enemy));
    EXPECT_TRUE(world().Has<EnemyFlag>(enemy));
    // A dot is lasting state that spans many runs, so it must survive the removal that takes the
    // damage, explosion and push beside it.
    EXPECT_TRUE(world().Has<DotComponent>(enemy));
    // An entity that carried nothing but a request ends with it.
    EXPECT_FALSE(world().IsAlive(request));
}

TEST_F(EcsPipeline, RequestsAreRemovedByTheFrameListNotByPhysicsSteps) {
    const ecs::Entity enemy = world().NewEntity();
    world().Get<EnemyFlag>(enemy);
    world().Get<PushComponent>(enemy).Direction = {0, 0, 2};

    // FixedTick and Tick are called directly instead of through Frame, because a rendered frame
    // would run both lists and hide which of them removed the push.
    startup.FixedTick();
    startup.FixedTick();
    EXPECT_TRUE(world().Has<PushComponent>(enemy));

    startup.Tick();
    EXPECT_FALSE(world().Has<PushComponent>(enemy));
}

TEST_F(EcsPipeline, TheGameWorldIsTheOneConstructMade) {
    const ecs::Entity entity = Ecs::EcsStartup::World().NewEntity();
    world().Get<EnemyFlag>(entity);
    EXPECT_TRUE(world().IsAlive(entity));
    EXPECT_TRUE(Ecs::EcsStartup::HasWorld());
}

// A plain TEST is used because the fixture's constructor already calls Construct, which would
// leave no moment without a world to look at.
TEST(EcsStartupLifetime, NoWorldBeforeConstructOrAfterTheOwnerIsGone) {
    engine::Runtime runtime;
    engine::ui::RegisterUiComponents();
    Infrastructure::ObjectPools::FXPool fxPool;
    Infrastructure::Factories::EnemyFactory enemyFactory;
    Infrastructure::Services::PlayerStatsService stats;
    Infrastructure::Services::VFXText::VFXTextService vfxTextService{Infrastructure::Services::VFXText::VFXTextContainer{}};
    {
        // The inner block ends the life of startup before the last check. The pool, factory and
        // services handed to Construct are declared outside it and so outlive startup; keep that
        // order when adding another one.
        Ecs::EcsStartup startup;
        EXPECT_FALSE(Ecs::EcsStartup::HasWorld());
        EXPECT_THROW(Ecs::EcsStartup::World(), std::logic_error);
        startup.Tick();  // nothing to run yet
        startup.Construct(fxPool, enemyFactory, stats, vfxTextService);
        EXPECT_TRUE(Ecs::EcsStartup::HasWorld());
        // No hero chosen yet: a run with nothing to roll reads no statistics.
        const ecs::Entity entity = Ecs::EcsStartup::World().NewEntity();
        Ecs::EcsStartup::World().Get<Ecs::Flags::Active>(entity);
        // LoadStats has not been called on stats here, while the fixture does so before Construct.
        // The damage gives the run something to process without a hero variant in place.
        Ecs::EcsStartup::World().Get<DamageComponent>(entity).Damage = 1;
        EXPECT_NO_THROW(startup.Tick());
    }
    EXPECT_FALSE(Ecs::EcsStartup::HasWorld());
}

}  // namespace
}  // namespace EcsTests
