/*
 * Derives the throw's values from the skill's level and, on activation, runs a routine that lays
 * out the target points once and then throws one projectile at each, with a pause after every
 * throw. The handle to the latest projectile is also the gate: ActivateSkill refuses while it
 * still points to a live object. Both the update subscription and Activate itself go through
 * UpdateStats.
 */
#include "Scripts/Skills/Active/Boomerangs/Boomerangs.h"

#include <cmath>
#include <numbers>

#include "di/InjectorRegistry.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

#include "Scripts/Infrastructure/Services/ParentService/ParentService.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Skills/Active/Boomerangs/BoomerangStick.h"
#include "Scripts/Skills/GrowingSphere.h"
#include "Scripts/Skills/SkillPlaces.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(Boomerangs, "Boomerangs");
[[maybe_unused]] static const bool kInjectable = di::RegisterInjectable<Boomerangs>();

void Boomerangs::Construct(Infrastructure::Services::ParentService& parentService) { _parentService = &parentService; }

void Boomerangs::Activate() {
    // The first set is thrown in here before any value is computed: an empty one, so the first
    // boomerangs leave a cooldown later.
    Periodical::Activate();
    RecomputeOnSkillUpdate([this] { UpdateStats(); });
    UpdateStats();
}

void Boomerangs::UpdateStats() {
    _damage = ScaledByLevel(UpgradeType::AttackStrength);
    _speed = ScaledByLevel(UpgradeType::AttackSpeed);
    _range = ScaledByLevel(UpgradeType::SkillRadius);
    _amount = _baseAmount + AddedByLevel(UpgradeType::ProjectilesCount);
    // The added 1 is the first enemy: with no penetration a boomerang turns back after one hit.
    _hitCount = AddedByLevel(UpgradeType::PenetrationPower) + 1;
    _attackDelay = ScaledByLevel(UpgradeType::AttackDelay);
}

bool Boomerangs::ActivateSkill() {
    if (_boomerangStick) return false;
    StartRoutine(ThrowBoomerangs());
    return true;
}

void Boomerangs::AddTargets(int amount, float radius) {
    _targets.clear();
    for (int i = 0; i < amount; ++i) {
        // With an amount of 4 the points lie 90 degrees apart, at about 81, 171, 261 and 351
        // degrees. An amount of 0 skips the loop, so nothing is divided by zero.
        const float angle = static_cast<float>(i) * 2.f * std::numbers::pi_v<float> / static_cast<float>(amount) +
                            AngleOffsetRadians;
        _targets.emplace_back(radius * std::cos(angle), 0.f, radius * std::sin(angle));
    }
}

engine::Routine Boomerangs::ThrowBoomerangs() {
    // Count and delay are fixed for the whole set, as are the offsets laid out below. Damage,
    // speed and hit count are read again at each throw, so an upgrade in mid-set reaches the
    // boomerangs still to come.
    const int count = _amount;
    const float delay = _attackDelay;
    AddTargets(count, _range);
    // The second bound matters because _targets is a member that can change while the routine
    // waits between throws.
    for (int k = 0; k < count && k < static_cast<int>(_targets.size()); ++k) {
        const engine::Vec3 skill = transform().position();
        engine::InstantiateArgs args;
        args.parent = &ProjectilesContainer(_parentService);
        args.position = engine::Vec3(PlayerTransform().position().x, skill.y + ThrowHeight, skill.z);
        args.rotation = engine::Identity();
        BoomerangStick& stick = FromTemplate<BoomerangStick>(_boomerangPrefab, args);
        _boomerangStick = &stick;
        const engine::Vec3 at = stick.transform().position();
        // The target keeps the boomerang's own height, so the outward flight is level. The skill's
        // transform is passed as the thrower, and that is where the boomerang returns.
        stick.ThrowBoomerang(_damage, _speed, _range, {at.x + _targets[k].x, at.y, at.z + _targets[k].z}, transform(),
                             _hitCount);
        co_await engine::WaitSeconds(delay);
    }
    _targets.clear();
}

// The hero the skill sits on; the skill's own when it has no parent.
engine::Transform& Boomerangs::PlayerTransform() {
    if (engine::Transform* hero = transform().parent()) return *hero;
    return transform();
}

void Boomerangs::VisitFields(engine::FieldReader& fields) {
    Periodical::VisitFields(fields);
    fields("_boomerangPrefab", _boomerangPrefab)("_baseAmount", _baseAmount);
}

}  // namespace Skills::Active
