/*
 * Launches black holes in volleys, one volley at a time. ActivateSkill raises _startHoles and
 * starts CheckHolesAmount, which launches the holes one by one and lowers the flag after the last
 * wait. UpdateStats keeps the current values in fields, and LaunchHole copies them into the new
 * hole, so a later change reaches the holes still to come and not those already drifting.
 */
#include "Scripts/Skills/Active/Blackhole/Blackhole.h"

#include <algorithm>

#include "di/InjectorRegistry.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Infrastructure/Services/ParentService/ParentService.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Skills/Active/Blackhole/BlackholeSphere.h"
#include "Scripts/Skills/GrowingSphere.h"
#include "Scripts/Skills/SkillMath.h"
#include "Scripts/Skills/SkillPlaces.h"
#include "Scripts/Units/IPlayerTarget.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(Blackhole, "Blackhole");
[[maybe_unused]] static const bool kInjectable = di::RegisterInjectable<Blackhole>();

void Blackhole::Construct(Infrastructure::Factories::EnemyFactory& enemyFactory,
                          Infrastructure::Services::ParentService& parentService) {
    _enemyFactory = &enemyFactory;
    _parentService = &parentService;
}

void Blackhole::Activate() {
    // The first volley runs in here with the template's values: no holes, so it ends at once.
    Periodical::Activate();
    RecomputeOnSkillUpdate([this] { UpdateStats(); });
    RecomputeOnCurrentFloat(UpgradeType::AttackStrength, [this] { UpdateStats(); });
}

void Blackhole::UpdateStats() {
    _damage = ScaledByLevel(UpgradeType::AttackStrength);
    _dotDamage = ScaledByLevel(UpgradeType::DotAttackStrength);
    // A scaled skill radius of 0.2 becomes a hole of scale 4.
    _radius = ScaledByLevel(UpgradeType::SkillRadius) * RadiusScale;
    _duration = ScaledByLevel(UpgradeType::DotDuration);
    _amount = AddedByLevel(UpgradeType::ProjectilesCount);
    _cooldown = ScaledByLevel(UpgradeType::Cooldown);
}

bool Blackhole::ActivateSkill() {
    if (_startHoles) return false;
    // Raised before the routine starts: a volley with no holes lowers it on its way out, and
    // raising it afterwards could block later volleys for good.
    _startHoles = true;
    StartRoutine(CheckHolesAmount());
    return true;
}

engine::Routine Blackhole::CheckHolesAmount() {
    // The count is read anew at every step: a level gained meanwhile counts in this volley.
    for (int i = 0; i < _amount; ++i) {
        LaunchHole();
        // With a cooldown of 6 and 3 holes they start at 0, 2 and 4 s, and the volley ends at 6.
        // If the amount goes from 2 to 3 during the first wait, the waits are 3, 2 and 2 s, 7 in
        // all.
        co_await engine::WaitSeconds(_cooldown / static_cast<float>(std::max(_amount, 1)));
    }
    _startHoles = false;
}

void Blackhole::LaunchHole() {
    const engine::Vec3 position = transform().position();
    Units::IPlayerTarget* nearest = nullptr;
    if (!_randomDirection && _enemyFactory != nullptr) nearest = _enemyFactory->CheckNearestUnit(position);
    const engine::Vec3 aim = nearest != nullptr ? nearest->Transform().position()
                                                : position + engine::Flat(UnitOrZero(engine::Random::Shared().InsideUnitSphere()));
    const engine::Vec3 direction = UnitOrZero(engine::Flat(aim - position));

    engine::InstantiateArgs args;
    args.parent = &ProjectilesContainer(_parentService);
    // At scale 4 the hole starts 2 above this object; its drift keeps that height until the
    // explosion.
    args.position = position + engine::kUp * (_radius * 0.5f);
    args.rotation = engine::Identity();
    BlackholeSphere& hole = FromTemplate<BlackholeSphere>(_holePrefab, args);
    // Remembers the newest hole; earlier ones run on by themselves.
    _sphere = &hole;
    hole.LaunchHole(_damage, _dotDamage, _radius, _duration, direction, _enemyFactory);
}

void Blackhole::VisitFields(engine::FieldReader& fields) {
    Periodical::VisitFields(fields);
    fields("_holePrefab", _holePrefab)("_randomDirection", _randomDirection);
}

}  // namespace Skills::Active
