/*
 * Registers a builder for each scene, which lays the scene out when the manager opens it. Register
 * first passes the analytics to their client and the mediation and settings to the SDK clients,
 * then stores the whole bundle for the loader's builder to read later.
 */
#include "Scripts/GameScenes.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "physics/Physics.h"

#include "Korvane/Scripts/Analytics/EventAnalyticsClient.h"
#include "Scripts/Infrastructure/SceneContext.h"
#include "Scripts/Infrastructure/SdkClients.h"
#include "Tarnwick/Pelmark/AdsManager.h"
#include "Tarnwick/Pelmark/MediationComp.h"
#include "Tarnwick/TarnwickAnalytics/AnalyticsManager.h"

namespace GameScenes {
namespace {

// Dereferences services.mediation, so the caller must have checked it for null, as BuildLoader
// does. Both components are given their services before ApplySettings runs.
void PlaceAdsManager(engine::SceneManager& scene, const LoaderServices& services) {
  engine::SceneObject& object = scene.CreateObject("AdsManager");
  auto& mediation = object.AddComponent<Pelmark::MediationComp>();
  auto& ads = object.AddComponent<Pelmark::AdsManager>();
  mediation.Construct(*services.mediation, services.device, nullptr);
  ads.Construct(services.connectivity);
  ads.ApplySettings(services.settings);
}

void BuildLoader(engine::SceneManager& scene, const LoaderServices& services) {
  scene.runtime().resources().Instantiate(kLoaderTemplate);
  // Placed by the template; its switches and keys come from the settings file.
  if (TarnwickAnalytics::AnalyticsManager::Exist())
    TarnwickAnalytics::AnalyticsManager::Instance()->ApplySettings(services.settings);
  // Kept across scene loads by itself; a loader opened again finds it there.
  if (services.mediation != nullptr && !Pelmark::AdsManager::Exist()) PlaceAdsManager(scene, services);
}

void BuildDevelop(engine::SceneManager& scene) {
  engine::Runtime& runtime = scene.runtime();
  // The layers are set before the template is instantiated, so its objects are made with the
  // contact rules already in place.
  physics::World::Of(runtime).SetLayers(runtime.resources().Load<physics::Layers>(kPhysicsLayers));
  engine::SceneObject& root = runtime.resources().Instantiate(kDevelopTemplate);
  auto* context = root.GetComponent<Infrastructure::SceneContext>();
  // The context is what installs the scene's bindings, so a template without one stops the build
  // with an error that names the template.
  if (context == nullptr) {
    throw std::runtime_error(std::string("scene template \"") + kDevelopTemplate + "\" has no SceneContext");
  }
  context->Install();
}

}  // namespace

void Register(engine::SceneManager& scene, LoaderServices services) {
  if (services.analytics != nullptr) {
    Korvane::Scripts::Analytics::EventAnalyticsClient::Use(scene.runtime(), services.analytics);
  }
  auto& clients = Infrastructure::SdkClients::Of(scene.runtime());
  clients.mediation = services.mediation;
  clients.settings = services.settings;
  // The bundle is moved from here, so the reads above have to come first. The builder's lambda
  // holds a share of it, which keeps it alive for as long as the scene stays registered, however
  // often the loader is opened.
  auto shared = std::make_shared<const LoaderServices>(std::move(services));
  scene.RegisterScene(kLoader, [shared](engine::SceneManager& s) { BuildLoader(s, *shared); });
  scene.RegisterScene(kDevelop, BuildDevelop);
}

void Start(engine::Runtime& runtime, LoaderServices services) {
  Register(runtime.scene(), std::move(services));
  runtime.scene().LoadScene(kLoader);
}

}  // namespace GameScenes
