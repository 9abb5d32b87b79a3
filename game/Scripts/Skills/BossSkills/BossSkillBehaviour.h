// The base of one attack pattern of a boss: its data, the boss's attack it scales, where it puts
// what it leaves in the world, and the turn the boss's rotation gives it (wait, act, wait).
#pragma once

#include "ecs/Entity.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

#include "Scripts/Infrastructure/StaticData/Boss/BossSkill.h"

namespace engine {
class Transform;
}
namespace Infrastructure::Services {
class ParentService;
}
namespace Infrastructure::Services::Spawn {
class SpawnService;
}

namespace Skills::BossSkills {

class BossSkillBehaviour : public engine::Component {
public:
    // Set on the skill's template; the boss fills it from its own list when the template has none.
    engine::AssetRef<Infrastructure::StaticData::BossSkill> BossSkill;
    float AttackDamage = 0.f;
    // The projectiles parent: what the pattern leaves in the world goes under it.
    engine::Handle<engine::Transform> Parent;
    engine::Handle<engine::Transform> PlayerTransform;
    Infrastructure::Services::Spawn::SpawnService* SpawnService = nullptr;

    // The boss's attack scaled by the pattern's share, read anew each time.
    float ResultDamage() const;

    // Once, when the boss takes the pattern up. Without a parent service (a boss made without
    // injection) the pattern has no projectiles parent.
    void Initialize(Infrastructure::Services::ParentService* parentService,
                    engine::Handle<engine::Transform> playerTransform,
                    Infrastructure::Services::Spawn::SpawnService* spawnService, float attackDamage);

    // One turn of the boss's rotation, hosted by the caller: the delay before, the pattern's own
    // activity (hosted on the skill, so it ends with the skill's object), the delay after.
    engine::Routine Process();

    // What the pattern does in its turn.
    virtual engine::Routine Activate() = 0;

    void VisitFields(engine::FieldReader& fields) override;

protected:
    int ProjectileCount() const { return Data().ProjectileCount; }
    // The boss body: the skill's parent (the skill itself when it has none).
    engine::Transform& Boss() const;
    // The boss body's entity: the entity holder on this object or its parents.
    ecs::Entity BossEntity() const;
    // The boss stops being steered while the pattern moves it.
    void SuspendBossMovement() const;
    // Movement comes back once nothing else holds the boss (a stun, an attack).
    void RestoreBossMovement() const;

private:
    const Infrastructure::StaticData::BossSkill& Data() const;

    engine::RoutineHandle _activity;
};

}  // namespace Skills::BossSkills
