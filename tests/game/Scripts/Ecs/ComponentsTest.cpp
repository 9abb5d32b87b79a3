// The combat world's vocabulary: flags carry no state, and every component lives in the world
// as a value that starts zeroed.
#include <gtest/gtest.h>

#include <type_traits>

#include "ecs/Ecs.h"

#include "Scripts/Ecs/Abilities/Stun/StunComponents.h"
#include "Scripts/Ecs/Animator/AnimatorComponents.h"
#include "Scripts/Ecs/Attack/AttackComponents.h"
#include "Scripts/Ecs/Attack/Flags/AttackFlags.h"
#include "Scripts/Ecs/Components/DamageDealer/DamageComponents.h"
#include "Scripts/Ecs/Components/HealthComponent.h"
#include "Scripts/Ecs/Components/Skills/Boom/BoomSkillComponent.h"
#include "Scripts/Ecs/Components/Skills/Common/SkillRequests.h"
#include "Scripts/Ecs/Components/Skills/DamageAura/DamageAuraComponents.h"
#include "Scripts/Ecs/Components/Skills/Vampire/VampireComponent.h"
#include "Scripts/Ecs/Destroy/DestroyComponents.h"
#include "Scripts/Ecs/Flags/EnemyType/EnemyTypeCreep.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Movement/Flags/MovementFlags.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"
#include "Scripts/Ecs/Movement/MovementThroughPlayer/MoveThroughPlayerComponent.h"
#include "Scripts/Ecs/Movement/MovementWithStopping/MoveAndStopNearPlayer.h"
#include "Scripts/Ecs/Projectiles/Destroy/DelayDestroy.h"
#include "Scripts/Ecs/Projectiles/Pool/ReturnECSCollisionToPool.h"
#include "Scripts/Ecs/Projectiles/ProjectileComponents.h"
#include "Scripts/Ecs/Rotation/RotationComponent.h"
#include "Scripts/Ecs/TimerBehaviour/Timer.h"
#include "Scripts/Ecs/VFX/VFXComponents.h"

namespace EcsTests {
namespace {

// Passes lists of component types to templates as bare packs, so that one fold expression can put
// the same question to a whole list. The flag list is settled while compiling: AllEmpty feeds a
// static_assert, and a flag with a field stops the build. The data list goes to
// EveryTypeStartsZeroed, which attaches its types to one entity, looks for them, reads a few
// starting values and takes them off again. Both lists are written by hand, so a new component is
// covered once it is added to one of them.
template <class... T>
struct Types {};

using FlagTypes =
    Types<Ecs::Flags::Active, Ecs::Flags::Movable, Ecs::Flags::EnemyFlag, Ecs::Flags::PlayerFlag,
          Ecs::Flags::EnemyType::EnemyTypeCreep, Ecs::Movement::Flags::RevertMovable,
          Ecs::Movement::Flags::RotateTowardPlayer, Ecs::Movement::Flags::RotateTowardTarget,
          Ecs::Movement::MoveToPlayer, Ecs::Attack::InAttackState,
          Ecs::Attack::Flags::AttackEndState, Ecs::Attack::Flags::DistanceAttackEnd,
          Ecs::Animator::ResumeAnimations, Ecs::Destroy::PreDestroyFlag,
          Ecs::Destroy::DestroyFlag>;

// The unnamed argument is there for deduction alone: AllEmpty(FlagTypes{}) recovers T... from the
// alias, which could not be unpacked otherwise.
template <class... T>
constexpr bool AllEmpty(Types<T...>) {
    // std::is_empty_v looks at non-static data and virtual functions, so a static constant in a
    // flag would still pass. For an empty list the && fold gives true.
    return (std::is_empty_v<T> && ...);
}
static_assert(AllEmpty(FlagTypes{}), "flags carry no fields");

using DataTypes = Types<
    Ecs::Movement::TransformComponent, Ecs::Movement::RigidbodyComponent,
    Ecs::Movement::SpeedComponent, Ecs::Movement::MoveComponent, Ecs::Rotation::RotationComponent,
    Ecs::Movement::MovementWithStopping::MoveAndStopNearPlayer,
    Ecs::Movement::MovementThroughPlayer::MoveThroughPlayerComponent, Ecs::Attack::AttackComponent,
    Ecs::Components::HealthComponent, Ecs::Components::DamageDealer::DamageComponent,
    Ecs::Components::DamageDealer::DamageDealer, Ecs::Components::Skills::Common::DotComponent,
    Ecs::Components::Skills::Common::ExplosionComponent,
    Ecs::Components::Skills::Common::PushComponent,
    Ecs::Components::Skills::DamageAura::AuraDamage,
    Ecs::Components::Skills::DamageAura::DamageAuraComponent,
    Ecs::Components::Skills::Vampire::VampireComponent,
    Ecs::Components::Skills::Boom::BoomSkillComponent, Ecs::Abilities::Stun::AddStun,
    Ecs::Abilities::Stun::StunComponent, Ecs::Animator::AnimatorContainer, Ecs::VFX::AddVFX,
    Ecs::VFX::VFXComponent, Ecs::VFX::VFXHolder, Ecs::TimerBehaviour::Timer,
    Ecs::Destroy::DestroyableHolder, Ecs::Projectiles::Projectile, Ecs::Projectiles::EaseMoving,
    Ecs::Projectiles::LookAt,
    Ecs::Projectiles::Pool::ReturnECSCollisionToPool, Ecs::Projectiles::Destroy::DelayDestroy>;

template <class... T>
void EveryTypeStartsZeroed(Types<T...>) {
    // The world is local and has no systems, so nothing but this function touches the values
    // between attaching and reading.
    ecs::World world;
    const ecs::Entity entity = world.NewEntity();
    // EnemyFlag is not in DataTypes, so it outlasts the deletions below and the entity still holds
    // one component when its life is checked at the end.
    world.Get<Ecs::Flags::EnemyFlag>(entity);
    (world.Get<T>(entity), ...);
    // Asked only after the whole list is attached, so a type that displaced an earlier one would
    // show. The single bool tells that some type is missing, not which.
    const bool all = (world.Has<T>(entity) && ...);
    EXPECT_TRUE(all);
    EXPECT_EQ(world.Get<Ecs::TimerBehaviour::Timer>(entity).EstimateTime, 0.f);
    // A zeroed timer counts as run out, so a Timer that is attached without a time is up at once.
    EXPECT_TRUE(world.Get<Ecs::TimerBehaviour::Timer>(entity).IsTimeUp());
    EXPECT_TRUE(world.Get<Ecs::VFX::VFXHolder>(entity).Effects.empty());
    EXPECT_FALSE(world.Get<Ecs::Components::HealthComponent>(entity).Damageable);
    // The world already holds a living entity here, so a zeroed entity handle must not be mistaken
    // for it.
    EXPECT_FALSE(world.IsAlive(world.Get<Ecs::Abilities::Stun::StunComponent>(entity).TimerEntity));
    ((world.Del<T>(entity)), ...);
    EXPECT_TRUE(world.IsAlive(entity));
}

TEST(EcsComponents, EveryDataComponentLivesInTheWorldAndStartsZeroed) {
    EveryTypeStartsZeroed(DataTypes{});
}

}  // namespace
}  // namespace EcsTests
