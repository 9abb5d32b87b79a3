// The rate-us prompt offered over the start screen after a plain reward claim, at most once
// every three days, and never again once the player has opened the store page from it.
#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

#include "Scripts/Infrastructure/Services/SaveLoad/DateTime.h"

namespace engine {
class SceneObject;
}
namespace AdsManage {
class OpenUrl;
}
namespace Infrastructure::Services {
class PersistentProgressService;
}

namespace Infrastructure::Services::EndGame {

class RateUsService : public engine::Component {
 public:
  static constexpr int DaysBetweenPrompts = 3;
  // The ratings reported for each answer.
  static constexpr int RatingStore = 5, RatingClosed = 0, RatingDeclined = 1;

  void Construct(PersistentProgressService& persistentProgressService);

  bool CanBeShown() const;
  bool CanBeShown(DateTime now) const;
  void Show();

  // The prompt's buttons.
  void OpenPlayMarket();
  void CloseRateUs();
  void NotRateUs();

  bool isShown() const;

  void VisitFields(engine::FieldReader& fields) override;
  void OnCreate() override;

 private:
  void Report(int rating);
  void Hide();

  engine::Handle<AdsManage::OpenUrl> _openUrl;
  engine::Handle<engine::SceneObject> _rateButton;
  engine::Handle<engine::SceneObject> _closeButton;
  engine::Handle<engine::SceneObject> _notRateButton;
  PersistentProgressService* _persistentProgressService = nullptr;
};

}  // namespace Infrastructure::Services::EndGame
