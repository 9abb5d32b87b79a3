/*
 * Sweeps for pick-ups on each physics step and lets each one found apply itself. Construct must
 * come first: it stores the services and subscribes to the radius statistic. A step then makes two
 * passes, one with the upgradable radius and one with the fixed bonus radius. A hit that passes
 * the checks ends in Collect, which only passes the services on, so what a pick-up does is decided
 * in Collectable and not here.
 */
#include "Scripts/Player/ItemCollector.h"

#include "di/Di.h"
#include "engine/Fields.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "physics/Collider.h"
#include "physics/World.h"
#include "rx/Disposable.h"

#include "Scripts/Collectables/Collectable.h"
#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Infrastructure/Services/EnemyDeath/EnemyDeathService.h"
#include "Scripts/Infrastructure/Services/Experience/ExperienceService.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/UI/BonusStats/BonusStatsService.h"
#include "Scripts/Infrastructure/Services/UI/Chest/ChestScreenService.h"

namespace Player {

ENGINE_REGISTER_COMPONENT(ItemCollector, "ItemCollector");
[[maybe_unused]] static const bool kItemCollectorInjectable = di::RegisterInjectable<ItemCollector>();

void ItemCollector::VisitFields(engine::FieldReader& fields) {
    fields("_collectableLayer", _collectableLayer)("_bonusLayer", _bonusLayer)("_collectPoint", _collectPoint)(
        "_chestDistance", _chestDistance);
}

void ItemCollector::Construct(Infrastructure::Services::PlayerStatsService& playerStatsService,
                              Infrastructure::Services::Experience::ExperienceService& experienceService,
                              Infrastructure::Services::EnemyDeath::EnemyDeathService& enemyDeathService,
                              Infrastructure::Factories::EnemyFactory& enemyFactory,
                              Infrastructure::Services::BonusStats::BonusStatsService& bonusStatsService,
                              Infrastructure::Services::Chest::ChestScreenService& chestScreenService) {
    // The services are kept as plain pointers and not owned, so they have to outlive this
    // component.
    _playerStatsService = &playerStatsService;
    _experienceService = &experienceService;
    _enemyDeathService = &enemyDeathService;
    _enemyFactory = &enemyFactory;
    _bonusStatsService = &bonusStatsService;
    _chestScreenService = &chestScreenService;
    // The lambda holds this, so AddTo ties the subscription to the component.
    playerStatsService.GetCurrentFloat(Infrastructure::StaticData::UpgradeType::CollectableRadius)
        .Subscribe([this](float radius) { _collectRadius = radius; })
        .AddTo(*this, engine::Lifetime::UntilDisabled);
}

void ItemCollector::OnPhysicsStep() {
    CollectWithin(_collectRadius, _collectableLayer);
    CollectWithin(BonusRadius, _bonusLayer);
}

void ItemCollector::CollectWithin(float radius, std::uint32_t layerMask) {
    // The negated comparison turns away NaN as well as 0, which the collect radius is until the
    // statistic delivers a value.
    if (layerMask == 0 || !(radius > 0.f)) return;
    const engine::Vec3 position = transform().position();
    const int count = physics::OverlapSphere(position, radius, layerMask, _colliders.data(), MaxColliders);
    for (int i = 0; i < count; ++i) {
        auto* collectable = _colliders[static_cast<size_t>(i)]->object().GetComponent<Collectables::Collectable>();
        if (collectable == nullptr) continue;
        // The sphere hits the chest's collider, but this distance is measured to its position.
        // With 1.2 a chest 3 away is left even if the collect radius reaches it, and so is one at
        // exactly 1.2.
        if (collectable->Type() == Collectables::CollectableTypes::Chest &&
            !(engine::Distance(position, collectable->transform().position()) < _chestDistance))
            continue;
        Collect(*collectable);
    }
}

void ItemCollector::Collect(Collectables::Collectable& collectable) {
    // Without a collect point, pick-ups are given this object's own transform.
    engine::Transform& target = _collectPoint ? *_collectPoint.get() : transform();
    collectable.Collect(target, *_experienceService, *_playerStatsService, *_enemyDeathService, *_enemyFactory,
                        *_bonusStatsService, *_chestScreenService);
}

}  // namespace Player
