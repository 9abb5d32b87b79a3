// The berserker: once per cooldown a timed rise of the hero's attack strength, with a sphere
// round the hero that stuns the creeps entering it in its first half second. The cooldown starts
// when the rise has ended.
#pragma once

#include <optional>

#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

#include "Scripts/Skills/Periodical.h"

namespace Skills::Active {

class BerserkerSphere;

class Berserker : public Periodical {
public:
    using InjectBase = Periodical;

    void Activate() override;
    // Starts a rise when none runs (answering false); true once it has ended.
    bool ActivateSkill() override;
    void InternalUpgrade() override {}
    void UpdateStats();
    void ActivateBerserk();

    float CurrentEffectDuration() const { return ScaledByLevel(UpgradeType::DotDuration); }
    float CurrentDamagePercentage() const;
    float CurrentStunDuration() const { return ScaledByLevel(UpgradeType::StunDuration); }
    float CurrentStunRadius() const { return ScaledByLevel(UpgradeType::AttackRange); }

    float damagePercentage() const { return _damagePercentage; }
    float effectDuration() const { return _effectDuration; }
    float stunDuration() const { return _stunDuration; }
    float stunRadius() const { return _stunRadius; }
    bool buffRunning() const { return _durationCheckerRoutine.has_value() && !_isOnColdown; }
    BerserkerSphere* sphere() const { return _sphere.get(); }

    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::Routine BerserkerTimer();

    engine::TemplateRef _berserkerSpherePrefab;
    engine::Handle<BerserkerSphere> _sphere;
    float _damagePercentage = 0.f;
    float _effectDuration = 0.f;
    float _stunDuration = 0.f;
    float _stunRadius = 0.f;
    // Set from a rise's start until the attempt after its end.
    std::optional<engine::RoutineHandle> _durationCheckerRoutine;
    bool _isOnColdown = false;
};

}  // namespace Skills::Active
