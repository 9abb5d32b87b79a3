// The hero's damage aura: coming within the radius hits at once, staying hits every cooldown,
// leaving ends it; coming in is measured in space, staying on the ground.
#include "EcsFixture.h"
#include "Scripts/Ecs/Components/HealthComponent.h"
#include "Scripts/Ecs/Components/Skills/DamageAura/DamageAuraComponents.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"

namespace EcsTests {
namespace {

using Ecs::Components::Skills::DamageAura::AuraDamage;
using Ecs::Components::Skills::DamageAura::DamageAuraComponent;
using Ecs::Movement::TransformComponent;

class DamageAura : public EcsFixture {
protected:
    ecs::Entity Body(engine::Vec3 position, FakeHealth* health) {
        engine::SceneObject& object = engine::CreateObject("body");
        object.transform().SetPosition(position);
        const ecs::Entity e = world().NewEntity();
        world().Get<Ecs::Flags::Active>(e);
        world().Get<TransformComponent>(e).Transform = &object.transform();
        if (health) {
            world().Get<Ecs::Flags::EnemyFlag>(e);
            world().Get<Ecs::Components::HealthComponent>(e).Damageable = health->handle();
        }
        return e;
    }
    engine::Transform& TransformOf(ecs::Entity e) { return *world().Get<TransformComponent>(e).Transform; }
    ecs::Entity Hero() {
        const ecs::Entity hero = Body({0, 0, 0}, nullptr);
        world().Get<Ecs::Flags::PlayerFlag>(hero);
        world().Get<DamageAuraComponent>(hero) = {2, 3, 0.5f};  // damage, radius, cooldown
        return hero;
    }
};

TEST_F(DamageAura, EnteringHitsAtOnceStayingEveryCooldownLeavingEndsIt) {
    Hero();
    FakeHealth onEdge, outside;
    const ecs::Entity enemy = Body({3, 0, 0}, &onEdge);  // exactly on the edge
    Body({3.01f, 0, 0}, &outside);

    Frame(0.25f);
    EXPECT_EQ(onEdge.taken, std::vector<float>{2});
    EXPECT_TRUE(outside.taken.empty());

    // The run that let it in also counted its first quarter second down.
    Frame(0.25f);
    EXPECT_EQ(onEdge.taken.size(), 2u);
    Frame(0.25f);
    EXPECT_EQ(onEdge.taken.size(), 2u);
    Frame(0.25f);
    EXPECT_EQ(onEdge.taken.size(), 3u);

    TransformOf(enemy).SetPosition({5, 0, 0});
    Frame(0.25f);
    EXPECT_FALSE(world().Has<AuraDamage>(enemy));
    TransformOf(enemy).SetPosition({1, 0, 0});
    Frame(0.25f);  // back in: hit at once
    EXPECT_EQ(onEdge.taken.size(), 4u);
}

TEST_F(DamageAura, AFlyerThatEnteredStaysInHoweverHighItGoes) {
    Hero();
    FakeHealth high, neverIn;
    const ecs::Entity flyer = Body({2, 0, 0}, &high);
    Body({2, 5, 0}, &neverIn);  // within the radius on the ground, not in space

    Frame(0.25f);
    TransformOf(flyer).SetPosition({2, 10, 0});
    for (int i = 0; i < 4; ++i) Frame(0.25f);

    EXPECT_EQ(high.taken.size(), 3u);  // at once, then each time the cooldown runs out
    EXPECT_TRUE(neverIn.taken.empty());
}

TEST_F(DamageAura, NoAuraWithoutAHeroHoldingIt) {
    FakeHealth health;
    Body({0, 0, 0}, &health);
    const ecs::Entity bystander = Body({0, 0, 0}, nullptr);
    world().Get<DamageAuraComponent>(bystander) = {2, 3, 0.5f};  // not the hero
    for (int i = 0; i < 4; ++i) Frame(0.25f);
    EXPECT_TRUE(health.taken.empty());
}

}  // namespace
}  // namespace EcsTests
