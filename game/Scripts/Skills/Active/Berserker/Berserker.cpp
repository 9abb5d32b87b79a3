#include "Scripts/Skills/Active/Berserker/Berserker.h"

#include "di/InjectorRegistry.h"
#include "engine/Resources.h"

#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"
#include "Scripts/Skills/Active/Berserker/BerserkerSphere.h"
#include "Scripts/Skills/GrowingSphere.h"
#include "Scripts/Skills/SkillPlaces.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(Berserker, "Berserker");
[[maybe_unused]] static const bool kInjectable = di::RegisterInjectable<Berserker>();

void Berserker::Activate() {
    // The first rise starts in here before any value: +0 for 0 s, so the first real one comes a
    // cooldown later.
    Periodical::Activate();
    RecomputeOnLevel([this] { UpdateStats(); });
}

float Berserker::CurrentDamagePercentage() const {
    // The level's percentage itself, added to the hero's attack strength percentage.
    return Data().GetFloatModificator(UpgradeType::AttackStrength, Level.Value());
}

void Berserker::UpdateStats() {
    _damagePercentage = CurrentDamagePercentage();
    _effectDuration = CurrentEffectDuration();
    _stunDuration = CurrentStunDuration();
    _stunRadius = CurrentStunRadius();
}

bool Berserker::ActivateSkill() {
    if (!_durationCheckerRoutine) {
        ActivateBerserk();
        return false;
    }
    if (_isOnColdown) {
        _durationCheckerRoutine.reset();
        return true;
    }
    return false;
}

void Berserker::ActivateBerserk() {
    _durationCheckerRoutine = StartRoutine(BerserkerTimer());
    engine::InstantiateArgs args;
    args.parent = &RotationFreePoint(*this);
    BerserkerSphere& sphere = FromTemplate<BerserkerSphere>(_berserkerSpherePrefab, args);
    _sphere = &sphere;
    sphere.ActivateBerserker(_stunRadius, _stunDuration, _effectDuration);
}

engine::Routine Berserker::BerserkerTimer() {
    _isOnColdown = false;
    // The same amount comes off as went on, whatever the level meanwhile. A run that ends during
    // the rise keeps it: the next hero's statistics are built anew.
    const float increase = _damagePercentage;
    rx::ReactiveProperty<float>& attack = Stats().GetUpgradableFloat(UpgradeType::AttackStrength);
    attack.SetValue(attack.Value() + increase);
    co_await engine::WaitSeconds(_effectDuration);
    rx::ReactiveProperty<float>& after = Stats().GetUpgradableFloat(UpgradeType::AttackStrength);
    after.SetValue(after.Value() - increase);
    _isOnColdown = true;
}

void Berserker::VisitFields(engine::FieldReader& fields) {
    Periodical::VisitFields(fields);
    fields("_berserkerSpherePrefab", _berserkerSpherePrefab);
}

}  // namespace Skills::Active
