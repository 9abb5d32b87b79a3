/*
 * Supplies the pool base with its limit, its templates and a way to make each effect. The
 * constructor must set the size and templates before Fill. Filling from here, not from the base's
 * constructor, lets virtual calls reach this class's overrides.
 */
#include "Scripts/Infrastructure/ObjectPools/FXPool.h"

#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

#include "Scripts/FX/FXContainer.h"
#include "Scripts/Infrastructure/StaticData/DataError.h"
#include "Scripts/Infrastructure/StaticData/Enemy/SpawnProperties.h"

namespace Infrastructure::ObjectPools {

FXPool::FXPool(StaticData::SpawnProperties& spawnProperties, FX::FXContainer& fxContainer) {
    SetMaxSize(spawnProperties.MaxEnemiesAmount);
    SetPrefabs(fxContainer.FXDictionary);
    Fill();
}

std::string FXPool::FXTypeName(FX::FXType type) {
    switch (type) {
        case FX::FXType::Stun:
            return "Stun";
        case FX::FXType::Freeze:
            return "Freeze";
    }
    // A value outside the named kinds is shown as its number.
    return std::to_string(static_cast<int>(type));
}

FX::IEffect* FXPool::CreateObject(const engine::TemplateRef& prefab) {
    if (!prefab) throw PoolError("an effect kind of the pool has no template");
    engine::SceneObject& instance = engine::Resources::Shared().Instantiate(*prefab.value);
    // The first component that implements IEffect is used; the scene object keeps ownership of it.
    for (const auto& component : instance.components())
        if (auto* effect = dynamic_cast<FX::IEffect*>(component.get())) return effect;
    engine::DestroyImmediate(instance);
    StaticData::RejectData(prefab.value->file, "components", "an effect template needs a SimpleEffect on its root");
}

}  // namespace Infrastructure::ObjectPools
