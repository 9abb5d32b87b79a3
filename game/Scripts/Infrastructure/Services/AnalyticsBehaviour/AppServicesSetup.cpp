#include "Scripts/Infrastructure/Services/AnalyticsBehaviour/AppServicesSetup.h"

#include "Scripts/Infrastructure/SdkClients.h"

namespace Infrastructure::Services::AnalyticsBehaviour {

ENGINE_REGISTER_COMPONENT(AppServicesSetup, "AppServicesSetup");

// The check completes on a worker thread; the SDK hands its answer to the main thread.
void AppServicesSetup::OnStart() {
  sdk::AppServices& services = SdkClients::Current().AppServices();
  services.CheckDependenciesAsync([self = engine::Handle<AppServicesSetup>(this), &services](sdk::DependencyStatus status) {
    AppServicesSetup* setup = self.get();
    if (setup == nullptr) return;
    if (status == sdk::DependencyStatus::Available) setup->app = services.DefaultApp();
    else
      engine::Log::Error(std::string("[Tarnwick] Could not resolve all app-services dependencies: ") +
                         sdk::DependencyStatusName(status));
  });
}

}  // namespace Infrastructure::Services::AnalyticsBehaviour
