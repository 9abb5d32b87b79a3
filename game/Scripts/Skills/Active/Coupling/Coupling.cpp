/*
 * Looks up the nearest enemy when asked to activate and, if it is close enough, creates a
 * projectile and passes it the current damage, radius, stun time and hop count. From there the
 * projectile runs on its own; only a handle to the latest one is kept. UpdateStats refreshes the
 * values through the skill's update subscription.
 */
#include "Scripts/Skills/Active/Coupling/Coupling.h"

#include "di/InjectorRegistry.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Infrastructure/Services/ParentService/ParentService.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Skills/Active/Coupling/CouplingSphere.h"
#include "Scripts/Skills/SkillPlaces.h"
#include "Scripts/Skills/FromTemplate.h"
#include "Scripts/Units/IPlayerTarget.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(Coupling, "Coupling");
[[maybe_unused]] static const bool kInjectable = di::RegisterInjectable<Coupling>();

void Coupling::Construct(Infrastructure::Services::ParentService& parentService,
                         Infrastructure::Factories::EnemyFactory& enemyFactory) {
    _parentService = &parentService;
    _enemyFactory = &enemyFactory;
}

void Coupling::Activate() {
    // Has to come before the base activation, which can already throw and so ask _nearestEnemy for
    // a target.
    _nearestEnemy.Find(*this, _enemyFactory);
    // A throw in here (an enemy already in reach) has no values yet: no damage, no size, no hops.
    Periodical::Activate();
    RecomputeOnSkillUpdate([this] { UpdateStats(); });
}

void Coupling::UpdateStats() {
    _damage = ScaledByLevel(UpgradeType::AttackStrength);
    _radius = ScaledByLevel(UpgradeType::SkillRadius);
    // The hero's cooldown, not its stun time, as the data was tuned.
    _stunDuration = ScaledByLevel(UpgradeType::Cooldown, UpgradeType::StunDuration);
    _jumps = AddedByLevel(UpgradeType::ProjectilesCount);
}

bool Coupling::ActivateSkill() {
    Units::IPlayerTarget* target = _nearestEnemy.Get(transform().position());
    if (target == nullptr) return false;
    // The position is taken once: the explosive lands where the enemy stood at the throw, even if
    // it has moved since.
    const engine::Vec3 aim = target->Transform().position();
    if (engine::Distance(aim, transform().position()) > ThrowReach) return false;
    engine::InstantiateArgs args;
    args.parent = &ProjectilesContainer(_parentService);
    args.position = transform().position() + engine::kUp;
    args.rotation = engine::Identity();
    CouplingSphere& sphere = FromTemplate<CouplingSphere>(_couplingPrefab, args);
    _sphere = &sphere;
    // The values are passed by copy, so a later upgrade leaves an explosive already thrown as it
    // was.
    sphere.ThrowCouplimg(_damage, _radius, _stunDuration, _jumps, aim);
    return true;
}

void Coupling::VisitFields(engine::FieldReader& fields) {
    Periodical::VisitFields(fields);
    fields("_couplingPrefab", _couplingPrefab);
}

}  // namespace Skills::Active
