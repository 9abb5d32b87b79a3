/*
 * Runs one boss skill's turn and gives the concrete skills what they share: scaled damage, the
 * boss's transform and entity, and the switching of its movement. Initialize stores the references
 * a derived Activate may read, so it has to come first. Process then waits, starts Activate on the
 * skill itself, watches it to its end and waits again. The caller hosts Process, which can
 * therefore outlive the skill.
 */
#include "Scripts/Skills/BossSkills/BossSkillBehaviour.h"

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

#include "Scripts/Ecs/EcsStartup.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Movement/Flags/MovementFlags.h"
#include "Scripts/Enemy/EntityHolder.h"
#include "Scripts/Infrastructure/Services/ParentService/ParentService.h"
#include "Scripts/Projectilles/ProjectilesParent.h"

namespace Skills::BossSkills {

const Infrastructure::StaticData::BossSkill& BossSkillBehaviour::Data() const {
    // With no asset set, an empty record answers instead, so callers need no null check; being
    // static, it outlives the returned reference.
    static const Infrastructure::StaticData::BossSkill kNone;
    return BossSkill ? *BossSkill : kNone;
}

// The share is a percentage: an attack of 40 at 150 gives 40 * 150 / 100 = 60.
float BossSkillBehaviour::ResultDamage() const { return AttackDamage * Data().AttackPercentage / 100.f; }

void BossSkillBehaviour::Initialize(Infrastructure::Services::ParentService* parentService,
                                    engine::Handle<engine::Transform> playerTransform,
                                    Infrastructure::Services::Spawn::SpawnService* spawnService,
                                    float attackDamage) {
    // Cleared first, so a second call without a service keeps no parent from the first.
    Parent = {};
    if (Projectilles::ProjectilesParent* parent = parentService != nullptr ? parentService->ProjectilesParent.get() : nullptr)
        Parent = engine::Handle<engine::Transform>(&parent->transform());
    PlayerTransform = playerTransform;
    SpawnService = spawnService;
    AttackDamage = attackDamage;
}

engine::Routine BossSkillBehaviour::Process() {
    // Hosted elsewhere: the skill may be gone by the time a wait ends.
    const engine::Handle<BossSkillBehaviour> self(this);
    // Copied before the first wait, since Data() reads the skill's own member and the skill may be
    // gone when the last wait starts.
    const float delayAfter = Data().DelayAfterSkill;
    co_await engine::WaitSeconds(Data().DelayBeforeSkill);
    if (self.get() != nullptr) {
        _activity = StartRoutine(Activate());
        // The skill's object may go while the wait runs, ending the activity with it. Only a plain
        // pointer is captured: GCC 12 mishandles coroutine locals and captures that need
        // destroying around a conditional co_return or an awaited temporary.
        const engine::Handle<BossSkillBehaviour>* skill = &self;
        co_await engine::WaitWhile([skill] { return skill->get() != nullptr && (*skill)->_activity.running(); });
    }
    co_await engine::WaitSeconds(delayAfter);
}

void BossSkillBehaviour::VisitFields(engine::FieldReader& fields) { fields("BossSkill", BossSkill); }

engine::Transform& BossSkillBehaviour::Boss() const {
    engine::Transform* parent = transform().parent();
    return parent != nullptr ? *parent : transform();
}

ecs::Entity BossSkillBehaviour::BossEntity() const {
    const Enemy::EntityHolder* holder = object().GetComponentInParent<Enemy::EntityHolder>();
    return holder != nullptr ? holder->EcsEntity : ecs::Entity{};
}

void BossSkillBehaviour::SuspendBossMovement() const {
    Ecs::EcsStartup::World().Del<Ecs::Flags::Movable>(BossEntity());
}

void BossSkillBehaviour::RestoreBossMovement() const {
    Ecs::EcsStartup::World().Get<Ecs::Movement::Flags::RevertMovable>(BossEntity());
}

}  // namespace Skills::BossSkills
