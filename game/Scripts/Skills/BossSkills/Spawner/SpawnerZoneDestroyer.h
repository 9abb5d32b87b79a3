// The mark where minions will come: shown as it is made, it places a spawner after its delay
// and goes.
#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {
class Renderer;
}
namespace Infrastructure::Services::Spawn {
class SpawnService;
}

namespace Skills::BossSkills::Spawner {

class SpawnerZoneDestroyer : public engine::Component {
public:
    // Gives the zone its spawner and starts its wait.
    void Initialize(Infrastructure::Services::Spawn::SpawnService* spawnService);

    void OnCreate() override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::Routine Emit();

    float delayedEmitTime = 1.f;
    engine::TemplateRef spawnerPrefab;
    engine::Handle<engine::Renderer> _zoneImage;
    Infrastructure::Services::Spawn::SpawnService* _spawnService = nullptr;
};

}  // namespace Skills::BossSkills::Spawner
