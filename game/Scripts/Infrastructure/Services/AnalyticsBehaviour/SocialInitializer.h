// Starts the social-network service once the game scene's container is built.
// Created eagerly; the first of the initialisable services.
#pragma once

#include "di/Di.h"

#include "Scripts/Infrastructure/StandInTrace.h"

namespace Infrastructure::Services::AnalyticsBehaviour {

// The least the game loop needs so far: it records the calls it receives.
class SocialInitializer : public di::IInitializable {
 public:
  using Interfaces = di::Interfaces<>;

  void Initialize() override { StandInTrace::Record("SocialInitializer.Initialize"); }
};

}  // namespace Infrastructure::Services::AnalyticsBehaviour
