// The arrows, drone, aura, coupling, bullet line and companions held at their top levels by a
// run's hero over a long fight: what they make (arrows, spheres, missiles, explosives, bullets,
// effects on the enemies), the tweens they start and the routines they run stay level instead of
// piling up, and all of it goes when the skills go.
#include <algorithm>
#include <cmath>
#include <vector>

#include "../Passive/PassiveRunWorld.h"
#include "engine/Runtime.h"
#include "physics/RigidBody.h"
#include "tween/Tween.h"

namespace PassiveTests {
namespace {

class ActiveSkillsIISoakTest : public PassiveRun {
protected:
    struct Peak {
        std::size_t objects = 0, routines = 0, tweens = 0;
    };
    // The highest counts seen over `seconds`, sampled every frame.
    Peak Run(float seconds) {
        Peak peak;
        const int frames = static_cast<int>(seconds * 60.f);
        for (int frame = 0; frame < frames; ++frame) {
            Frames(1);
            // Pulled and pushed bodies come back, as enemies walk back to the hero.
            if (frame % 60 == 0) {
                for (const auto& [unit, offset] : ring) {
                    auto* body = unit->GetComponent<physics::RigidBody>();
                    body->SetVelocity(engine::Vec3(0.f));
                    body->MovePosition(HeroAt() + offset);
                }
            }
            peak.objects = std::max(peak.objects, rt.scene().objectCount());
            peak.routines = std::max(peak.routines, rt.routines().count());
            peak.tweens = std::max(peak.tweens, tween::RunningCount());
        }
        return peak;
    }
    std::vector<std::pair<::Enemy::Unit*, engine::Vec3>> ring;

    // Three at a time: the hero has four active slots.
    void Soak(const std::vector<const char*>& skills) {
        Factory().Player->GetComponent<::Player::PlayerHealth>()->ShouldCollectDamage = false;
        const std::size_t before = rt.scene().objectCount();
        for (const char* path : skills) {
            const SkillData& data = rt.resources().Load<SkillData>(path);
            for (int level = 0; level < 5; ++level) Holder().AddSkill(&data);
            Skills::Skill* skill = nullptr;
            ASSERT_TRUE(Holder().Has(&data, &skill)) << path;
            EXPECT_EQ(skill->Level.Value(), 5) << path;
        }
        // A ring of creeps and mini-bosses round the hero.
        for (int i = 0; i < 12; ++i) {
            const float angle = static_cast<float>(i) * 0.5236f;
            const float distance = 2.f + static_cast<float>(i % 4) * 1.5f;
            const engine::Vec3 offset{distance * std::cos(angle), 0, distance * std::sin(angle)};
            ring.emplace_back(&Spawn(i % 3 == 0 ? "Ogre" : "Zombie", offset), offset);
        }
        Run(10.f);  // every skill has fired and its first things have gone
        const Peak early = Run(20.f);
        const Peak late = Run(20.f);
        // Cooldowns drift in and out of step, so a peak may differ by a few things, never by a
        // pile.
        EXPECT_LE(late.objects, early.objects + early.objects / 20);
        EXPECT_LE(late.tweens, early.tweens + early.tweens / 10 + 2);
        EXPECT_LE(late.routines, early.routines + early.routines / 20);
        EXPECT_GT(early.objects, before + 10);  // the skills did make things

        for (const char* path : skills) Holder().RemoveSkill(&rt.resources().Load<SkillData>(path));
        Frames(150);  // the last spheres, missiles and explosives end
        EXPECT_LE(rt.scene().objectCount(), before + ring.size() * 3 + 10);
    }
};

TEST_F(ActiveSkillsIISoakTest, ArrowsDroneAndAuraKeepAFlatCountOfLiveObjectsTweensAndRoutines) {
    Soak({"Skills/Active/FreezeConus", "Skills/Active/Drone", "Skills/Active/DamageAura"});
}

TEST_F(ActiveSkillsIISoakTest,
       CouplingBulletLineAndCompanionsKeepAFlatCountOfLiveObjectsTweensAndRoutines) {
    Soak({"Skills/Active/Coupling", "Skills/Active/Bulletline", "Skills/Active/FriendshipIsMagic"});
}

}  // namespace
}  // namespace PassiveTests
