/*
 * Offers at most one rewarded-video button at a time and records whether the offer was taken.
 * OnEnable hides the buttons and starts a routine that waits for a video, then shows the button
 * MultiplierFor picks from the skipped count. A click is recorded as used at once, and OnDisable
 * settles the showing as used or skipped.
 */
#include "Scripts/UI/AdButtons.h"

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"

#include "engine/Runtime.h"

#include "Scripts/AdHelper.h"
#include "Scripts/Infrastructure/SceneContext.h"
#include "Scripts/Infrastructure/Services/UI/ObjectSwitch.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"

namespace UI::Ads {

ENGINE_REGISTER_COMPONENT(AdButtons, "AdButtons");
[[maybe_unused]] static const bool kAdButtonsInjectable = di::RegisterInjectable<AdButtons>();

using Infrastructure::Services::SetActive;
using Infrastructure::Services::Shows;

void AdButtons::VisitFields(engine::FieldReader& fields) {
  fields("Maximum", Maximum)("_x3Button", _x3Button)("_x5Button", _x5Button)("_x7Button", _x7Button);
}

void AdButtons::Construct(Infrastructure::Services::PersistentProgressService& persistentProgressService) {
  _persistentProgressService = &persistentProgressService;
  _context = engine::Runtime::Current().scene().FindFirst<Infrastructure::SceneContext>(true);
  _hadContext = static_cast<bool>(_context);
}

Infrastructure::Services::PlayerProgress* AdButtons::Progress() const {
  // _hadContext tells a context that was never found from one that has since gone: in the first
  // case progress is still given, in the second it is null and the callers leave the counters
  // alone.
  if (!_persistentProgressService || (_hadContext && !_context)) return nullptr;
  return &_persistentProgressService->Progress();
}

void AdButtons::OnCreate() {
  for (const auto* button : {&_x3Button, &_x5Button, &_x7Button})
    if (engine::SceneObject* object = button->get())
      if (auto* clickable = object->GetComponent<engine::ui::Button>()) clickable->onClick().Add([this] { ClickedAd(); });
}

int AdButtons::MultiplierFor(int skipAmount, int maximum) {
  // The skip count and the maximum must both allow a tier: with a maximum of 1 the result is 3
  // however many ads were skipped, and with 0 no button is shown.
  if (skipAmount >= AmountToShowX7Reward && maximum >= 3) return 7;
  if (skipAmount >= AmountToShowX5Reward && maximum >= 2) return 5;
  if (maximum >= 1) return 3;
  return 0;
}

int AdButtons::SkipAmount() const {
  Infrastructure::Services::PlayerProgress* progress = Progress();
  return progress ? progress->GameAds.SkippedAds : 0;
}

void AdButtons::ClickedAd() {
  _isClickedAd = true;
  if (Infrastructure::Services::PlayerProgress* progress = Progress()) progress->GameAds.RewardUsed();
}

int AdButtons::shownMultiplier() const {
  if (Shows(_x7Button)) return 7;
  if (Shows(_x5Button)) return 5;
  if (Shows(_x3Button)) return 3;
  return 0;
}

void AdButtons::ShowButtons(int multiplier) {
  SetActive(_x3Button, multiplier == 3);
  SetActive(_x5Button, multiplier == 5);
  SetActive(_x7Button, multiplier == 7);
}

void AdButtons::OnEnable() {
  _isClickedAd = false;
  _isAdAvailable = false;
  _shown = true;
  ShowButtons(0);
  _wait = StartRoutine(WaitForVideo());
}

engine::Routine AdButtons::WaitForVideo() {
  co_await engine::WaitUntil([] { return AdHelper::CanShowReward(); });
  _isAdAvailable = true;
  ShowButtons(MultiplierFor(SkipAmount(), Maximum));
}

void AdButtons::OnDisable() {
  // Ends the wait, so that a video that becomes ready later cannot bring up a button after the
  // component is switched off.
  StopRoutine(_wait);
  // A component switched off before it was ever shown settles nothing.
  Infrastructure::Services::PlayerProgress* progress = Progress();
  if (!_shown || !progress) return;
  // Cleared so that one showing is settled once; the next OnEnable sets it again.
  _shown = false;
  // With no video ever shown there was no offer to pass.
  if (!_isAdAvailable || _isClickedAd) progress->GameAds.RewardUsed();
  else progress->GameAds.RewardSkipped();
}

}  // namespace UI::Ads
