// The template's hidden debug menu in a scene of its own: taps counted on real time.
#include <gtest/gtest.h>

#include "Korvane/Scripts/CheatMenu/CheatMenu.h"
#include "Korvane/Scripts/CheatMenu/CheatMenuImage.h"
#include "engine/Engine.h"

namespace {

// Builds a small scene, a canvas with a switched-off menu and a tappable image joined by a cheat
// component, and drives it by calling the image's click handler directly. Taps puts a frame after
// each click, so the tests set the time between taps through frame lengths. They then read the
// menu's active flag and the image's list of remembered click times.
struct CheatMenuScene : ::testing::Test {
  engine::Runtime rt;
  engine::SceneObject* menu = nullptr;
  Korvane::CheatMenuImage* image = nullptr;

  CheatMenuScene() {
    auto& canvas = engine::CreateObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    menu = &engine::CreateObject("Menu", &canvas.transform());
    menu->SetActive(false);
    auto& cheat = engine::CreateObject("CheatMenu").AddComponent<Korvane::CheatMenu>();
    cheat.CheatMenuGO = menu;
    image = &engine::CreateObject("Logo", &canvas.transform()).AddComponent<Korvane::CheatMenuImage>();
    image->_cheatMenu = &cheat;
    rt.Frame(0.1f);
  }
  void Taps(int n, float apart = 0.1f) {
    for (int i = 0; i < n; ++i) {
      image->OnPointerClick();
      // The frame moves the clock on between clicks: ten taps at 0.1 take about one second.
      rt.Frame(apart);
    }
  }
};

TEST_F(CheatMenuScene, TenQuickTapsOpenTheMenuAndTenMoreCloseIt) {
  Taps(9);
  EXPECT_FALSE(menu->activeSelf());
  Taps(1);
  EXPECT_TRUE(menu->activeSelf());
  // Opening has used up the ten taps, so closing needs ten new ones.
  EXPECT_TRUE(image->clickTimes().empty());
  Taps(10);
  EXPECT_FALSE(menu->activeSelf());
}

TEST_F(CheatMenuScene, APauseOfMoreThanFiveSecondsForgetsTheEarlierTaps) {
  Taps(9);
  rt.Frame(5.5f);
  Taps(1);
  // The ninth and tenth taps lie 0.1 + 5.5 seconds apart, so only the last one is still
  // remembered.
  EXPECT_EQ(image->clickTimes().size(), 1u);
  EXPECT_FALSE(menu->activeSelf());
}

TEST_F(CheatMenuScene, TapsCountWhileTheGameIsPaused) {
  engine::Time::SetScale(0);
  Taps(10);
  EXPECT_TRUE(menu->activeSelf());
  engine::Time::SetScale(1);
}

TEST(CheatMenuImage, SwitchedOffItCountsTapsButNeverOpens) {
  engine::Runtime rt;
  auto& menu = engine::CreateObject("Menu");
  menu.SetActive(false);
  auto& cheat = engine::CreateObject("CheatMenu").AddComponent<Korvane::CheatMenu>();
  cheat.CheatMenuGO = &menu;
  auto& image = engine::CreateObject("Logo").AddComponent<Korvane::CheatMenuImage>();
  image._cheatMenu = &cheat;
  image._activateCheatMenu = false;
  rt.Frame(0.1f);
  for (int i = 0; i < 12; ++i) {
    image.OnPointerClick();
    rt.Frame(0.1f);
  }
  // Twelve taps pass the ten that would open the menu, yet the list keeps them all.
  EXPECT_EQ(image.clickTimes().size(), 12u);
  EXPECT_FALSE(menu.activeSelf());
}

}  // namespace
