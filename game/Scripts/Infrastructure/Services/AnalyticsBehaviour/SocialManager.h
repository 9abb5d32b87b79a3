// Kept across scene loads: reports an application activation to the social-network SDK, starting
// the SDK first when nobody has, and stops the game while the network's own interface covers it.
#pragma once

#include "engine/Engine.h"

namespace Infrastructure::Services::AnalyticsBehaviour {

class SocialManager : public engine::Component {
 public:
  void OnCreate() override;

  void InitCallback();
  void OnVisibilityChanged(bool isGameShown);

 private:
  // The time scale the game had when it was covered: its own pause survives the cover.
  float _scaleBeforeHidden = 1;
  bool _hidden = false;
};

}  // namespace Infrastructure::Services::AnalyticsBehaviour
