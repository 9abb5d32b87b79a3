// The second chance: held, it takes one lethal hit, leaves the hero at half its maximal hit
// points and removes itself; its shock sphere stuns the creeps it reaches while it grows and
// leaves mini-bosses alone; picked again, it saves the hero again.
#include <typeindex>

#include "PassiveRunWorld.h"
#include "Scripts/Ecs/Abilities/Stun/StunComponents.h"
#include "Scripts/Ecs/TimerBehaviour/Timer.h"
#include "Scripts/Enemy/EffectsHolder.h"
#include "Scripts/Skills/Passive/SecondChance/SecondChance.h"
#include "Scripts/Skills/Passive/SecondChance/SecondChanceEffect.h"
#include "Scripts/Skills/Passive/SecondChance/SecondChanceSphere.h"

namespace PassiveTests {
namespace {

using Skills::Passive::SecondChance;
using Skills::Passive::SecondChanceEffect;
using Skills::Passive::SecondChanceSphere;

class SecondChanceTest : public PassiveRun {
protected:
    void Hit(float damage) { Health().TakeDamage(damage); }
    int Deaths() { return LostRuns(); }  // no video is loaded: a fall loses the run
    bool Held() { return Holder().Has(&Passive("SecondChance")); }
    SecondChanceSphere* Sphere() {
        std::vector<SecondChanceSphere*> spheres;
        rt.scene().FindAll(spheres);
        return spheres.size() == 1 ? spheres[0] : nullptr;
    }
    bool HasEffect(::Enemy::Unit& unit) {
        return unit.GetComponent<::Enemy::EffectsHolder>()->HasEffect(std::type_index(typeid(SecondChanceEffect)));
    }
    // The stun the effect asked for on the enemy's entity.
    // Seconds of stun the creep has left; 0 when it is not stunned.
    float StunLeft(::Enemy::Unit& unit) {
        const ecs::Entity e = EntityOf(unit);
        if (!World().Has<Ecs::Abilities::Stun::StunComponent>(e)) return 0.f;
        const ecs::Entity timer = World().Get<Ecs::Abilities::Stun::StunComponent>(e).TimerEntity;
        return World().IsAlive(timer) ? World().Get<Ecs::TimerBehaviour::Timer>(timer).EstimateTime : 0.f;
    }
};

TEST_F(SecondChanceTest, TheLethalHitLeavesHalfTheMaximumOnceThenTheNextKills) {
    Stat(UpgradeType::Health) = 160.f;
    Hp() = 30.f;
    SecondChance& skill = Take<SecondChance>("SecondChance");
    const engine::Handle<SecondChance> handle(&skill);
    Hit(5000.f);
    EXPECT_FLOAT_EQ(Hp().Value(), 80.f) << "half the maximum, however large the hit";
    EXPECT_FALSE(Held()) << "the skill removed itself from the holder";
    EXPECT_EQ(Deaths(), 0);
    Frames(1);
    EXPECT_FALSE(handle) << "its object is gone by the end of the frame";

    Hit(5000.f);
    EXPECT_LE(Hp().Value(), 0.f);
    EXPECT_EQ(Deaths(), 1) << "the revive offer takes over";
}

TEST_F(SecondChanceTest, TheSphereGrowsUnderTheRotationFreePointWithItsRadiusAndPower) {
    SecondChance& skill = Take<SecondChance>("SecondChance");
    engine::SceneObject* nimbus = skill.transform().Find("Nimbus") ? &skill.transform().Find("Nimbus")->object() : nullptr;
    ASSERT_NE(nimbus, nullptr);
    EXPECT_TRUE(nimbus->activeSelf()) << "the halo shows while the skill is held";
    Hit(1000.f);
    SecondChanceSphere* sphere = Sphere();
    ASSERT_NE(sphere, nullptr);
    EXPECT_EQ(sphere->transform().parent(), Factory().FixedRotationPoint.get());
    EXPECT_FLOAT_EQ(sphere->poundPower(), 220.f);
    EXPECT_TRUE(sphere->explosionDamage());
    EXPECT_FALSE(nimbus->activeSelf());
    Seconds(0.2);
    EXPECT_NEAR(sphere->transform().localScale().x, 6.f, 1e-3f);
    EXPECT_FALSE(sphere->explosionDamage());
    Seconds(1.4);
    EXPECT_EQ(Sphere(), nullptr) << "gone 1.5 s after it went off";
}

TEST_F(SecondChanceTest, TheSphereStunsTheCreepsItReachesWhileGrowingAndNoMiniBoss) {
    Take<SecondChance>("SecondChance");
    ::Enemy::Unit& near = Spawn("Zombie", {2.f, 0.f, 0.f});
    ::Enemy::Unit& miniBoss = Spawn("Ogre", {0.f, 0.f, -2.f});
    ::Enemy::Unit& far = Spawn("Zombie", {0.f, 0.f, 15.f});
    Frames(1);
    Hit(1000.f);
    Seconds(0.1);
    EXPECT_TRUE(HasEffect(near));
    EXPECT_GT(StunLeft(near), 1.6f - 0.1f - 1e-3f) << "stunned for 1.6 s as the sphere reached it";
    EXPECT_LE(StunLeft(near), 1.6f);
    EXPECT_FALSE(HasEffect(miniBoss)) << "mini-bosses and bosses are untouched";
    EXPECT_EQ(StunLeft(miniBoss), 0.f);
    EXPECT_FALSE(HasEffect(far));

    // Grown: a creep that walks in now is left alone.
    far.transform().SetPosition(HeroAt() + engine::Vec3(0.f, 0.f, 1.f));
    Seconds(0.3);
    EXPECT_FALSE(HasEffect(far));
    EXPECT_EQ(StunLeft(far), 0.f);
}

TEST_F(SecondChanceTest, PickedAgainAfterARevivalItSavesTheHeroAgain) {
    Take<SecondChance>("SecondChance");
    Hit(1000.f);
    Frames(1);
    Take<SecondChance>("SecondChance");
    EXPECT_TRUE(Held());
    Hit(1000.f);
    EXPECT_FLOAT_EQ(Hp().Value(), 50.f);
    EXPECT_EQ(Deaths(), 0);
}

}  // namespace
}  // namespace PassiveTests
