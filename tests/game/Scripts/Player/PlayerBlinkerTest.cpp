// The hero's hit flash and rage tint on its materials' base colour.
#include <gtest/gtest.h>

#include "engine/Renderer.h"

#include "HeroWorld.h"
#include "Scripts/Player/PlayerBlinker.h"

namespace HeroTests {
namespace {

class PlayerBlinkerRun : public HeroWorld {
protected:
    void SetUp() override {
        HeroWorld::SetUp();
        hero = &StartRun();
        model = hero->transform().Find("Model")->object().GetComponent<engine::Renderer>();
        // The resting colour is read before any hit or tint; taken later, it would hold a flash
        // and spoil every comparison with it.
        base = Colour();
        blinker = hero->GetComponent<Player::PlayerBlinker>();
    }
    // The colour is read afresh from the first material at each call, so it shows what the blinker
    // has written by then.
    engine::Color Colour() const { return model->materials()[0].GetColor(Player::PlayerBlinker::BaseColor); }

    engine::SceneObject* hero = nullptr;
    engine::Renderer* model = nullptr;
    Player::PlayerBlinker* blinker = nullptr;
    engine::Color base{0};
    const engine::Color white{1, 1, 1, 1};
};

void ExpectColour(engine::Color actual, engine::Color expected, const char* what) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << what << " channel " << i;
}

TEST_F(PlayerBlinkerRun, AHitFlashesThenFadesBackOverAQuarterSecond) {
    ASSERT_EQ(blinker->materials().size(), 1u);
    blinker->Hit();
    ExpectColour(Colour(), white, "at the hit");
    // About half of the quarter second has passed here; the next wait brings the total to 0.32 s,
    // past the end of the fade. The checks in between need a base whose green is below white's.
    Seconds(0.12);
    const engine::Color mid = Colour();
    EXPECT_LT(mid.g, 1.f);
    EXPECT_GT(mid.g, base.g) << "halfway between";
    Seconds(0.2);
    ExpectColour(Colour(), base, "after the flash");
}

TEST_F(PlayerBlinkerRun, ANewHitRestartsTheFlash) {
    blinker->Hit();
    Seconds(0.2);
    blinker->Hit();
    ExpectColour(Colour(), white, "the second hit");
    // The total since the first hit is 0.3 s, longer than one flash, so a flash that had not
    // restarted would already be back at the base colour.
    Seconds(0.1);
    EXPECT_GT(Colour().g, base.g) << "still flashing 0.3 s after the first hit";
}

TEST_F(PlayerBlinkerRun, RageTintsAtOnceAndAFlashFadesBackToTheTint) {
    const engine::Color rage = engine::ColorFromHex(0xE8261B);
    blinker->SetRage(0.5f);
    const engine::Color tint = glm::mix(base, rage, 0.5f);
    ExpectColour(Colour(), tint, "half rage");
    blinker->Hit();
    Seconds(0.3);
    ExpectColour(Colour(), tint, "after a flash");
    blinker->SetRage(3.f);
    ExpectColour(Colour(), rage, "rage is clamped to 1");
    // Going back to exactly the base shows that each tint is worked out from the resting colour
    // and does not build on the tint before it.
    blinker->SetRage(0.f);
    ExpectColour(Colour(), base, "no rage");
}

}  // namespace
}  // namespace HeroTests
