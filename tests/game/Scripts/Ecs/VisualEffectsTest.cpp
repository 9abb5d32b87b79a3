// Shown effects and the freeze: an effect rides on its body for its time and goes back to the
// effect pool when the time is up or the body is gone; the freeze pick-up holds every creep.
#include <gtest/gtest.h>

#include "engine/Particles.h"
#include "physics/RigidBody.h"

#include "Scripts/Ecs/Abilities/Stun/StunComponents.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Helper/Extension.h"
#include "Scripts/Ecs/VFX/VFXComponents.h"
#include "Scripts/FX/SimpleEffect.h"
#include "game/Scripts/Enemy/EnemyWorld.h"

namespace EnemyTests {
namespace {

using Ecs::Helper::Extension;
using FX::FXType;

class VisualEffects : public EnemyWorld {
protected:
    Infrastructure::ObjectPools::FXPool& fxPool() { return Get<Infrastructure::ObjectPools::FXPool>(); }
    int Shown() {
        int n = 0;
        for (ecs::Entity e : world().Filter<ecs::Inc<Ecs::VFX::VFXComponent>>()) {
            (void)e;
            ++n;
        }
        return n;
    }
    // The effects playing on the body, of either kind.
    std::vector<FX::SimpleEffect*> EffectsOn(Enemy::Unit& unit) {
        std::vector<FX::SimpleEffect*> effects;
        unit.object().GetComponentsInChildren(effects, true);
        return effects;
    }
};

TEST_F(VisualEffects, AnEffectFollowsItsBodyAndGoesBackToThePoolWhenItsTimeIsUp) {
    MakeHero({0, 0, 0});
    Enemy::Unit& unit = Spawn("Enemies/Chief", {0, 0, 20});
    const int pooled = fxPool().Count(FXType::Stun);
    Extension::AddVFX(EntityOf(unit), FXType::Stun, 0.5f);
    Frame();

    ASSERT_EQ(EffectsOn(unit).size(), 1u);
    FX::SimpleEffect* effect = EffectsOn(unit).front();
    EXPECT_TRUE(effect->particleSystem()->isPlaying());
    EXPECT_EQ(fxPool().Count(FXType::Stun), pooled - 1);
    unit.transform().SetPosition({3, 0, 20});
    EXPECT_FLOAT_EQ(effect->transform().position().x, 3.f);

    Frames(30);
    EXPECT_TRUE(EffectsOn(unit).empty());
    EXPECT_FALSE(effect->particleSystem()->isPlaying());
    EXPECT_EQ(fxPool().Count(FXType::Stun), pooled);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(VisualEffects, EveryRequestShowsAnEffectOfItsOwn) {
    MakeHero({0, 0, 0});
    Enemy::Unit& unit = Spawn("Enemies/Chief", {0, 0, 20});
    Extension::AddVFX(EntityOf(unit), FXType::Stun, 1.f);
    Extension::AddVFX(EntityOf(unit), FXType::Stun, 1.f);
    Frame();
    EXPECT_EQ(EffectsOn(unit).size(), 2u);
}

TEST_F(VisualEffects, AnEffectEndsWithItsBody) {
    MakeHero({0, 0, 0});
    Enemy::Unit& unit = Spawn("Enemies/Walker", {0, 0, 20});
    const int pooled = fxPool().Count(FXType::Freeze);
    Extension::AddVFX(EntityOf(unit), FXType::Freeze, 6.f);
    Frame();
    ASSERT_EQ(EffectsOn(unit).size(), 1u);

    unit.GetEnemyHealth().TakeDamage(100);  // dies: the body goes back to its pool
    Frames(2);

    EXPECT_TRUE(EffectsOn(unit).empty());
    EXPECT_EQ(fxPool().Count(FXType::Freeze), pooled);
    EXPECT_EQ(Shown(), 0);
    // The body's next life starts without it.
    Enemy::Unit& again = Spawn("Enemies/Walker", {0, 0, 20});
    EXPECT_EQ(&again, &unit);
    EXPECT_TRUE(EffectsOn(again).empty());
}

TEST_F(VisualEffects, RequestsOnTheHeroOrOnAGoneEntityShowNothing) {
    const ecs::Entity hero = testsupport::MarkHero(engine::CreateObject("Hero").transform());
    Enemy::Unit& unit = Spawn("Enemies/Walker", {0, 0, 20});
    const ecs::Entity gone = EntityOf(unit);
    Extension::AddVFX(hero, FXType::Stun, 1.f);
    unit.GetEnemyHealth().TakeDamage(100);
    Frame();  // the body's entity is torn down in this run
    Extension::AddVFX(gone, FXType::Stun, 1.f);
    Frame();
    EXPECT_EQ(Shown(), 0);
    EXPECT_TRUE(world().Filter<ecs::Inc<Ecs::VFX::AddVFX>>().IsEmpty());
}

TEST_F(VisualEffects, TheFreezeHoldsEveryCreepForItsTimeAndThenReleasesIt) {
    MakeHero({0, 0, 0});
    Enemy::Unit& first = Spawn("Enemies/Walker", {0, 0, 12});
    Enemy::Unit& second = Spawn("Enemies/Walker", {12, 0, 0});
    Frames(20);  // walking in
    factory().FreezeAllEnemies();
    Frame();
    const engine::Vec3 firstAt = first.transform().position();
    const engine::Vec3 secondAt = second.transform().position();
    for (Enemy::Unit* unit : {&first, &second}) {
        EXPECT_TRUE(world().Has<Ecs::Abilities::Stun::StunComponent>(EntityOf(*unit)));
        EXPECT_EQ(EffectsOn(*unit).size(), 1u);
    }

    Frames(290);  // 5.8 s: still frozen where they stood
    EXPECT_LT(glm::distance(first.transform().position(), firstAt), 0.05f);
    EXPECT_LT(glm::distance(second.transform().position(), secondAt), 0.05f);
    EXPECT_EQ(EffectsOn(first).size(), 1u);

    Frames(20);  // past 6 s: the stun and its effect end together, and the creeps walk on
    for (Enemy::Unit* unit : {&first, &second}) {
        EXPECT_FALSE(world().Has<Ecs::Abilities::Stun::StunComponent>(EntityOf(*unit)));
        EXPECT_TRUE(EffectsOn(*unit).empty());
        EXPECT_TRUE(world().Has<Ecs::Flags::Movable>(EntityOf(*unit)));
    }
    Frames(25);
    EXPECT_GT(glm::distance(first.transform().position(), firstAt), 0.3f);
    EXPECT_GT(glm::distance(second.transform().position(), secondAt), 0.3f);
}

}  // namespace
}  // namespace EnemyTests
