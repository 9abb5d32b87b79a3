/*
 * Shows the virtual amount as the reward and plays the claim. A plain claim goes straight to the
 * effects and the coin spawner; a claim with a video first tries to show one, doubles the amount
 * if it is earned, and then takes the same path. Hiding the screen undoes what the effects
 * changed, so the same object can be shown again.
 */
#include "Korvane/UI/Screens/WinScreen.h"

#include <cstdlib>

#include "Korvane/UI/CoinsSpawner.h"
#include "Korvane/UI/Money.h"
#include "Korvane/UI/Screens/LevelText.h"
#include "Scripts/AdHelper.h"
#include "tween/Tween.h"

namespace Korvane {
namespace {

engine::Color WithAlpha(engine::Color c, float a) {
  c.a = a;
  return c;
}

}  // namespace

ENGINE_REGISTER_COMPONENT(WinScreen, "WinScreen");

void WinScreen::VisitFields(engine::FieldReader& f) {
  f("_level", _level)("_reward", _reward)("_buttonsToDisable", _buttonsToDisable)("_textToFade", _textToFade);
}

void WinScreen::OnEnable() {
  if (auto* level = _level.get()) level->SetText(LevelText());
  UpdateStats();
}

void WinScreen::UpdateStats() {
  auto* reward = _reward.get();
  UI::Money* money = UI::Money::Instance();
  if (reward == nullptr || money == nullptr) return;
  const int v = money->VirtualAmount();
  if (v == 0) {
    reward->SetText("0");
  } else if (v > 0) {
    reward->SetColor(kGain);
    reward->SetText("+" + std::to_string(v));
  } else {
    reward->SetColor(kLoss);
    reward->SetText("-" + std::to_string(std::abs(v)));
  }
}

void WinScreen::Claim(bool isFromAds) {
  if (isFromAds) AdCheck();
  else NoThanks();
}

void WinScreen::NoThanks() {
  ApplyEffects();
  if (UI::CoinsSpawner* spawner = UI::CoinsSpawner::Instance()) spawner->SpawnCoinsFromWinScreen();
}

void WinScreen::AdCheck() {
  auto self = engine::Handle<WinScreen>(this);
  // The callbacks may run after the screen is gone, so they hold a weak handle instead of the bare
  // pointer.
  const bool shown = AdHelper::TryShowReward(
      Placement, engine::Handle<engine::SceneObject>(&object()),
      [self] {
        WinScreen* screen = self.get();
        if (screen == nullptr) return;
        // Doubled before the label is rewritten and sent off: 40 flies away as +80.
        if (UI::Money* money = UI::Money::Instance()) money->SetVirtualAmount(money->VirtualAmount() * 2);
        screen->UpdateStats();
        screen->NoThanks();
      },
      [self] {
        if (WinScreen* screen = self.get()) screen->NoThanks();
      });
  // No video was shown, so the reward is claimed undoubled.
  if (!shown) NoThanks();
}

void WinScreen::ApplyEffects() {
  if (auto* reward = _reward.get()) {
    engine::Transform& label = reward->transform();
    // Only the first flight saves the position. A second call while the label is away would
    // otherwise save a point along its path.
    if (!_flown) _lastPosition = label.position();
    _flown = true;
    // The move lasts 1.3 seconds and the fade 1, so the label is invisible before it arrives.
    tween::Move(label, transform().position() + engine::kUp * kFlyUp, kFlySeconds).SetEase(tween::Ease::InCubic);
    tween::Fade([reward] { return reward->color(); }, [reward](engine::Color c) { reward->SetColor(c); }, 0,
                kFadeSeconds)
        .SetTarget(reward)
        .LinkTo(*reward);
  }
  for (auto& button : _buttonsToDisable)
    if (auto* b = button.get()) b->object().SetActive(false);
  for (auto& text : _textToFade)
    if (auto* t = text.get()) t->SetColor(WithAlpha(t->color(), 0));
}

void WinScreen::OnDisable() {
  if (auto* reward = _reward.get()) {
    // The fade is targeted at the label and the move at its transform, so each needs its own kill.
    // Both must stop before the restoring below, or they would overwrite it.
    tween::Kill(reward);
    tween::Kill(&reward->transform());
    // Without a flight there is no saved position to go back to.
    if (_flown) reward->transform().SetPosition(_lastPosition);
    _flown = false;
    reward->SetColor(WithAlpha(reward->color(), 1));
  }
  for (auto& button : _buttonsToDisable)
    if (auto* b = button.get()) b->object().SetActive(true);
  for (auto& text : _textToFade)
    if (auto* t = text.get()) {
      tween::Kill(t);
      t->SetColor(WithAlpha(t->color(), 1));
    }
}

}  // namespace Korvane
