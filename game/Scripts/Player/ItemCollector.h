// Collects the pick-ups within the hero's collect radius every physics step (chests only when
// the hero is right by them), and those on the bonus layer close by.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Transform;
}
namespace physics {
class Collider;
}
namespace Collectables {
class Collectable;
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

namespace Player {

// One buffer serves both passes, so a pick-up being collected must not start another pass: that
// would overwrite the hits still being walked through.
class ItemCollector : public engine::Component {
public:
    // Room for the hits of one pass; the query is given this size as its limit.
    static constexpr int MaxColliders = 1000;
    // Unlike the collect radius, no upgrade changes it.
    static constexpr float BonusRadius = 1.5f;

    // The collect radius follows the CollectableRadius statistic until the hero is switched off.
    void Construct(Infrastructure::Services::PlayerStatsService& playerStatsService,
                   Infrastructure::Services::Experience::ExperienceService& experienceService,
                   Infrastructure::Services::EnemyDeath::EnemyDeathService& enemyDeathService,
                   Infrastructure::Factories::EnemyFactory& enemyFactory,
                   Infrastructure::Services::BonusStats::BonusStatsService& bonusStatsService,
                   Infrastructure::Services::Chest::ChestScreenService& chestScreenService);

    // Makes no radius or chest distance check, as those belong to CollectWithin, so a caller can
    // bring in a pick-up from anywhere.
    void Collect(Collectables::Collectable& collectable);

    float collectRadius() const { return _collectRadius; }

    void VisitFields(engine::FieldReader& fields) override;
    void OnPhysicsStep() override;

private:
    // A zero mask or a radius not above 0 makes the pass do nothing.
    void CollectWithin(float radius, std::uint32_t layerMask);

    // A bit mask, not a layer number: 1u << 6 is 64 and selects layer 6 alone.
    std::uint32_t _collectableLayer = 1u << 6;
    // 0 selects no layer, so the bonus pass is off until the fields set a mask.
    std::uint32_t _bonusLayer = 0;
    // Optional; when empty, this object's own transform is used.
    engine::Handle<engine::Transform> _collectPoint;
    float _chestDistance = 1.2f;
    float _collectRadius = 0.f;
    // Allocated once with the component and reused by every pass; entries past the latest count
    // are stale.
    std::vector<physics::Collider*> _colliders = std::vector<physics::Collider*>(MaxColliders);

    Infrastructure::Services::Experience::ExperienceService* _experienceService = nullptr;
    Infrastructure::Services::PlayerStatsService* _playerStatsService = nullptr;
    Infrastructure::Services::EnemyDeath::EnemyDeathService* _enemyDeathService = nullptr;
    Infrastructure::Factories::EnemyFactory* _enemyFactory = nullptr;
    Infrastructure::Services::BonusStats::BonusStatsService* _bonusStatsService = nullptr;
    Infrastructure::Services::Chest::ChestScreenService* _chestScreenService = nullptr;
};

}  // namespace Player
