// The game's two scenes: the loader, which comes first, and the game scene "Develop".
// Each is laid out from its scene template; the game scene then builds its container.
#pragma once

#include "sdk/Sdk.h"

namespace engine {
class Runtime;
class SceneManager;
}  // namespace engine

namespace GameScenes {

inline constexpr const char* kLoader = "Loader";
inline constexpr const char* kDevelop = "Develop";

// The templates the scenes are laid out from.
inline constexpr const char* kLoaderTemplate = "Scenes/Loader";
inline constexpr const char* kDevelopTemplate = "Scenes/Develop";
// Which object layers touch in the game scene.
inline constexpr const char* kPhysicsLayers = "Physics/Layers";

// What the front end hands the loader scene for the advertisement manager it places
// there. With no mediation SDK no manager is placed, and the loader waits out its bound
// and plays without ads; with no event analytics the game's events go nowhere. The SDK
// objects must outlive the runtime's scenes.
struct LoaderServices {
  sdk::Mediation* mediation = nullptr;
  sdk::ConnectivityCheck* connectivity = nullptr;
  sdk::Settings settings;
  sdk::DeviceInfo device;
  sdk::EventAnalytics* analytics = nullptr;
};

void Register(engine::SceneManager& scene, LoaderServices services = {});
// Registers the scenes and asks for the loader; it opens on the next frame.
void Start(engine::Runtime& runtime, LoaderServices services = {});

}  // namespace GameScenes
