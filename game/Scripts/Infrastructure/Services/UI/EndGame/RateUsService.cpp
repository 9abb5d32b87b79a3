/*
 * Decides when the rating prompt may appear, shows it and handles its three answers. One saved
 * date, LastPopUpShowTime, carries the whole schedule: CanBeShown reads it, Show sets it to the
 * present time, and opening the store moves it to the largest date there is. Each answer reports a
 * rating and then hides the prompt's object.
 */
#include "Scripts/Infrastructure/Services/UI/EndGame/RateUsService.h"

#include <chrono>

#include "di/Di.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"

#include "Korvane/Scripts/Analytics/LevelAnalyticsAdapter.h"
#include "Scripts/AdsManage/OpenUrl.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"

namespace Infrastructure::Services::EndGame {

ENGINE_REGISTER_COMPONENT(RateUsService, "RateUsService");
[[maybe_unused]] static const bool kRateUsServiceInjectable = di::RegisterInjectable<RateUsService>();

void RateUsService::VisitFields(engine::FieldReader& fields) {
  fields("_openUrl", _openUrl)("_rateButton", _rateButton)("_closeButton", _closeButton)("_notRateButton",
                                                                                         _notRateButton);
}

void RateUsService::Construct(PersistentProgressService& persistentProgressService) {
  _persistentProgressService = &persistentProgressService;
}

void RateUsService::OnCreate() {
  // A handle filled through VisitFields wins; otherwise the OpenUrl on the same object is used.
  if (!_openUrl) _openUrl = GetComponent<AdsManage::OpenUrl>();
  auto bind = [](const engine::Handle<engine::SceneObject>& object, auto action) {
    if (engine::SceneObject* live = object.get())
      if (auto* button = live->GetComponent<engine::ui::Button>()) button->onClick().Add(action);
  };
  bind(_rateButton, [this] { OpenPlayMarket(); });
  bind(_closeButton, [this] { CloseRateUs(); });
  bind(_notRateButton, [this] { NotRateUs(); });
}

bool RateUsService::CanBeShown() const { return CanBeShown(DateTime::Now()); }

bool RateUsService::CanBeShown(DateTime now) const {
  if (!_persistentProgressService) return false;
  const TimeSpan since = now - _persistentProgressService->Progress().LastPopUpShowTime;
  // Exactly three days is enough: a prompt last shown 71 hours ago stays away, one shown 72 hours
  // ago may return.
  return since >= std::chrono::duration_cast<TimeSpan>(std::chrono::days(DaysBetweenPrompts));
}

void RateUsService::Show() {
  // The date is written on showing, not on answering, so after closing or declining the wait still
  // counts from here.
  if (_persistentProgressService) _persistentProgressService->Progress().LastPopUpShowTime = DateTime::Now();
  object().SetActive(true);
}

void RateUsService::OpenPlayMarket() {
  if (AdsManage::OpenUrl* opener = _openUrl.get()) opener->MarketRate();
  Report(RatingStore);
  // With the last showing at the maximum date, now minus that date is negative and never reaches
  // three days.
  if (_persistentProgressService) _persistentProgressService->Progress().LastPopUpShowTime = DateTime::MaxValue();
  Hide();
}

void RateUsService::CloseRateUs() {
  Report(RatingClosed);
  Hide();
}

void RateUsService::NotRateUs() {
  Report(RatingDeclined);
  Hide();
}

void RateUsService::Hide() { object().SetActive(false); }

bool RateUsService::isShown() const { return object().activeInHierarchy(); }

void RateUsService::Report(int rating) { Korvane::Scripts::Analytics::LevelAnalyticsAdapter::OnRateUs(rating); }

}  // namespace Infrastructure::Services::EndGame
