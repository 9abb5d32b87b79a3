// The buddies in the game scene: each circles the hero and helps on its own clock, the first
// time at once.
#include <algorithm>
#include <cmath>
#include <vector>

#include "game/Scripts/Player/HeroWorld.h"

#include "Scripts/Buddies/DroidHealer.h"
#include "Scripts/Buddies/Jawa.h"
#include "Scripts/Buddies/ShieldBuddy.h"
#include "Scripts/Buddies/SphereDroid.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"
#include "Scripts/Player/LevelUpExplosion.h"
#include "Scripts/Skills/Active/Berserker/BerserkerSphere.h"
#include "Scripts/Skills/Passive/SecondChance/SecondChanceSphere.h"
#include "Scripts/Skills/Active/ShootGun.h"
#include "Scripts/Skills/Skill.h"
#include "Scripts/Skills/Weapons/Bullet.h"

namespace HeroTests {
namespace {

using Infrastructure::StaticData::SkillData;
using Infrastructure::StaticData::UpgradeType;

class Buddies : public HeroWorld {
protected:
    Infrastructure::Services::Skills::SkillHolderService& Holder() {
        return Get<Infrastructure::Services::Skills::SkillHolderService>();
    }
    const SkillData& Data(const std::string& path) { return rt.resources().Load<SkillData>(path); }
    // Adds the buddy through the skill holder, then runs one frame, so its start and with it its
    // first help have already happened when this returns. FindFirst picks any buddy of that type
    // in the scene, so a test that takes the same kind again has to destroy the earlier one first.
    template <class T>
    T& Take(const std::string& name) {
        Holder().AddSkill(Data("Buddy/" + name));
        Frames(1);  // its start
        T* buddy = rt.scene().FindFirst<T>();
        EXPECT_NE(buddy, nullptr);
        return *buddy;
    }
    // Measured over the ground only, so the height a buddy flies at does not count.
    float DistanceToHero(engine::Component& buddy) {
        const engine::Vec3 d = buddy.transform().position() - Factory().PlayerTransform->position();
        return std::sqrt(d.x * d.x + d.z * d.z);
    }
    // Counts the spheres in the scene whoever made them, which is why the test compares against a
    // count taken before the buddy arrives.
    int Spheres() {
        std::vector<Skills::Active::BerserkerSphere*> all;
        rt.scene().FindAll(all);
        return static_cast<int>(all.size());
    }
};

// With a maximum of 200 each help is worth 3.4 points, 1.7 % of the maximum: 100 goes to 103.4 and
// then 106.8. From 199 the same share would pass the maximum, so it stops at 200.
TEST_F(Buddies, TheHealerGivesItsShareOfMaximumHealthAtOnceThenEveryFiveSecondsNeverAboveTheMaximum) {
    struct Case {
        float health, afterFirst, afterSecond;
    };
    for (const Case c : {Case{100.f, 103.4f, 106.8f}, Case{199.f, 200.f, 200.f}, Case{200.f, 200.f, 200.f}}) {
        SCOPED_TRACE(c.health);
        StartRun();
        Stat(UpgradeType::Health).SetValue(200.f);
        Hp().SetValue(c.health);
        auto& healer = Take<::Buddies::DroidHealer>("DroidHealer");
        EXPECT_NEAR(Hp().Value(), c.afterFirst, 1e-3f);
        // 4.8 s is still short of the five-second period and the 0.3 s after it crosses it, so the
        // two checks pin the second heal between them.
        Seconds(4.8);
        EXPECT_NEAR(Hp().Value(), c.afterFirst, 1e-3f);
        Seconds(0.3);
        EXPECT_NEAR(Hp().Value(), c.afterSecond, 1e-3f);
        // Gone at once, so the next case neither finds this healer in place of its own nor is
        // healed twice.
        engine::DestroyImmediate(healer.object());
    }
}

TEST_F(Buddies, TheShieldSetsOffTheHerosExplosionAtOnceThenEveryTenSeconds) {
    StartRun();
    Player::LevelUpExplosion* explosion = Factory().LevelUpExplosion.get();
    ASSERT_NE(explosion, nullptr);
    const auto* before = explosion->sphere();
    Take<::Buddies::ShieldBuddy>("ShieldBuddy");
    // A handle rather than a pointer, because the sphere may be destroyed during the wait below;
    // the handle then reads null instead of dangling.
    const engine::Handle<Skills::Passive::SecondChanceSphere> first(explosion->sphere());
    ASSERT_NE(first.get(), nullptr);
    EXPECT_NE(first.get(), before);
    Seconds(9.8);
    // The first sphere may have ended by itself or still be there; either way no second explosion
    // has been set off.
    EXPECT_TRUE(!explosion->sphere() || explosion->sphere() == first.get());
    Seconds(0.3);
    EXPECT_NE(explosion->sphere(), nullptr);
    // If the first sphere is gone its handle is null, so this check means something only together
    // with the non-null check before it.
    EXPECT_NE(explosion->sphere(), first.get());
}

TEST_F(Buddies, TheSphereDroidDropsAStunningSphereAtOnceThatGoesAfterTwoSecondsThenOneEveryFifteen) {
    StartRun();
    const int before = Spheres();
    auto& droid = Take<::Buddies::SphereDroid>("SphereDroid");
    ASSERT_EQ(Spheres(), before + 1);
    std::vector<Skills::Active::BerserkerSphere*> all;
    rt.scene().FindAll(all);
    EXPECT_FLOAT_EQ(all.back()->stunDuration(), 3.f);
    // Fatal, because the next line reads child 0.
    ASSERT_NE(all.back()->object().transform().childCount(), 0);
    EXPECT_NEAR(all.back()->object().transform().child(0).lossyScale().x, 3.f, 1e-3f) << "sized to the stun radius";
    const engine::Vec3 at = all.back()->transform().position();
    EXPECT_NEAR(at.x, droid.transform().position().x, 0.2f);
    // The waits add up to 2.1 s, when the sphere has gone, then 14.9 s, when there is still no new
    // one, and 15.1 s, when the second has dropped.
    Seconds(2.1);
    EXPECT_EQ(Spheres(), before);
    Seconds(12.8);
    EXPECT_EQ(Spheres(), before);
    Seconds(0.2);
    EXPECT_EQ(Spheres(), before + 1);
}

TEST_F(Buddies, ABuddyCirclesTheHeroAtTheDistanceItWasPlacedAndFollowsTheHero) {
    StartRun();
    auto& buddy = Take<::Buddies::ShieldBuddy>("ShieldBuddy");
    EXPECT_NEAR(DistanceToHero(buddy), 2.5f, 0.05f);
    const engine::Vec3 start = buddy.transform().position() - Factory().PlayerTransform->position();
    Seconds(9.0);  // a quarter of the 36 s circle
    const engine::Vec3 now = buddy.transform().position() - Factory().PlayerTransform->position();
    EXPECT_NEAR(DistanceToHero(buddy), 2.5f, 0.2f);
    // The angle comes from the dot product over the squared radius: from (2.5, 0) to (0, 2.5) it
    // is 0 / 6.25, so 90 degrees. The distance may be slightly over 2.5, which could push the
    // ratio past 1, and acos would give NaN without the clamp. It also gives no direction, hence
    // the sign check that follows.
    const float turned = std::acos(std::clamp((start.x * now.x + start.z * now.z) / (2.5f * 2.5f), -1.f, 1.f));
    EXPECT_NEAR(turned * 180.f / 3.14159265f, 90.f, 5.f);
    // Counter-clockwise seen from above: from +x toward +z.
    EXPECT_GT(start.x * now.z - start.z * now.x, 0.f);
    // The hero jumps 5 units at once; the buddy has three seconds to be back at its distance.
    Factory().PlayerTransform->SetPosition(Factory().PlayerTransform->position() + engine::Vec3(5.f, 0.f, 0.f));
    Seconds(3.0);
    EXPECT_NEAR(DistanceToHero(buddy), 2.5f, 0.2f);
}

TEST_F(Buddies, TheCarriedSkillWorksIsNotTheHerosAndRisesOnEverySecondSkillChange) {
    StartRun();
    // Counted before the buddy comes, so a carried skill that ended up among the hero's own would
    // show as one more.
    const size_t held = Holder().ActiveSkills().size();
    auto& jawa = Take<::Buddies::Jawa>("Jawa");
    ASSERT_NE(jawa.skill(), nullptr);
    EXPECT_EQ(Holder().ActiveSkills().size(), held);
    EXPECT_EQ(jawa.skill()->Level.Value(), 1);
    const SkillData& other = Data("Skills/Passive/HealthBoost");
    // The second and fourth changes raise the level. The buddy's own arrival is not counted, or
    // the first change here would already give 2.
    const int expected[] = {1, 2, 2, 3};
    for (int change = 0; change < 4; ++change) {
        Holder().AddSkill(other);
        EXPECT_EQ(jawa.skill()->Level.Value(), expected[change]) << "after change " << change + 1;
    }
}

TEST_F(Buddies, TheCarriedGunFiresFromTheBuddyOnItsOwn) {
    StartRun();
    // The hero's own gun gone, every bullet is the buddy's.
    Holder().RemoveSkill(&Data("Skills/Active/ShootGun"));
    Frames(1);
    auto bullets = [this] {
        std::vector<Skills::Bullet*> all;
        rt.scene().FindAll(all);
        return all;
    };
    // Shots already in flight are removed, so the quiet three seconds that follow prove that
    // nothing but the buddy can fire later.
    for (Skills::Bullet* bullet : bullets()) engine::DestroyImmediate(bullet->object());
    Seconds(3);
    ASSERT_TRUE(bullets().empty());

    auto& jawa = Take<::Buddies::Jawa>("Jawa");
    const auto* gun = dynamic_cast<const ::Skills::Active::ShootGun*>(jawa.skill());
    ASSERT_NE(gun, nullptr);
    std::vector<Skills::Bullet*> fired;
    // Stepping one frame at a time stops at the first frame with bullets, while they are still
    // beside the shooter and before a second fan could join them. No frame runs afterwards, so the
    // plain pointers stay valid for the checks.
    for (int frame = 0; frame < 150 && fired.empty(); ++frame) {
        fired = bullets();
        if (fired.empty()) Frames(1);
    }
    ASSERT_FALSE(fired.empty()) << "no shot in 3 s";
    EXPECT_EQ(static_cast<int>(fired.size()), gun->countOfBullets()) << "one fan";
    for (Skills::Bullet* bullet : fired) {
        const engine::Vec3 d = bullet->transform().position() - jawa.transform().position();
        EXPECT_LT(std::sqrt(d.x * d.x + d.z * d.z), 0.5f) << "fired where the buddy flies, 2.5 m from the hero";
    }
}

}  // namespace
}  // namespace HeroTests
