// The chain lightning: on every cooldown, while an enemy exists, one spark from the hero that
// strikes from enemy to enemy.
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
#include "Scripts/Skills/SkillPlaces.h"
#include "Scripts/Skills/SkillTargets.h"
#include "Scripts/Units/AttackTarget.h"
#include "Scripts/Units/IPlayerTarget.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(Taser, "Taser");
[[maybe_unused]] static const bool kInjectable = di::RegisterInjectable<Taser>();

void Taser::Construct(Infrastructure::Services::ParentService& parentService,
                      Infrastructure::Factories::EnemyFactory& enemyFactory) {
    _parentService = &parentService;
    _enemyFactory = &enemyFactory;
}

void Taser::Activate() {
    _attackTarget = FindAttackTarget(*this);
    // The first attempt runs in here with the template's values: a spark with no strikes.
    Periodical::Activate();
    RecomputeOnSkillUpdate([this] { UpdateStats(); });
}

void Taser::UpdateStats() {
    _damage = CurrentBaseDamage();
    _radius = CurrentBaseRadius();
    _strikesNumber = CurrentBaseProjectiles();
    _stunDuration = CurrentBaseStunDuration();
}

bool Taser::ActivateSkill() {
    Units::IPlayerTarget* target = NearestTarget(_attackTarget, _enemyFactory, transform().position());
    if (target == nullptr) return false;
    if (_enemyFactory == nullptr) throw std::logic_error("a skill was used before injection");
    if (!_taserStrikePrefab) throw std::logic_error("skill on \"" + object().name() + "\" has no _taserStrikePrefab");
    engine::InstantiateArgs args;
    args.parent = &ProjectilesContainer(_parentService);
    args.position = transform().position() + engine::kUp;
    args.rotation = engine::Identity();
    engine::SceneObject& instance = engine::Resources::Shared().Instantiate(*_taserStrikePrefab.value, args);
    auto* strike = instance.GetComponent<TaserStrike>();
    if (strike == nullptr) {
        engine::DestroyImmediate(instance);
        throw std::logic_error("strike template \"" + _taserStrikePrefab.path + "\" carries no TaserStrike");
    }
    _strike = strike;
    strike->Strike(_damage, _strikesNumber, _radius, _stunDuration, *target, *_enemyFactory);
    return true;
}

void Taser::VisitFields(engine::FieldReader& fields) {
    Periodical::VisitFields(fields);
    fields("_taserStrikePrefab", _taserStrikePrefab);
}

}  // namespace Skills::Active
