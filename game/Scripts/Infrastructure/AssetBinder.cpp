/*
 * Loads the game data, then binds three tuning assets to functions that fetch them from the shared
 * resources.
 */
#include "Scripts/Infrastructure/AssetBinder.h"

#include "engine/Resources.h"

#include "Scripts/FX/FXContainer.h"
#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "Scripts/Infrastructure/Services/VFXText/VFXTextContainer.h"
#include "Scripts/Infrastructure/StaticData/Enemy/SpawnProperties.h"
#include "Scripts/Infrastructure/StaticData/GameData.h"

namespace Infrastructure {
namespace {

using AssetData::AssetPath;

// The cached asset itself, not a copy: every user shares it.
template <class T>
auto AssetAt(const char* path) {
  // Casting const away means a change made by one user is seen by the others. The lambda keeps the
  // bare pointer to the path, so the text must outlive the binding, as AssetPath's literals do.
  return [path]() -> T& { return const_cast<T&>(engine::Resources::Shared().Load<T>(path)); };
}

}  // namespace

ENGINE_REGISTER_COMPONENT(AssetBinder, "AssetBinder");

void AssetBinder::InstallBindings(di::Container& container) {
  // This load happens at once, while the functions bound below load nothing until they are called.
  StaticData::LoadGameData(engine::Resources::Shared());
  container.Bind<StaticData::SpawnProperties>().FromFunction(AssetAt<StaticData::SpawnProperties>(AssetPath::SpawnProperties));
  container.Bind<FX::FXContainer>().FromFunction(AssetAt<FX::FXContainer>(AssetPath::FXContainer));
  container.Bind<Services::VFXText::VFXTextContainer>().FromFunction(
      AssetAt<Services::VFXText::VFXTextContainer>(AssetPath::VFXTextContainer));
}

}  // namespace Infrastructure
