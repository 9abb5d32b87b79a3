/*
 * Scatters marks around the hero, pausing after each, and hands each mark the spawn service that
 * its spawner will need. The hero's position is read again for each mark, and a turn without a
 * hero places nothing but still waits.
 */
#include "Scripts/Skills/BossSkills/Spawner/SpawnerSkill.h"

#include "engine/Random.h"
#include "engine/Transform.h"

#include "Scripts/Skills/BossSkills/BossSkillObject.h"
#include "Scripts/Skills/BossSkills/Spawner/SpawnerZoneDestroyer.h"

namespace Skills::BossSkills::Spawner {

ENGINE_REGISTER_COMPONENT(SpawnerSkill, "SpawnerSkill");

void SpawnerSkill::VisitFields(engine::FieldReader& fields) {
    BossSkillBehaviour::VisitFields(fields);
    fields("_spawnerZonePrefab", _spawnerZonePrefab);
}

engine::Routine SpawnerSkill::Activate() {
    for (int i = 0; i < ZoneCount; ++i) {
        if (engine::Transform* hero = PlayerTransform.get()) {
            const engine::Vec3 v = engine::Random::Shared().OnUnitSphere();
            const engine::Vec3 at = hero->position();
            // Only x and z of the random unit vector are used, so a mark lies up to Spread from
            // the hero, not exactly that far: (0.6, 0.8, 0) gives 2.4 units along x. The height is
            // 0 whatever the hero's is.
            const engine::InstantiateArgs args =
                BossSkillObject::Unrotated({at.x + Spread * v.x, 0.f, at.z + Spread * v.z});
            BossSkillObject::Create<SpawnerZoneDestroyer>(_spawnerZonePrefab, args, life(), "SpawnerSkill",
                                                          "_spawnerZonePrefab")
                .Initialize(SpawnService);
        }
        co_await engine::WaitSeconds(GapSeconds);
    }
}

}  // namespace Skills::BossSkills::Spawner
