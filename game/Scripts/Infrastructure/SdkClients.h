// The outside SDKs of one launch as the game reaches them: the front end's mediation client and
// settings, and the social-network, application-services and attribution clients, made on first
// use unless a front end or test hands in its own. One per engine runtime.
#pragma once

#include <memory>

#include "sdk/Sdk.h"

namespace engine {
class Runtime;
}

namespace Infrastructure {

class SdkClients {
 public:
  static SdkClients& Of(engine::Runtime& runtime);
  // Of the running engine.
  static SdkClients& Current();

  sdk::Mediation* mediation = nullptr;  // none: no ads this launch
  sdk::Settings settings;

  sdk::Social& Social();
  sdk::AppServices& AppServices();
  sdk::Attribution& Attribution();

  // Given clients must outlive the runtime's scenes; null goes back to the client of its own.
  void Use(sdk::Social* social) { _givenSocial = social; }
  void Use(sdk::AppServices* services) { _givenAppServices = services; }
  void Use(sdk::Attribution* attribution) { _givenAttribution = attribution; }

 private:
  engine::Runtime* _runtime = nullptr;
  sdk::Social* _givenSocial = nullptr;
  sdk::AppServices* _givenAppServices = nullptr;
  sdk::Attribution* _givenAttribution = nullptr;
  std::unique_ptr<sdk::Social> _social;
  std::unique_ptr<sdk::AppServices> _appServices;
  std::unique_ptr<sdk::Attribution> _attribution;
};

}  // namespace Infrastructure
