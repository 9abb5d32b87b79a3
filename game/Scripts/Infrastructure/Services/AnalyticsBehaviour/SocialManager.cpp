/*
 * On creation, marks its object persistent, then either reports the activation at once or starts
 * the social SDK with two callbacks. One callback finishes the report when initialization worked;
 * the other freezes the engine's time scale and restores it.
 */
#include "Scripts/Infrastructure/Services/AnalyticsBehaviour/SocialManager.h"

#include "Scripts/Infrastructure/SdkClients.h"

namespace Infrastructure::Services::AnalyticsBehaviour {

ENGINE_REGISTER_COMPONENT(SocialManager, "SocialManager");

void SocialManager::OnCreate() {
  object().SetPersistent(true);
  sdk::Social& social = SdkClients::Current().Social();
  if (social.IsInitialized()) {
    social.ReportAppActivation();
    return;
  }
  // The callbacks capture a handle, not this, so a call arriving after the component is gone does
  // nothing.
  auto self = engine::Handle<SocialManager>(this);
  social.Init(
      [self] {
        if (SocialManager* manager = self.get()) manager->InitCallback();
      },
      [self](bool isGameShown) {
        if (SocialManager* manager = self.get()) manager->OnVisibilityChanged(isGameShown);
      });
}

void SocialManager::InitCallback() {
  sdk::Social& social = SdkClients::Current().Social();
  if (social.IsInitialized()) social.ReportAppActivation();
  else engine::Log::Info("[Tarnwick] Failed to initialize the social SDK");
}

void SocialManager::OnVisibilityChanged(bool isGameShown) {
  if (!isGameShown) {
    // Only the first hide stores the scale; a repeated one would store the 0 set below.
    if (!_hidden) _scaleBeforeHidden = engine::Time::Scale();
    _hidden = true;
    engine::Time::SetScale(0);
    return;
  }
  if (!_hidden) return;
  _hidden = false;
  engine::Time::SetScale(_scaleBeforeHidden);
}

}  // namespace Infrastructure::Services::AnalyticsBehaviour
