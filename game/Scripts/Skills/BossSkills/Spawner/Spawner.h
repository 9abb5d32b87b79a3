// Brings a boss's minions in: enemyCount + 1 enemies of its kind at its spot, each growing from
// nothing, then goes.
#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"

namespace Infrastructure::Services::Spawn {
class SpawnService;
}

namespace Skills::BossSkills::Spawner {

class Spawner : public engine::Component {
public:
    static constexpr float GrowSeconds = 0.8f;

    void Initialize(Infrastructure::Services::Spawn::SpawnService* spawnService);
    void Spawn();

    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::TemplateRef spawnEnemy;
    int enemyCount = 1;
    Infrastructure::Services::Spawn::SpawnService* _spawnService = nullptr;
};

}  // namespace Skills::BossSkills::Spawner
