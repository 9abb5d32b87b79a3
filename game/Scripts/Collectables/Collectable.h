// The base of every pick-up on the ground: its spin and pop-in, its count among the visible
// pick-ups, the lift and flight to the hero once collected, and the use each kind makes of it.
#pragma once

#include "ecs/Entity.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"

#include "Scripts/Collectables/CollectableTypes.h"

namespace engine {
class Transform;
}
namespace Infrastructure::Factories {
class EnemyFactory;
}
namespace Infrastructure::Services {
class PlayerStatsService;
}
namespace Infrastructure::Services::Experience {
class ExperienceService;
}
namespace Infrastructure::Services::EnemyDeath {
class EnemyDeathService;
}
namespace Infrastructure::Services::BonusStats {
class BonusStatsService;
}
namespace Infrastructure::Services::Chest {
class ChestScreenService;
}
namespace Infrastructure::Services::Collectables {
class CollectablesSpawnerService;
}

namespace Collectables {

class Collectable : public engine::Component {
public:
    ~Collectable() override;

    // Pick-ups the collector may take lie here; collecting moves them to the collected layer,
    // which the collector never queries, so each is collected once.
    static constexpr int CollectableLayer = 6;
    static constexpr int CollectedLayer = 7;
    // Seconds of flight per unit of distance to the target.
    static constexpr float SpeedPerUnit = 0.05f;
    static constexpr float LiftHeight = 2.f;
    static constexpr float LiftSeconds = 0.3f;
    static constexpr engine::Vec3 Spin{0.f, 200.f, 0.f};

    CollectableTypes Type() const { return _type; }

    // Called by the hero's collector and by the magnet: the pick-up leaves the collectable
    // layer and flies to `collectPoint` (a chest is used at once), then is used.
    void Collect(engine::Transform& collectPoint,
                 Infrastructure::Services::Experience::ExperienceService& experienceService,
                 Infrastructure::Services::PlayerStatsService& playerStatsService,
                 Infrastructure::Services::EnemyDeath::EnemyDeathService& enemyDeathService,
                 Infrastructure::Factories::EnemyFactory& enemyFactory,
                 Infrastructure::Services::BonusStats::BonusStatsService& bonusStatsService,
                 Infrastructure::Services::Chest::ChestScreenService& screenService);

    // The kind's effect once the pick-up has reached its target.
    virtual void CollectableUse() {}
    // True when the kind went back to a pool instead of being destroyed.
    virtual bool TryReturnToPool() { return false; }
    void DestroyCollectable();

    // Links the pick-up to the spawner, which clears it away at the next hero choice.
    void SetCollectablesSpawner(Infrastructure::Services::Collectables::CollectablesSpawnerService& spawner);
    Infrastructure::Services::Collectables::CollectablesSpawnerService* CollectablesSpawner() const {
        return _collectablesSpawner.get();
    }

    // Its renderer entering and leaving the view; each pick-up counts once at most.
    void AddVisible();
    void RemoveVisible();
    bool countedVisible() const { return _countedVisible; }

    ecs::Entity entity() const { return _entity; }
    bool inFlight() const { return _inFlight; }

    engine::Handle<engine::Transform> Target;
    Infrastructure::Services::Experience::ExperienceService* ExperienceService = nullptr;
    Infrastructure::Services::PlayerStatsService* PlayerStatsService = nullptr;
    Infrastructure::Services::EnemyDeath::EnemyDeathService* EnemyDeathService = nullptr;
    Infrastructure::Factories::EnemyFactory* EnemyFactory = nullptr;
    Infrastructure::Services::BonusStats::BonusStatsService* BonusStatsService = nullptr;
    Infrastructure::Services::Chest::ChestScreenService* ScreenService = nullptr;

    void VisitFields(engine::FieldReader& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void RemoveFromSpawner();

    CollectableTypes _type = CollectableTypes::Exp;

private:
    bool PopsIn() const;
    engine::Routine Fly();
    void Finish();

    // The spawner keeps its list through this: where the pick-up stands in it, -1 when out.
    friend class Infrastructure::Services::Collectables::CollectablesSpawnerService;
    int _spawnerIndex = -1;
    engine::Handle<Infrastructure::Services::Collectables::CollectablesSpawnerService> _collectablesSpawner;
    engine::Vec3 _startScale{0.f};
    ecs::Entity _entity;
    bool _hasEntity = false;
    bool _countedVisible = false;
    bool _inFlight = false;
};

}  // namespace Collectables
