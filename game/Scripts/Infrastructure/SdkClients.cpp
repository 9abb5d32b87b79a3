/*
 * Finds the client set attached to a runtime and creates its SDK clients lazily. Clients must be
 * fetched through Of or Current, which set the runtime whose main thread new clients receive.
 */
#include "Scripts/Infrastructure/SdkClients.h"

#include "engine/Runtime.h"

namespace Infrastructure {

SdkClients& SdkClients::Of(engine::Runtime& runtime) {
  SdkClients& clients = runtime.Extension<SdkClients>();
  clients._runtime = &runtime;
  return clients;
}

SdkClients& SdkClients::Current() { return Of(engine::Runtime::Current()); }

sdk::Social& SdkClients::Social() {
  // A given client wins even if an own one exists; the own one is kept for later.
  if (_givenSocial != nullptr) return *_givenSocial;
  if (!_social) _social = std::make_unique<sdk::Social>(_runtime->mainThread());
  return *_social;
}

sdk::AppServices& SdkClients::AppServices() {
  if (_givenAppServices != nullptr) return *_givenAppServices;
  if (!_appServices) _appServices = std::make_unique<sdk::AppServices>(_runtime->mainThread());
  return *_appServices;
}

sdk::Attribution& SdkClients::Attribution() {
  if (_givenAttribution != nullptr) return *_givenAttribution;
  if (!_attribution) _attribution = std::make_unique<sdk::Attribution>(_runtime->mainThread());
  return *_attribution;
}

}  // namespace Infrastructure
