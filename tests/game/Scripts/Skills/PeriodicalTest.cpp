// The cooldown cycle of periodic skills: the first attempt inside Activate, retries at the end
// of every frame, the firing period, level changes mid-countdown and cooldowns of 0 or less.
#include <cmath>
#include <cstdint>
#include <vector>

#include "SkillWorld.h"
#include "Scripts/Skills/Periodical.h"

namespace SkillTests {
namespace {

using Infrastructure::StaticData::SkillData;
using Infrastructure::StaticData::UpgradeFloatContainer;

// Fires when `ready`; notes the frame of every firing and the value its own Activate computes.
class ScriptedSkill : public Skills::Periodical {
public:
    void Activate() override {
        Periodical::Activate();
        value = 7;
    }
    void InternalUpgrade() override {}
    bool ActivateSkill() override {
        if (!ready) return false;
        fired.push_back(engine::Time::FrameCount());
        valuesSeen.push_back(value);
        return true;
    }

    bool ready = true;
    int value = 0;
    std::vector<std::int64_t> fired;
    std::vector<int> valuesSeen;
};

class PeriodicalTest : public SkillWorld {
protected:
    // Cooldown percentage of the hero's 1 s at level 1; each further level halves it.
    ScriptedSkill& Make(float cooldownPercent, bool ready = true) {
        data.SkillName = "Scripted";
        data.BaseFloatUpgrades = {UpgradeFloatContainer{UpgradeType::Cooldown, cooldownPercent}};
        Infrastructure::StaticData::Upgrade halve;
        halve.UpgradeTypes = {UpgradeType::Cooldown};
        halve.UpgradeFloatContainers = {UpgradeFloatContainer{UpgradeType::Cooldown, -50.f}};
        data.Upgrades = {halve};
        engine::SceneObject& object = engine::CreateObject("skill", &hero.transform());
        ScriptedSkill& skill = object.AddComponent<ScriptedSkill>();
        skill.SkillData = {"Scripted", &data};
        skill.ready = ready;
        container.Inject(static_cast<Skills::Skill&>(skill));
        return skill;
    }
    static std::vector<std::int64_t> Gaps(const std::vector<std::int64_t>& frames) {
        std::vector<std::int64_t> gaps;
        for (size_t i = 1; i < frames.size(); ++i) gaps.push_back(frames[i] - frames[i - 1]);
        return gaps;
    }

    SkillData data;
};

TEST_F(PeriodicalTest, TheFirstAttemptRunsInsideActivateBeforeTheSubclassHasItsValues) {
    Frame();
    ScriptedSkill& skill = Make(200);
    skill.Activate();

    ASSERT_EQ(skill.fired.size(), 1u);
    EXPECT_EQ(skill.fired[0], engine::Time::FrameCount());
    EXPECT_EQ(skill.valuesSeen[0], 0);  // the template's value, not the 7 Activate sets after
    EXPECT_FLOAT_EQ(skill.Cooldown, 2.f);
}

TEST_F(PeriodicalTest, FiresEveryCooldownAtSixtyFramesASecondWithProgressRisingEachFrame) {
    ScriptedSkill& skill = Make(200);  // 2 s
    skill.Activate();
    std::vector<float> progress;
    for (int i = 0; i < 400; ++i) {
        Frame();
        progress.push_back(skill.CooldownProgress.Value());
    }
    ASSERT_GE(skill.fired.size(), 4u);
    // 2 s of 1/60 s frames; float sums of the frame time land on either side of 2.
    for (std::int64_t gap : Gaps(skill.fired)) {
        EXPECT_GE(gap, 119);
        EXPECT_LE(gap, 121);
    }
    EXPECT_EQ(skill.valuesSeen.back(), 7);
    // Between firings progress climbs by a frame's share of the cooldown.
    for (int i = 10; i < 100; ++i) EXPECT_NEAR(progress[i] - progress[i - 1], 1.f / 120.f, 1e-4f);
}

TEST_F(PeriodicalTest, WithoutATargetProgressHoldsAndTheFirstFrameWithOneFires) {
    ScriptedSkill& skill = Make(100, /*ready=*/false);
    skill.Activate();
    Frames(30);
    EXPECT_TRUE(skill.fired.empty());
    EXPECT_FLOAT_EQ(skill.CooldownProgress.Value(), 0.f);  // before the first shot

    skill.ready = true;
    Frame();
    ASSERT_EQ(skill.fired.size(), 1u);
    EXPECT_EQ(skill.fired[0], engine::Time::FrameCount());

    skill.ready = false;
    Frames(90);  // the 1 s cooldown runs out, nothing to shoot at
    EXPECT_EQ(skill.fired.size(), 1u);
    EXPECT_FLOAT_EQ(skill.CooldownProgress.Value(), 1.f);  // after a completed cooldown
    skill.ready = true;
    Frame();
    ASSERT_EQ(skill.fired.size(), 2u);
    EXPECT_EQ(skill.fired[1], engine::Time::FrameCount());
}

TEST_F(PeriodicalTest, ALevelGainedMidCountdownAppliesAtOnceToTheTimeAlreadyElapsed) {
    ScriptedSkill& skill = Make(400);  // 4 s, then 2 s at level 2
    skill.Activate();
    Frames(60);  // 1 s of the 4 s
    EXPECT_NEAR(skill.CooldownProgress.Value(), 0.25f, 0.01f);

    skill.Upgrade();
    EXPECT_FLOAT_EQ(skill.Cooldown, 2.f);
    Frame();
    EXPECT_NEAR(skill.CooldownProgress.Value(), 0.5f, 0.02f);  // the same elapsed time against 2 s
    Frames(58);
    EXPECT_EQ(skill.fired.size(), 1u);
    Frames(4);
    EXPECT_EQ(skill.fired.size(), 2u);  // 2 s after the first firing, not 4
}

TEST_F(PeriodicalTest, ACooldownOfZeroOrLessFiresOncePerFrame) {
    for (float percent : {0.f, -50.f}) {
        ScriptedSkill& skill = Make(percent);
        skill.Activate();  // fires here, in the frame just run
        ASSERT_EQ(skill.fired.size(), 1u) << percent;
        Frames(10);
        ASSERT_EQ(skill.fired.size(), 11u) << percent;
        for (std::int64_t gap : Gaps(skill.fired)) EXPECT_EQ(gap, 1) << percent;
        EXPECT_FLOAT_EQ(skill.CooldownProgress.Value(), 1.f);
        engine::DestroyImmediate(skill.object());
    }
}

TEST_F(PeriodicalTest, AtTimeScaleZeroTheCountdownStandsButAWaitingSkillStillFires) {
    ScriptedSkill& skill = Make(100);
    skill.Activate();
    Frames(30);
    const float held = skill.CooldownProgress.Value();
    engine::Time::SetScale(0.f);
    Frames(120);
    EXPECT_FLOAT_EQ(skill.CooldownProgress.Value(), held);
    EXPECT_EQ(skill.fired.size(), 1u);
    engine::Time::SetScale(1.f);
    Frames(40);
    ASSERT_EQ(skill.fired.size(), 2u);

    // Waiting for a target while paused: the retry runs on every rendered frame.
    skill.ready = false;
    Frames(70);
    engine::Time::SetScale(0.f);
    skill.ready = true;
    Frame();
    EXPECT_EQ(skill.fired.size(), 3u);
}

TEST_F(PeriodicalTest, DeactivateEndsTheCycle) {
    ScriptedSkill& skill = Make(0);
    skill.Activate();
    skill.Deactivate();
    Frames(5);
    EXPECT_EQ(skill.fired.size(), 1u);
}

}  // namespace
}  // namespace SkillTests
