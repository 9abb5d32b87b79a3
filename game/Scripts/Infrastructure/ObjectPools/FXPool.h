// The pool of visual effects by kind (stun, freeze) for the combat world: MaxEnemiesAmount
// effects of every kind of the effects container, made when the game scene starts.
#pragma once

#include <string>

#include "di/Di.h"
#include "engine/Fields.h"

// Whoever binds this class resolves its collaborators, so their full classes come with it.
#include "Scripts/FX/FXContainer.h"
#include "Scripts/FX/FXType.h"
#include "Scripts/FX/IEffect.h"
#include "Scripts/Infrastructure/ObjectPools/BasePool.h"
#include "Scripts/Infrastructure/StaticData/Enemy/SpawnProperties.h"

namespace Infrastructure::ObjectPools {

class FXPool : public BasePool<FX::FXType, FX::IEffect, engine::TemplateRef> {
public:
    using Interfaces = di::Interfaces<>;
    using Inject = di::Ctor<StaticData::SpawnProperties&, FX::FXContainer&>;

    FXPool(StaticData::SpawnProperties& spawnProperties, FX::FXContainer& fxContainer);
    // A pool with no kinds, for a combat world that shows no effects.
    FXPool() = default;

    const Prefabs_t& Prefabs() const override { return _prefabs; }
    void SetPrefabs(Prefabs_t prefabs) override { _prefabs = std::move(prefabs); }
    int MaxSize() const override { return _maxSize; }
    void SetMaxSize(int size) override { _maxSize = size; }

    // "Stun", "Freeze".
    static std::string FXTypeName(FX::FXType type);

protected:
    FX::IEffect* CreateObject(const engine::TemplateRef& prefab) override;
    void Deactivate(FX::IEffect& effect) override { effect.Deactivate(); }
    void Activate(FX::IEffect&) override {}
    std::string KeyName(const FX::FXType& type) const override { return FXTypeName(type); }

private:
    Prefabs_t _prefabs;
    int _maxSize = 0;
};

}  // namespace Infrastructure::ObjectPools
