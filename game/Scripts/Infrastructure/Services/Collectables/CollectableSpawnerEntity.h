// A spawn rule of the pick-up spawner: whether a pick-up of its kind appears at a spawn check,
// from a start chance, a chance that grows on the rule's own terms, a cap on visible pick-ups
// of the kind and the kind's cool-down. Authored as a list on the spawner.
#pragma once

#include <string>
#include <typeinfo>

#include "engine/Fields.h"
#include "engine/Math.h"
#include "rx/Disposable.h"

#include "Scripts/Collectables/CollectableTypes.h"

namespace engine {
class Transform;
}
namespace Collectables {
class Collectable;
}
namespace Korvane::UI {
class CoinsSpawner;
}
namespace Infrastructure::Services {
class PersistentProgressService;
class PlayerStatsService;
}  // namespace Infrastructure::Services
namespace Infrastructure::Services::HealText {
class HealTextService;
}
namespace Infrastructure::Services::InGameStats {
class InGameStatsService;
}
namespace Infrastructure::Services::ScreenExplosion {
class ScreenExplosionService;
}
namespace Infrastructure::Services::Spawn {
class SpawnService;
}

namespace Infrastructure::Services::Collectables {

class CollectablesSpawnerService;

class CollectableSpawnerEntity {
public:
    using CollectableTypes = ::Collectables::CollectableTypes;
    using Collectable = ::Collectables::Collectable;

    static constexpr int CoinAmount = 1;

    virtual ~CollectableSpawnerEntity() = default;

    CollectableTypes Type() const { return _type; }

    // Updates the rule's chance, then, when it passes, spawns one pick-up of its kind at the
    // point under `parent`, hands it out through `collectable` and returns true.
    virtual bool CheckCollectable(engine::Vec3 point, Collectable*& collectable, int collectablesCount,
                                  engine::Transform* parent);
    virtual void SetServices(CollectablesSpawnerService& collectablesSpawnerService,
                             PlayerStatsService& playerStatsService, PersistentProgressService& progressService,
                             HealText::HealTextService& healTextService,
                             ScreenExplosion::ScreenExplosionService& screenExplosionService,
                             Spawn::SpawnService& spawnService, InGameStats::InGameStatsService& inGameStatsService);
    // A coin worth 1 from the coin template; null when the rule has none.
    Collectable* SpawnCoin(engine::Vec3 point, engine::Transform* parent);

    float chance() const { return _chance; }
    float countChance() const { return _countChance; }
    int maxAmount() const { return _maxAmount; }
    bool hasCoinPrefab() const { return static_cast<bool>(_coinPrefab); }

    Korvane::UI::CoinsSpawner* CoinsSpawner = nullptr;

    virtual void VisitFields(engine::FieldReader& fields);

protected:
    // A uniform roll in [0, 100].
    static float Roll();
    // The rule's template instantiated at the point, linked to the spawner.
    template <class Kind>
    Kind& SpawnAs(engine::Vec3 point, engine::Transform* parent) {
        return Checked<Kind>(Spawn(_collectablePrefab, point, parent));
    }
    Collectable& Spawn(const engine::TemplateRef& prefab, engine::Vec3 point, engine::Transform* parent);
    template <class Kind>
    Kind& Checked(Collectable& spawned);
    [[noreturn]] void WrongKind(Collectable& spawned, const char* kind) const;

    CollectableTypes _type = CollectableTypes::Bomb;
    int _maxAmount = 1;
    float _startChance = 0.f;
    float _maxGainChance = 0.f;
    float _chance = 0.f;
    float _countChance = 0.f;
    engine::TemplateRef _collectablePrefab;
    engine::TemplateRef _coinPrefab;

    CollectablesSpawnerService* _collectablesSpawnerService = nullptr;
    PlayerStatsService* _playerStatsService = nullptr;
    PersistentProgressService* _progressService = nullptr;
    HealText::HealTextService* _healTextService = nullptr;
    ScreenExplosion::ScreenExplosionService* _screenExplosionService = nullptr;
    Spawn::SpawnService* _spawnService = nullptr;
    InGameStats::InGameStatsService* _inGameStatsService = nullptr;
};

template <class Kind>
Kind& CollectableSpawnerEntity::Checked(Collectable& spawned) {
    if (auto* kind = dynamic_cast<Kind*>(&spawned)) return *kind;
    WrongKind(spawned, typeid(Kind).name());
}

// At most one bomb every `_bombTimer` seconds; its chance grows by 1 a check up to the cap
// and starts again at 1 after a bomb.
class SpawnBomb : public CollectableSpawnerEntity {
public:
    SpawnBomb() { _type = CollectableTypes::Bomb; }
    bool CheckCollectable(engine::Vec3 point, Collectable*& collectable, int collectablesCount,
                          engine::Transform* parent) override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    float _bombTimer = 30.f;
};

// More likely the more hit points the hero has lost.
class SpawnFreeze : public CollectableSpawnerEntity {
public:
    SpawnFreeze() { _type = CollectableTypes::Freeze; }
    bool CheckCollectable(engine::Vec3 point, Collectable*& collectable, int collectablesCount,
                          engine::Transform* parent) override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    float _freezeTimer = 15.f;
};

// More likely the more hit points the hero has lost; rolled in whole numbers.
class SpawnHeal : public CollectableSpawnerEntity {
public:
    SpawnHeal() { _type = CollectableTypes::Heal; }
    bool CheckCollectable(engine::Vec3 point, Collectable*& collectable, int collectablesCount,
                          engine::Transform* parent) override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    float _healTimer = 8.f;
};

// More likely the more pick-ups lie about.
class SpawnMagnet : public CollectableSpawnerEntity {
public:
    static constexpr float GainPerCollectable = 0.2f;

    SpawnMagnet() { _type = CollectableTypes::Magnet; }
    bool CheckCollectable(engine::Vec3 point, Collectable*& collectable, int collectablesCount,
                          engine::Transform* parent) override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    float _magnetTimer = 12.f;
};

// A chest falls from the sky; its chance jumps once the enemies' level has caught up with the
// hero's. It ignores whether another rule spawned in the same check.
class SpawnChest : public CollectableSpawnerEntity {
public:
    static constexpr float FallHeight = 20.f;
    static constexpr float FallSeconds = 2.f;

    SpawnChest() { _type = CollectableTypes::Chest; }
    bool CheckCollectable(engine::Vec3 point, Collectable*& collectable, int collectablesCount,
                          engine::Transform* parent) override;
    // Also watches the debug key K from now on.
    void SetServices(CollectablesSpawnerService& collectablesSpawnerService, PlayerStatsService& playerStatsService,
                     PersistentProgressService& progressService, HealText::HealTextService& healTextService,
                     ScreenExplosion::ScreenExplosionService& screenExplosionService, Spawn::SpawnService& spawnService,
                     InGameStats::InGameStatsService& inGameStatsService) override;
    // A chest falling to the point, with no check and no cool-down.
    Collectable& SpawnFalling(engine::Vec3 point, engine::Transform* parent);
    void VisitFields(engine::FieldReader& fields) override;

private:
    void SpawnDebugChest();

    float _chestTimer = 300.f;
    float _emergencyChestChance = 80.f;
    rx::Disposable _debugKey;
};

// A coin bag worth 10 when its roll passes (the luck statistic adds to it), else a coin worth 1,
// so it spawns at every check no other rule has spawned in.
class SpawnCoinBag : public CollectableSpawnerEntity {
public:
    static constexpr int BagAmount = 10;

    SpawnCoinBag() { _type = CollectableTypes::CoinBag; }
    bool CheckCollectable(engine::Vec3 point, Collectable*& collectable, int collectablesCount,
                          engine::Transform* parent) override;
};

}  // namespace Infrastructure::Services::Collectables
