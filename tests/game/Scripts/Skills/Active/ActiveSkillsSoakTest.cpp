// Every active skill held at a high level over a long fight: what they make (spheres, clouds,
// sparks, bottles, grenades, burning areas, axes, effects on the enemies) and the routines they
// run stay level instead of piling up.
#include <algorithm>
#include <cmath>

#include "ActiveSkillWorld.h"
#include "engine/Runtime.h"
#include "tween/Tween.h"
#include "Scripts/Skills/Skill.h"

namespace SkillTests {
namespace {

class ActiveSkillsSoakTest : public ActiveSkillWorld {
protected:
    struct Peak {
        size_t objects = 0, routines = 0, tweens = 0;
    };
    // The highest counts seen over `seconds`, sampled every frame.
    Peak Run(float seconds) {
        Peak peak;
        const int frames = static_cast<int>(seconds * 60.f);
        for (int frame = 0; frame < frames; ++frame) {
            Frame();
            // Thrown bodies come back, as enemies walk back to the hero.
            if (frame % 60 == 0) {
                for (const auto& [body, home] : ring) {
                    body.rigidbody->SetVelocity(engine::Vec3(0.f));
                    body.rigidbody->MovePosition(home);
                }
            }
            peak.objects = std::max(peak.objects, rt.scene().objectCount());
            peak.routines = std::max(peak.routines, rt.routines().count());
            peak.tweens = std::max(peak.tweens, tween::ActiveCount());
        }
        return peak;
    }
    std::vector<std::pair<Body, engine::Vec3>> ring;
};

TEST_F(ActiveSkillsSoakTest, ALongFightKeepsAFlatCountOfLiveObjectsRoutinesAndTweens) {
    const char* skills[] = {"Skills/Active/ShootGun", "Skills/Active/Pounding",       "Skills/Active/PepperSpray",
                            "Skills/Active/Taser",    "Skills/Active/MolotovCoctail", "Skills/Active/Grenade",
                            "Skills/Active/SpiralAxes"};
    Take<Skills::Skill>(skills[0]);
    for (const char* path : skills) {
        for (int level = 0; level < 6; ++level) LevelUp(path);
    }
    // A ring of creeps and mini-bosses around the hero.
    for (int i = 0; i < 12; ++i) {
        const float angle = static_cast<float>(i) * 0.5236f;
        const float distance = 2.f + static_cast<float>(i % 4);
        const engine::Vec3 home{distance * std::cos(angle), 0, distance * std::sin(angle)};
        ring.emplace_back(Target(home, i % 3 == 0 ? Enemy::EnemyType::MiniBoss : Enemy::EnemyType::Creep), home);
    }
    Run(20.f);  // every skill has fired and its first things have gone
    const Peak early = Run(40.f);
    const Peak late = Run(40.f);
    // Cooldowns drift in and out of step, so a peak may differ by a few things, never by a pile.
    EXPECT_LE(late.objects, early.objects + early.objects / 20);
    EXPECT_LE(late.routines, early.routines);
    EXPECT_LE(late.tweens, early.tweens + early.tweens / 20);
    EXPECT_GT(early.objects, 20u);  // the skills did make things
}

}  // namespace
}  // namespace SkillTests
