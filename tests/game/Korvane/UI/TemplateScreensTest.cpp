// The template's level screens in a scene of their own, driven by the event hub.
#include <gtest/gtest.h>

#include "Korvane/Scripts/Communicator.h"
#include "Korvane/Scripts/LevelInfoContainer.h"
#include "Korvane/UI/CoinsSpawner.h"
#include "Korvane/UI/Money.h"
#include "Korvane/UI/Screens/InGameScreen.h"
#include "Korvane/UI/Screens/LoseScreenTimer.h"
#include "Korvane/UI/Screens/ProgressBar.h"
#include "Korvane/UI/Screens/TapToStart.h"
#include "Korvane/UI/Screens/UIManager.h"
#include "Korvane/UI/Screens/WinScreen.h"
#include "game/Tarnwick/AdsWorld.h"

namespace {

using namespace Korvane;
using Scripts::Communicator;

// Creates a named object with one component and returns a reference to it; the object belongs to
// the scene. A null parent puts it at the top level.
template <class T>
T& Add(const char* name, engine::Transform* parent) {
  return engine::CreateObject(name, parent).AddComponent<T>();
}
// The label becomes a child of the component's own object, so it is shown and hidden together with
// it.
engine::ui::Label& LabelUnder(engine::Component& c, const char* name) {
  return Add<engine::ui::Label>(name, &c.transform());
}

// The screens laid out as the template expects, on the ads world so the video offer can play.
struct TemplateScreens : adstest::AdsWorld {
  // These pointers are filled by SetUp() and own nothing; the objects they point to live in the
  // scene.
  UIManager* manager = nullptr;
  InGameScreen* inGame = nullptr;
  ProgressBar* bar = nullptr;
  TapToStart* tap = nullptr;
  WinScreen* win = nullptr;
  WinScreen* adsWin = nullptr;
  engine::SceneObject* lose = nullptr;
  LoseScreenTimer* timer = nullptr;
  UI::Money* money = nullptr;

  void SetUp() override {
    rt.preferences().SetInt("LevelNumber", 4);  // the hub shows the stored level
    // Set along with the stored number, so the static and the store agree on level 4.
    Scripts::LevelInfoContainer::CurrentUILevel = 4;
    auto& canvas = engine::CreateObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    money = &Add<UI::Money>("Money", &canvas.transform());
    Add<UI::CoinsSpawner>("CoinsSpawner", &canvas.transform());
    auto& root = engine::CreateObject("UIManager", &canvas.transform());
    // Laid out inactive, as a template is, so creation finds the children.
    auto& inGameObject = engine::CreateObject("InGame", &root.transform());
    inGameObject.SetActive(false);
    inGame = &inGameObject.AddComponent<InGameScreen>();
    inGame->_currentLevel = &LabelUnder(*inGame, "Level");
    bar = &Add<ProgressBar>("Bar", &inGame->transform());
    bar->_progressBar = &Add<engine::ui::Image>("Fill", &bar->transform());
    bar->_fromLevel = &LabelUnder(*bar, "From");
    bar->_toLevel = &LabelUnder(*bar, "To");
    inGame->object().SetActive(false);
    tap = &Add<TapToStart>("Tap", &root.transform());
    tap->_levelNumber = &LabelUnder(*tap, "Level");
    // Loops over the addresses of the two members, so both win screens are built alike. Both
    // objects are named "Win", and the tests tell them apart by pointer only.
    for (WinScreen** screen : {&win, &adsWin}) {
      *screen = &Add<WinScreen>("Win", &canvas.transform());
      (*screen)->_level = &LabelUnder(**screen, "Level");
      (*screen)->_reward = &LabelUnder(**screen, "Reward");
      (*screen)->_buttonsToDisable.emplace_back(&Add<engine::ui::Button>("Claim", &(*screen)->transform()));
      (*screen)->_textToFade.emplace_back(&LabelUnder(**screen, "Title"));
      (*screen)->object().SetActive(false);
    }
    lose = &engine::CreateObject("Lose", &canvas.transform());
    auto& loseScreen = lose->AddComponent<LoseScreen>();
    loseScreen._currentLevel = &LabelUnder(loseScreen, "Level");
    // Shares its object with the lose screen, so activating that one object starts the countdown
    // as well.
    timer = &lose->AddComponent<LoseScreenTimer>();
    timer->_countDownCircle = &Add<engine::ui::Image>("Circle", &lose->transform());
    timer->_countDownText = &LabelUnder(*timer, "Count");
    lose->SetActive(false);
    // Added only after the screens exist, and its references are filled in before Place() is
    // called.
    manager = &root.AddComponent<UIManager>();
    manager->_winScreen = win;
    manager->_adsWinScreen = adsWin;
    // Both lose slots hold the same object, so it is shown whichever of the two the manager picks.
    manager->_loseScreen = lose;
    manager->_adsLoseScreen = lose;
    Place();
  }
  Communicator& Hub() { return Communicator::Instance(); }
};

TEST_F(TemplateScreens, TheHubSwitchesTheScreens) {
  EXPECT_EQ(tap->_levelNumber.get()->text(), "LEVEL 4");
  Hub().StartLevel();
  EXPECT_FALSE(tap->object().activeSelf());
  EXPECT_TRUE(inGame->object().activeSelf());
  EXPECT_EQ(inGame->_currentLevel.get()->text(), "LEVEL 4");
  // The bar runs from the current level to the next, hence 4 and 5.
  EXPECT_EQ(bar->_fromLevel.get()->text(), "4");
  EXPECT_EQ(bar->_toLevel.get()->text(), "5");
  // Raises the event itself and does not go through Win(), so the test drives the screens alone.
  Hub().OnWin.Invoke();
  EXPECT_TRUE(win->object().activeSelf()) << "without Initialize the plain screen";
  EXPECT_FALSE(adsWin->object().activeSelf());
  // Loading a level brings the start screen back and closes the win screen, which makes the second
  // win below a fresh start.
  Hub().OnLevelPrefabLoad.Invoke();
  EXPECT_FALSE(win->object().activeSelf());
  EXPECT_TRUE(tap->object().activeSelf());
  // The function given here decides between the two win screens: true picks the one with the ads
  // offer.
  manager->Initialize([] { return true; });
  Hub().OnWin.Invoke();
  EXPECT_TRUE(adsWin->object().activeSelf());
  Hub().OnLoose.Invoke();
  EXPECT_FALSE(inGame->object().activeSelf());
  EXPECT_TRUE(lose->activeSelf());
}

TEST(TemplateTapToStart, ATouchRaisesTheGameStartOnlyForListeners) {
  // Uses a bare runtime and not the fixture, as only the canvas, the start screen and the hub are
  // involved.
  engine::Runtime rt;
  auto& canvas = engine::CreateObject("Canvas");
  canvas.AddComponent<engine::ui::Canvas>();
  auto& tap = Add<TapToStart>("Tap", &canvas.transform());
  rt.Frame(0.1f);
  tap.OnPointerDown();  // nobody listens: nothing happens
  int starts = 0;
  auto sub = Communicator::Instance().OnGameStart.Subscribe([&] { ++starts; });
  // The count of 1 also shows that the earlier touch was not kept for a listener who subscribed
  // later.
  tap.OnPointerClick();
  EXPECT_EQ(starts, 1);
}

TEST_F(TemplateScreens, TheBarEasesTowardItsTarget) {
  Hub().StartLevel();
  manager->SetProgress(1);
  Frames(1);
  const float first = bar->_progressBar.get()->fillAmount();
  // With the fill at 0 and the target at 1, the first step is (1 - 0) * dt * speed. It equals dt,
  // so the speed in use here is 1.
  EXPECT_NEAR(first, adstest::kDt, 1e-4) << "fill += (target - fill) * dt * speed";
  // The remaining gap shrinks by a fixed share per frame and never jumps to the end. After 5 s it
  // is below e^-5, about 0.007, so the fill is above 0.99 but need not be exactly 1.
  Seconds(5);
  EXPECT_GT(bar->_progressBar.get()->fillAmount(), 0.99f);
}

TEST_F(TemplateScreens, AWinRewardIsShownSignedDoubledByAVideoThenReset) {
  struct Case {
    int amount;
    const char* text;
  };
  // A plus sign is written for positive amounts only; zero stands bare and a negative number
  // brings its own minus.
  for (const Case& c : {Case{12, "+12"}, Case{0, "0"}, Case{-7, "-7"}}) {
    money->SetVirtualAmount(c.amount);
    win->object().SetActive(true);
    EXPECT_EQ(win->_reward.get()->text(), c.text);
    EXPECT_EQ(win->_level.get()->text(), "LEVEL 4");
    // Hidden again so that the next pass really activates the screen, which is when the reward
    // text is written.
    win->object().SetActive(false);
  }
  money->SetVirtualAmount(12);
  win->object().SetActive(true);
  // Taken before the claim animates the reward, so that the exact position can be compared after
  // the reset.
  const engine::Vec3 rewardAt = win->_reward.get()->transform().position();
  // True asks for the doubled reward by way of the video, so 12 becomes 24. The time after it
  // covers both the video and the claim animation.
  win->Claim(true);
  Seconds(1.5);
  EXPECT_EQ(win->_reward.get()->text(), "+24");
  EXPECT_EQ(money->VirtualAmount(), 0);
  EXPECT_FALSE(win->_buttonsToDisable[0].get()->object().activeSelf());
  EXPECT_EQ(win->_textToFade[0].get()->color().a, 0);
  // Hiding the screen undoes the claim: the reward's position and opacity and the button are back
  // for the next win.
  win->object().SetActive(false);
  EXPECT_EQ(win->_reward.get()->transform().position(), rewardAt);
  EXPECT_EQ(win->_reward.get()->color().a, 1);
  EXPECT_TRUE(win->_buttonsToDisable[0].get()->object().activeSelf());
}

TEST_F(TemplateScreens, TheLoseCountdownRestartsWhenShownAgainAndEndsInTheNextLevel) {
  int loads = 0;
  auto sub = Hub().OnLevelPrefabLoad.Subscribe([&] { ++loads; });
  lose->SetActive(true);
  // The text is right without a frame having run, so showing the screen sets it at once.
  EXPECT_EQ(timer->_countDownText.get()->text(), "10");
  // A little over three whole seconds, so three steps have surely been counted and 10 has become
  // 7.
  Seconds(3.1);
  EXPECT_EQ(timer->_countDownText.get()->text(), "7");
  EXPECT_LT(timer->_countDownCircle.get()->fillAmount(), 0.8f);
  // Hiding fills the circle again and stops the count. The 10 s that follow would be enough to
  // finish the seven seconds left if it still ran.
  lose->SetActive(false);
  EXPECT_EQ(timer->_countDownCircle.get()->fillAmount(), 1);
  Seconds(10);
  EXPECT_EQ(loads, 0) << "a hidden countdown has stopped";
  lose->SetActive(true);
  EXPECT_EQ(timer->_countDownText.get()->text(), "10");
  // Longer than a full count from 10, because the countdown starts over and does not resume at 7.
  // It then asks for the next level exactly once and hides itself.
  Seconds(11.2);
  EXPECT_EQ(loads, 1);
  EXPECT_FALSE(timer->object().activeSelf());
}

TEST_F(TemplateScreens, TheAnnouncerShowsAndClosesItsWindow) {
  auto& announcer = Add<Announcer>("Announcer", nullptr);
  auto& window = engine::CreateObject("Window");
  // The window starts closed, so it is Show() that must open it.
  window.SetActive(false);
  announcer._announcerWindow = &window;
  announcer._announcementText = &Add<engine::ui::Label>("Text", &window.transform());
  ASSERT_EQ(Announcer::Instance(), &announcer);
  announcer.Show("Boss incoming");
  EXPECT_TRUE(window.activeSelf());
  EXPECT_EQ(announcer._announcementText.get()->text(), "Boss incoming");
  announcer.Close();
  EXPECT_FALSE(window.activeSelf());
}

}  // namespace
