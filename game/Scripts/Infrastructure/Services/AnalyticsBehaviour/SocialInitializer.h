// Starts the social-network service once the game scene's container is built.
// Created eagerly; the first of the initialisable services.
#pragma once

#include "di/Di.h"

namespace Infrastructure::Services::AnalyticsBehaviour {

class SocialInitializer : public di::IInitializable {
 public:
  using Interfaces = di::Interfaces<>;

  void Initialize() override;
  // Starts the social-network SDK with no completion and no visibility handler.
  static void InitSocial();
};

}  // namespace Infrastructure::Services::AnalyticsBehaviour
