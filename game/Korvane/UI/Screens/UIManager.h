// The template's screen switcher: shows and hides its screens on the event hub's level events.
#pragma once

#include <functional>
#include <vector>

#include "Korvane/UI/Screens/InGameScreen.h"
#include "Korvane/UI/Screens/TapToStart.h"
#include "Korvane/UI/Screens/WinScreen.h"
#include "engine/Engine.h"
#include "rx/Disposable.h"

namespace Korvane {

class UIManager : public engine::Component {
 public:
  static UIManager* Instance();

  bool EnableUIEvents = true;
  engine::Handle<WinScreen> _winScreen, _adsWinScreen;
  engine::Handle<engine::SceneObject> _loseScreen, _adsLoseScreen;

  void VisitFields(engine::FieldReader& f) override;
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override { _subscriptions.clear(); }

  // Chooses the screens with the video offer. Until it is called the plain ones are shown.
  void Initialize(std::function<bool()> shouldShowWinLoseReward) {
    _shouldShowWinLooseReward = std::move(shouldShowWinLoseReward);
  }

  void OnGameStart();
  void OnGameEnd();
  void OnLevelPrefabLoad();
  void OnWin();
  void OnLose();
  void OnRestart();
  void SetProgress(float progress);

 private:
  bool WithReward() const { return _shouldShowWinLooseReward && _shouldShowWinLooseReward(); }

  InGameScreen* _inGameScreen = nullptr;
  TapToStart* _tapToStart = nullptr;
  std::function<bool()> _shouldShowWinLooseReward;
  std::vector<rx::Disposable> _subscriptions;
};

}  // namespace Korvane
