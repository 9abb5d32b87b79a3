// A pick-up lying on the ground for the hero's collector: its kind, and the collection that
// takes it off the collectable layer and hands it its flight target and services.
#include "Scripts/Collectables/Collectable.h"

#include "engine/Fields.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"

namespace Collectables {

ENGINE_REGISTER_COMPONENT(Collectable, "Collectable");

void Collectable::VisitFields(engine::FieldReader& fields) {
    fields("_type", _type);
    const int type = static_cast<int>(_type);
    if (type < static_cast<int>(CollectableTypes::Bomb) || type > static_cast<int>(CollectableTypes::Chest))
        fields.Fail("_type", "expected a pick-up kind from 0 (bomb) to 7 (chest)");
}

void Collectable::Collect(engine::Transform& collectPoint,
                          Infrastructure::Services::Experience::ExperienceService& experienceService,
                          Infrastructure::Services::PlayerStatsService& playerStatsService,
                          Infrastructure::Services::EnemyDeath::EnemyDeathService& enemyDeathService,
                          Infrastructure::Factories::EnemyFactory& enemyFactory,
                          Infrastructure::Services::BonusStats::BonusStatsService& bonusStatsService,
                          Infrastructure::Services::Chest::ChestScreenService& screenService) {
    Target = engine::Handle<engine::Transform>(&collectPoint, collectPoint.life());
    ExperienceService = &experienceService;
    PlayerStatsService = &playerStatsService;
    EnemyDeathService = &enemyDeathService;
    EnemyFactory = &enemyFactory;
    BonusStatsService = &bonusStatsService;
    ScreenService = &screenService;
    object().SetLayer(CollectedLayer);
}

}  // namespace Collectables
