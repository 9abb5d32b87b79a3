// Requests through Extension: what adds up, what replaces, what is ignored, and that a dead
// entity is left alone, with nothing made for it.
#include <functional>

#include "EcsFixture.h"
#include "Scripts/Ecs/Abilities/Stun/StunComponents.h"
#include "Scripts/Ecs/Components/DamageDealer/DamageComponents.h"
#include "Scripts/Ecs/Components/Skills/Common/SkillRequests.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Helper/Extension.h"
#include "Scripts/Ecs/VFX/VFXComponents.h"

namespace EcsTests {
namespace {

using Ecs::Abilities::Stun::AddStun;
using Ecs::Components::DamageDealer::DamageComponent;
using Ecs::Components::Skills::Common::DotComponent;
using Ecs::Components::Skills::Common::ExplosionComponent;
using Ecs::Components::Skills::Common::PushComponent;
using Ecs::Helper::Extension;

class ExtensionTest : public EcsFixture {
protected:
    ecs::Entity Enemy() {
        const ecs::Entity e = world().NewEntity();
        // Get adds the component when the entity lacks it, which is how flags are set throughout
        // these tests. For the same reason absence has to be checked with Has, as a Get would
        // create what it looks for.
        world().Get<Ecs::Flags::EnemyFlag>(e);
        return e;
    }
};

TEST_F(ExtensionTest, DamageAddsUpAndTheLastRequestSetsTheFlag) {
    const ecs::Entity enemy = Enemy();
    // The inner call runs first and returns the enemy, which lets requests be chained. Damage
    // becomes 10 + 20 = 30, and the flag goes from true to the false of the outer call.
    EXPECT_EQ(Extension::AddDamage(Extension::AddDamage(enemy, 10, true), 20, false), enemy);
    Extension::AddDamage(enemy, 0, true);   // ignored, flag included
    Extension::AddDamage(enemy, -5, true);  // ignored
    const DamageComponent& damage = world().Get<DamageComponent>(enemy);
    EXPECT_FLOAT_EQ(damage.Damage, 30);
    // Both ignored requests carried true, so a flag still false shows that they were dropped whole
    // and not merely added as nothing.
    EXPECT_FALSE(damage.ConsiderPlayerModifiers);
}

TEST_F(ExtensionTest, StunIsReplacedAndGuarded) {
    const ecs::Entity enemy = Enemy();
    Extension::AddStun(enemy, 3);
    Extension::AddStun(enemy, 1);
    Extension::AddStun(enemy, 0);
    // The duration goes 3, then 1, and the request for 0 is dropped. A sum would give 4 and the
    // longer of the two would give 3, so 1 proves plain replacement.
    EXPECT_FLOAT_EQ(world().Get<AddStun>(enemy).Duration, 1);

    const ecs::Entity other = Enemy();
    Extension::AddStun(other, -1);
    Extension::AddStunWithFx(other, 0);
    EXPECT_FALSE(world().Has<AddStun>(other));
    // The two entities are the two enemies. An effect request lives on an entity of its own, so
    // one made for the refused stun would raise the count to 3.
    EXPECT_EQ(world().EntityCount(), 2u);  // no effect request either
}

TEST_F(ExtensionTest, StunWithEffectPutsBothRequests) {
    const ecs::Entity enemy = Enemy();
    EXPECT_EQ(Extension::AddStunWithFx(enemy, 2.5f), enemy);
    EXPECT_FLOAT_EQ(world().Get<AddStun>(enemy).Duration, 2.5f);

    int requests = 0;
    for (ecs::Entity request : world().Filter<ecs::Inc<Ecs::VFX::AddVFX>>()) {
        const Ecs::VFX::AddVFX& vfx = world().Get<Ecs::VFX::AddVFX>(request);
        EXPECT_EQ(vfx.Target, enemy);
        EXPECT_EQ(vfx.FxType, FX::FXType::Stun);
        EXPECT_FLOAT_EQ(vfx.Duration, 2.5f);
        // The request must not sit on the enemy: an entity of its own can end with the frame list
        // while its target lives on.
        EXPECT_NE(request, enemy);
        ++requests;
    }
    EXPECT_EQ(requests, 1);
}

TEST_F(ExtensionTest, ExplosionAndDotReplacePushesAddUp) {
    const ecs::Entity enemy = Enemy();
    Extension::AddExplosion(enemy, 5, {1, 0, 0}, 3, 1);
    // A negative strength is accepted here, unlike negative damage or a negative stun. Each field
    // differs from the first request, so a field that was kept or summed would show.
    Extension::AddExplosion(enemy, -2, {0, 0, 4}, 6, 0);
    const ExplosionComponent& explosion = world().Get<ExplosionComponent>(enemy);
    EXPECT_FLOAT_EQ(explosion.Strength, -2);
    EXPECT_EQ(explosion.ExplosionPoint, engine::Vec3(0, 0, 4));
    EXPECT_FLOAT_EQ(explosion.Radius, 6);
    EXPECT_FLOAT_EQ(explosion.UpwardModifier, 0);

    // A cooldown already under way is planted first, so the later check for 0 proves that AddDot
    // starts the count afresh and does not inherit the 0.7.
    world().Get<DotComponent>(enemy).CooldownTime = 0.7f;
    Extension::AddDot(enemy, 4, 3, 0.5f);
    Extension::AddDot(enemy, 0, 9, 9);  // ignored
    const DotComponent& dot = world().Get<DotComponent>(enemy);
    EXPECT_FLOAT_EQ(dot.Damage, 4);
    EXPECT_FLOAT_EQ(dot.Duration, 3);
    EXPECT_FLOAT_EQ(dot.Cooldown, 0.5f);
    EXPECT_FLOAT_EQ(dot.CooldownTime, 0);

    engine::SceneObject& thrower = engine::CreateObject("thrower");
    thrower.transform().SetEulerAngles({0, 90, 0});  // facing +x
    Extension::AddPush(enemy, {0, 0, 1});
    // The forward push is the thrower's facing times 2, so (2, 0, 0), added to the earlier (0, 0,
    // 1) to give (2, 0, 1). The small tolerance allows for rounding in the rotation.
    Extension::AddForwardPush(enemy, thrower.transform(), 2);
    const engine::Vec3 push = world().Get<PushComponent>(enemy).Direction;
    EXPECT_NEAR(push.x, 2, 1e-5f);
    EXPECT_NEAR(push.z, 1, 1e-5f);
}

TEST_F(ExtensionTest, EveryRequestLeavesADeadEntityAloneAndMakesNothing) {
    engine::SceneObject& thrower = engine::CreateObject("thrower");
    const std::vector<std::function<ecs::Entity(ecs::Entity)>> requests{
        [](ecs::Entity e) { return Extension::AddDamage(e, 5, true); },
        [](ecs::Entity e) { return Extension::AddStun(e, 1); },
        [](ecs::Entity e) { return Extension::AddVFX(e, FX::FXType::Freeze, 6); },
        [](ecs::Entity e) { return Extension::AddStunWithFx(e, 1); },
        [](ecs::Entity e) { return Extension::AddExplosion(e, 5, {0, 0, 0}, 2, 1); },
        [](ecs::Entity e) { return Extension::AddDot(e, 1, 1, 1); },
        [](ecs::Entity e) { return Extension::AddPush(e, {1, 0, 0}); },
        [&](ecs::Entity e) { return Extension::AddForwardPush(e, thrower.transform(), 1); },
    };
    const ecs::Entity stale = Enemy();
    world().DestroyEntity(stale);
    // The body's entity slot went to someone else: the old handle must not reach it.
    const ecs::Entity newcomer = Enemy();
    // The rest of the test depends on the slot being reused. With a different index, a request
    // that compared nothing but the index would miss the newcomer and go unnoticed.
    ASSERT_EQ(stale.index, newcomer.index);
    for (std::size_t i = 0; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i](stale), stale) << "request " << i;
        // The newcomer is the one entity left, so a count of 2 would mean that a request made a
        // separate entity, as AddVFX does for a living target.
        EXPECT_EQ(world().EntityCount(), 1u) << "request " << i;
        EXPECT_FALSE(world().Has<DamageComponent>(newcomer) || world().Has<AddStun>(newcomer) ||
                     world().Has<ExplosionComponent>(newcomer) || world().Has<DotComponent>(newcomer) ||
                     world().Has<PushComponent>(newcomer))
            << "request " << i;
    }
}

}  // namespace
}  // namespace EcsTests
