// A pick-up lying on the ground for the hero's collector: its kind, and the collection that
// takes it off the collectable layer and hands it its flight target and services.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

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

namespace Collectables {

// The least the hero's collector needs so far: the kind, and a collection that moves the
// pick-up to the collected layer and keeps what it is handed. Flight and use come later.
class Collectable : public engine::Component {
public:
    // Pick-ups the collector may take lie here; collecting moves them to the collected layer,
    // which the collector never queries, so each is collected once.
    static constexpr int CollectableLayer = 6;
    static constexpr int CollectedLayer = 7;

    CollectableTypes Type() const { return _type; }

    virtual void Collect(engine::Transform& collectPoint,
                         Infrastructure::Services::Experience::ExperienceService& experienceService,
                         Infrastructure::Services::PlayerStatsService& playerStatsService,
                         Infrastructure::Services::EnemyDeath::EnemyDeathService& enemyDeathService,
                         Infrastructure::Factories::EnemyFactory& enemyFactory,
                         Infrastructure::Services::BonusStats::BonusStatsService& bonusStatsService,
                         Infrastructure::Services::Chest::ChestScreenService& screenService);

    void VisitFields(engine::FieldReader& fields) override;

    engine::Handle<engine::Transform> Target;
    Infrastructure::Services::Experience::ExperienceService* ExperienceService = nullptr;
    Infrastructure::Services::PlayerStatsService* PlayerStatsService = nullptr;
    Infrastructure::Services::EnemyDeath::EnemyDeathService* EnemyDeathService = nullptr;
    Infrastructure::Factories::EnemyFactory* EnemyFactory = nullptr;
    Infrastructure::Services::BonusStats::BonusStatsService* BonusStatsService = nullptr;
    Infrastructure::Services::Chest::ChestScreenService* ScreenService = nullptr;

protected:
    CollectableTypes _type = CollectableTypes::Exp;
};

}  // namespace Collectables
