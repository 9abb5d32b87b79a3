/*
 * Creates a group of enemies at its own position through the spawn service and removes itself in
 * the same call. Initialize has to come before Spawn: without a service no enemy is made, yet the
 * spawner still goes.
 */
#include "Scripts/Skills/BossSkills/Spawner/Spawner.h"

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "tween/Tween.h"

#include "Scripts/Enemy/Unit.h"
#include "Scripts/Infrastructure/Services/Spawn/SpawnService.h"

namespace Skills::BossSkills::Spawner {

ENGINE_REGISTER_COMPONENT(Spawner, "Spawner");

void Spawner::VisitFields(engine::FieldReader& fields) {
    fields("spawnEnemy", spawnEnemy)("enemyCount", enemyCount);
    if (!spawnEnemy) fields.Fail("spawnEnemy", "names no enemy template");
}

void Spawner::Initialize(Infrastructure::Services::Spawn::SpawnService* spawnService) { _spawnService = spawnService; }

void Spawner::Spawn() {
    transform().SetLocalScale(engine::Vec3(1.f));
    // The loop runs enemyCount + 1 times, so the default of 1 brings two enemies and 0 still
    // brings one.
    if (_spawnService != nullptr && spawnEnemy)
        for (int i = 0; i < enemyCount + 1; ++i) {
            Enemy::Unit& unit = _spawnService->Create(*spawnEnemy.value, transform().position());
            // The unit is shrunk to nothing before the tween starts; OutBack overshoots full size
            // a little before it settles at 1.
            unit.transform().SetLocalScale(engine::Vec3(0.f));
            tween::Scale(unit.transform(), engine::Vec3(1.f), GrowSeconds).SetEase(tween::Ease::OutBack);
        }
    engine::Destroy(object());
}

}  // namespace Skills::BossSkills::Spawner
