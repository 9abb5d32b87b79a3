// The bomb's screen flash: it plays out on real time while the game is paused, and a second
// bomb restarts it from the alpha it had reached, so it ends 1.5 s after the last bomb.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Ui.h"

#include "Scripts/Infrastructure/Services/ScreenExplosion/ExplosionScreen.h"
#include "Scripts/Infrastructure/Services/ScreenExplosion/ScreenExplosionService.h"

namespace {

using Infrastructure::Services::ScreenExplosion::ExplosionScreen;
using Infrastructure::Services::ScreenExplosion::ScreenExplosionService;

class ExplosionScreenTest : public ::testing::Test {
protected:
    ExplosionScreenTest() {
        engine::ui::RegisterUiComponents();
        engine::Resources& resources = runtime.resources();
        engine::SceneObject& root = resources.Instantiate(resources.LoadTemplate("UI/ExplosionScreen"), {});
        screen = root.GetComponent<ExplosionScreen>();
        panel = root.transform().Find("Panel")->object().GetComponent<engine::ui::Image>();
        screen->Construct(service);
        engine::Time::SetScale(0);  // a bomb's flash plays while the game is paused too
    }

    // Runs real time in 20 ms frames.
    void Run(float seconds) {
        for (int frames = static_cast<int>(seconds / 0.02f + 0.5f); frames > 0; --frames) runtime.Frame(0.02f);
    }
    float alpha() const { return panel->alpha(); }
    bool shown() const { return panel->object().activeInHierarchy(); }

    engine::Runtime runtime;
    ScreenExplosionService service;
    ExplosionScreen* screen = nullptr;
    engine::ui::Image* panel = nullptr;
};

TEST_F(ExplosionScreenTest, TheScreenRegistersItselfAndIdlesHidden) {
    EXPECT_EQ(service.Screen(), screen);
    EXPECT_FALSE(shown());
    EXPECT_FLOAT_EQ(alpha(), 0);
}

TEST_F(ExplosionScreenTest, FlashFadesInThenOutOnRealTimeThenHides) {
    service.ExplodeScreen();
    EXPECT_TRUE(shown());
    Run(0.26f);
    EXPECT_GT(alpha(), 0.2f);
    EXPECT_LT(alpha(), 0.9f);
    Run(0.3f);  // the fade-in is over: full white
    EXPECT_GT(alpha(), 0.97f);
    Run(0.5f);
    EXPECT_GT(alpha(), 0.2f);
    EXPECT_LT(alpha(), 0.8f);
    Run(0.38f);  // 1.44 s
    EXPECT_TRUE(shown());
    Run(0.12f);  // 1.56 s
    EXPECT_FALSE(shown());
    EXPECT_FLOAT_EQ(alpha(), 0);
    EXPECT_EQ(engine::Time::Now(), 0);  // game time never moved
}

TEST_F(ExplosionScreenTest, SecondBombRestartsFromTheReachedAlpha) {
    service.ExplodeScreen();
    Run(0.2f);
    const float reached = alpha();
    ASSERT_GT(reached, 0.05f);

    service.ExplodeScreen();
    EXPECT_TRUE(shown());
    Run(0.02f);
    EXPECT_GE(alpha(), reached);  // not back to 0
    Run(0.1f);
    EXPECT_GT(alpha(), reached);

    // The first flash would have ended 1.5 s after the first bomb; it must not hide this one.
    Run(1.3f);  // 1.42 s after the second bomb
    EXPECT_TRUE(shown());
    EXPECT_GT(alpha(), 0.f);
    Run(0.14f);  // 1.56 s
    EXPECT_FALSE(shown());
}

TEST_F(ExplosionScreenTest, WithoutAScreenTheRequestIsDropped) {
    ScreenExplosionService alone;
    EXPECT_NO_THROW(alone.ExplodeScreen());
    EXPECT_EQ(alone.Screen(), nullptr);
}

}  // namespace
