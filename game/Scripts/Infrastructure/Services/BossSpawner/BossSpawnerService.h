// Brings the level's boss into the world when the level timer runs out, scaled by the level
// number, with an entity like an enemy's. Reset before every hero choice; stopped when a run is left.
#pragma once

#include "di/Di.h"
#include "engine/Handle.h"

// Whoever binds this class resolves its collaborators, so their full classes come with it.
#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Infrastructure/Services/IResettable.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Infrastructure/StaticData/Boss/BossOrder.h"

namespace Boss {
class BossBehaviour;
}
namespace Enemy {
class EnemyHealth;
}

namespace Infrastructure::Services::BossSpawner {

class BossSpawnerService : public IResettable {
public:
    using Interfaces = di::Interfaces<IResettable>;
    using Inject = di::Ctor<PersistentProgressService&, di::Container&, Factories::EnemyFactory&>;

    BossSpawnerService(PersistentProgressService& persistentProgressService, di::Container& diContainer,
                       Factories::EnemyFactory& enemyFactory);
    ~BossSpawnerService() override;
    BossSpawnerService(const BossSpawnerService&) = delete;
    BossSpawnerService& operator=(const BossSpawnerService&) = delete;

    // The current level's boss at a spawn point just outside the view, scaled, started and
    // listed among the hero's targets. Its health now is its full health.
    Enemy::EnemyHealth& Create();
    // The variants repeat in order as the level number grows.
    const StaticData::BossVariant& GetBossFor(int level) const;
    // Halts the boss, if any.
    void Stop();
    // Takes the boss off the target list and destroys its entity and body, if any.
    void CustomReset() override;

    // The boss of this run, or none.
    Boss::BossBehaviour* Boss() const { return _bossComponent.get(); }

private:
    PersistentProgressService& _persistentProgressService;
    di::Container& _diContainer;
    Factories::EnemyFactory& _enemyFactory;
    const StaticData::BossOrder& _bossOrder;
    engine::Handle<Boss::BossBehaviour> _bossComponent;
};

}  // namespace Infrastructure::Services::BossSpawner
