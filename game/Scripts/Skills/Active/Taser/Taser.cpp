/*
 * Launches a spark at the nearest enemy and hands it everything it needs for its whole flight. The
 * stats are copied into the spark at launch, so UpdateStats affects the next spark and not one
 * already flying. After that the spark picks its further targets and ends itself; the skill keeps
 * only a handle to the latest one.
 */
#include "Scripts/Skills/Active/Taser/Taser.h"

#include <stdexcept>

#include "di/InjectorRegistry.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Infrastructure/Services/ParentService/ParentService.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Skills/Active/Taser/TaserStrike.h"
#include "Scripts/Skills/FromTemplate.h"
#include "Scripts/Skills/SkillPlaces.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(Taser, "Taser");
[[maybe_unused]] static const bool kInjectable = di::RegisterInjectable<Taser>();

void Taser::UpdateStats() {
    _damage = CurrentBaseDamage();
    _radius = CurrentBaseRadius();
    _strikesNumber = CurrentBaseProjectiles();
    _stunDuration = CurrentBaseStunDuration();
}

bool Taser::ActivateSkill() {
    Units::IPlayerTarget* target = NearestTarget();
    if (target == nullptr) return false;
    // Checked before the spark is created, so a failure leaves no spark without a factory behind.
    if (_enemyFactory == nullptr) throw std::logic_error("a skill was used before injection");
    TaserStrike& strike = FromTemplate<TaserStrike>(_taserStrikePrefab, AboveSkill());
    _strike = &strike;
    strike.Strike(_damage, _strikesNumber, _radius, _stunDuration, *target, *_enemyFactory);
    return true;
}

void Taser::VisitFields(engine::FieldReader& fields) {
    Periodical::VisitFields(fields);
    fields("_taserStrikePrefab", _taserStrikePrefab);
}

}  // namespace Skills::Active
