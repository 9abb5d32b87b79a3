// Regeneration: a wounded, living hero heals the level's share of its maximal hit points,
// scaled by its regeneration percentage, at once and then once a second; never past the
// maximum, never at zero or at full health.
#include <string>
#include <vector>

#include "engine/FloatingNumbers.h"

#include "PassiveRunWorld.h"
#include "Scripts/Skills/Passive/RegenerationBoost.h"

namespace PassiveTests {
namespace {

using Skills::Passive::RegenerationBoost;

class RegenerationTest : public PassiveRun {
protected:
    float Modifier(int level) {
        return Passive("RegenerationBoost").GetFloatModificator(UpgradeType::Regeneration, level);
    }
    // Collects the text of each floating number now in the scene, so one comparison checks both
    // how many heals were shown and what they said.
    std::vector<std::string> Numbers() {
        std::vector<engine::FloatingNumber*> numbers;
        rt.scene().FindAll(numbers);
        std::vector<std::string> texts;
        for (auto* n : numbers) texts.push_back(n->text());
        return texts;
    }
};

TEST_F(RegenerationTest, TheFirstHealComesAtOnceThenOneASecond) {
    Hp() = 50.f;
    Take<RegenerationBoost>("RegenerationBoost");
    const float heal = Max() * Modifier(1) / 100.f;
    ASSERT_GT(heal, 0.f);
    EXPECT_FLOAT_EQ(Hp().Value(), 50.f + heal);
    // The checks stand at 0.9 s, 1.1 s and 4.1 s after the pick, clear of the one-second marks. By
    // 4.1 s heals have come at 0, 1, 2, 3 and 4 s, which makes the five expected below.
    Seconds(0.9);
    EXPECT_FLOAT_EQ(Hp().Value(), 50.f + heal);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(Hp().Value(), 50.f + 2 * heal);
    Seconds(3.0);
    EXPECT_NEAR(Hp().Value(), 50.f + 5 * heal, 1e-3f);
}

TEST_F(RegenerationTest, TheHealIsTheLevelsShareScaledByTheHerosRegeneration) {
    RegenerationBoost* skill = nullptr;
    struct Case {
        int level;
        float regeneration;  // the upgradable percentage
    };
    // Levels may only rise along this list, because the loop below can pick the skill again but
    // cannot lower it. The case of level 3 at 50 expects half of that level's share, the one at
    // 250 two and a half times it.
    for (const Case& c : {Case{1, 100}, Case{2, 100}, Case{3, 100}, Case{3, 50}, Case{3, 250}}) {
        while (skill == nullptr || skill->Level.Value() < c.level) skill = &Take<RegenerationBoost>("RegenerationBoost");
        Stats().GetUpgradableFloat(UpgradeType::Regeneration).SetValue(c.regeneration);
        // Set after the picks, since taking the skill while wounded heals at once and would shift
        // the starting point.
        Hp() = 20.f;
        // Called directly with no frame in between, so the once-a-second cycle adds nothing to the
        // measured heal.
        skill->Regeneration();
        EXPECT_NEAR(Hp().Value() - 20.f, Max() * Modifier(c.level) * (c.regeneration / 100.f) / 100.f, 1e-4f)
            << "level " << c.level << ", regeneration " << c.regeneration;
    }
}

TEST_F(RegenerationTest, ItFillsTheMissingHitPointsExactlyAndShowsWhatItAdded) {
    Hp() = Max() - 0.5f;
    Take<RegenerationBoost>("RegenerationBoost");
    EXPECT_EQ(Hp().Value(), Max());
    // The number shows the 0.5 really added, not the larger heal the level would have given.
    EXPECT_EQ(Numbers(), std::vector<std::string>{"0.5"});
}

TEST_F(RegenerationTest, NoHealAtFullHealthNorAtZeroAndItResumesTheFrameTheHeroIsWounded) {
    Take<RegenerationBoost>("RegenerationBoost");
    Seconds(2.0);
    EXPECT_EQ(Hp().Value(), Max());
    EXPECT_TRUE(Numbers().empty()) << "no heal, no number";

    // The two seconds at full health must not leave a wait behind: one frame after the wound is
    // far less than a period.
    Hp() = 60.f;
    Frames(1);
    EXPECT_GT(Hp().Value(), 60.f) << "wounded after a long wait at full health: healed in the next frame";

    // Last: the fall to zero loses the run.
    Hp() = 0.f;
    Seconds(2.0);
    EXPECT_EQ(Hp().Value(), 0.f) << "a dead hero stays dead";
}

}  // namespace
}  // namespace PassiveTests
