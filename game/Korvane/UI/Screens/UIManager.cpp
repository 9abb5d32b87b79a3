/*
 * Finds the in-level and tap-to-start screens among its children at start, then subscribes one
 * handler to each hub event. The handlers only switch screens on and off. The subscriptions are
 * held in a list until the component is destroyed.
 */
#include "Korvane/UI/Screens/UIManager.h"

#include "Korvane/Scripts/Communicator.h"

namespace Korvane {
namespace {

engine::Handle<UIManager> g_instance;

// Both overloads accept null, so a screen the scene lacks is simply skipped.
void SetShown(engine::SceneObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}
void SetShown(engine::Component* component, bool shown) {
  if (component != nullptr) component->object().SetActive(shown);
}

}  // namespace

ENGINE_REGISTER_COMPONENT(UIManager, "UIManager");

UIManager* UIManager::Instance() { return g_instance.get(); }

void UIManager::VisitFields(engine::FieldReader& f) {
  f("EnableUIEvents", EnableUIEvents)("_winScreen", _winScreen)("_adsWinScreen", _adsWinScreen)(
      "_loseScreen", _loseScreen)("_adsLoseScreen", _adsLoseScreen);
}

void UIManager::OnCreate() { g_instance = this; }

void UIManager::OnStart() {
  _inGameScreen = object().GetComponentInChildren<InGameScreen>(true);
  _tapToStart = object().GetComponentInChildren<TapToStart>(true);
  // The children are looked up before this, so SetProgress still reaches the bar when the events
  // are turned off.
  if (!EnableUIEvents) return;
  auto& hub = Scripts::Communicator::Instance();
  auto self = engine::Handle<UIManager>(this);
  // Each subscription goes through a weak handle, so an event that arrives after the manager is
  // gone calls nothing.
  auto on = [&](rx::Event<>& event, void (UIManager::*handler)()) {
    _subscriptions.push_back(event.Subscribe([self, handler] {
      if (UIManager* m = self.get()) (m->*handler)();
    }));
  };
  on(hub.OnGameStart, &UIManager::OnGameStart);
  on(hub.OnGameEnd, &UIManager::OnGameEnd);
  on(hub.OnLevelPrefabLoad, &UIManager::OnLevelPrefabLoad);
  on(hub.OnWin, &UIManager::OnWin);
  on(hub.OnLoose, &UIManager::OnLose);
  on(hub.OnRestart, &UIManager::OnRestart);
}

void UIManager::OnGameStart() {
  SetShown(_tapToStart, false);
  SetShown(_inGameScreen, true);
}

void UIManager::OnGameEnd() { SetShown(_inGameScreen, false); }

void UIManager::OnLevelPrefabLoad() {
  SetShown(_tapToStart, true);
  // Both win screens are hidden, since the reward check may answer differently now than when one
  // was shown.
  SetShown(_winScreen.get(), false);
  SetShown(_adsWinScreen.get(), false);
}

void UIManager::OnRestart() { SetShown(_tapToStart, true); }

// The reward check runs at each win, so the choice follows its answer at that moment.
void UIManager::OnWin() { SetShown(WithReward() ? _adsWinScreen.get() : _winScreen.get(), true); }

void UIManager::OnLose() {
  SetShown(_inGameScreen, false);
  SetShown(WithReward() ? _adsLoseScreen.get() : _loseScreen.get(), true);
}

void UIManager::SetProgress(float progress) {
  // Progress is dropped while there is no screen or bar, which includes calls made before OnStart.
  if (_inGameScreen != nullptr && _inGameScreen->Progress != nullptr) _inGameScreen->Progress->SetProgress(progress);
}

}  // namespace Korvane
