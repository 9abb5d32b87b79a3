/*
 * Shows a warning mark, waits, then puts a spawner in its place. Creation only makes the mark
 * appear; the countdown starts with Initialize, which stores the spawn service first because Emit
 * passes it on to the spawner. The spawner fires and removes itself, and the mark goes right after
 * it.
 */
#include "Scripts/Skills/BossSkills/Spawner/SpawnerZoneDestroyer.h"

#include "engine/Renderer.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"

#include "Scripts/Skills/BossSkills/BossSkillObject.h"
#include "Scripts/Skills/BossSkills/Spawner/Spawner.h"
#include "Scripts/Skills/BossSkills/WarningZone.h"

namespace Skills::BossSkills::Spawner {

ENGINE_REGISTER_COMPONENT(SpawnerZoneDestroyer, "SpawnerZoneDestroyer");

void SpawnerZoneDestroyer::VisitFields(engine::FieldReader& fields) {
    fields("delayedEmitTime", delayedEmitTime)("spawnerPrefab", spawnerPrefab)("_zoneImage", _zoneImage);
}

void SpawnerZoneDestroyer::OnCreate() { WarningZone::Appear(_zoneImage.get(), transform()); }

// Call it once per mark: a second call would start another countdown beside the first.
void SpawnerZoneDestroyer::Initialize(Infrastructure::Services::Spawn::SpawnService* spawnService) {
    _spawnService = spawnService;
    // Right after the zone is made: a routine cannot start before its host is live.
    StartRoutine(Emit());
}

engine::Routine SpawnerZoneDestroyer::Emit() {
    co_await engine::WaitSeconds(delayedEmitTime);
    const engine::Vec3 at = transform().position();
    // The spawner keeps the mark's x and z but is put at height 0, so a mark drawn above the
    // ground does not lift the enemies.
    const engine::InstantiateArgs args = BossSkillObject::Unrotated({at.x, 0.f, at.z});
    Spawner& spawner = BossSkillObject::Create<Spawner>(spawnerPrefab, args, BossSkillObject::OwnerOf(*this),
                                                        "SpawnerZoneDestroyer", "spawnerPrefab");
    // Spawn uses the service at once, so it has to be set before that call.
    spawner.Initialize(_spawnService);
    spawner.Spawn();
    engine::Destroy(object());
}

}  // namespace Skills::BossSkills::Spawner
