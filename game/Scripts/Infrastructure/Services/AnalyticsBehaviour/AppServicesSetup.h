// Asks the application-services SDK to check its dependencies when its object starts and keeps
// the default application once they are there.
#pragma once

#include <string>

#include "engine/Engine.h"

namespace Infrastructure::Services::AnalyticsBehaviour {

class AppServicesSetup : public engine::Component {
 public:
  void OnStart() override;

  // Set on the main thread, once the check has succeeded.
  std::string app;
};

}  // namespace Infrastructure::Services::AnalyticsBehaviour
