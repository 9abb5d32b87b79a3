// The orbiting axes: on every cooldown one more axe around the hero, until the hero's projectile
// count is reached, on up to three rings that two counter-rotating carriers share; the axes of a
// ring are spread evenly and spread again when the count grows.
#pragma once

#include <vector>

#include "engine/Fields.h"
#include "engine/Handle.h"

#include "Scripts/Skills/StatPeriodical.h"

namespace engine {
class SceneObject;
}

namespace Skills::Active {

class Axe;
class SpiralCircle;

// A ring: how many axes it holds, and how far from the hero.
struct AmountAndRadius {
    int Amount = 0;
    float Radius = 0.f;
    void VisitFields(engine::FieldReader& fields) { fields("Amount", Amount)("Radius", Radius); }
};

class SpiralAxes : public StatPeriodical {
public:
    using InjectBase = StatPeriodical;

    // False when every place is taken or the count is reached: asked again each frame, so a lost
    // axe is replaced at once and the cooldown starts after the replacement.
    bool ActivateSkill() override;
    // Live axes take the new damage and the change of penetration, the carriers the new speed.
    void UpdateStats() override;
    // Forgets a finished axe.
    void RemoveAxe(engine::SceneObject& axe);

    float CurrentBaseDamage() const { return ScaledByLevel(UpgradeType::AttackStrength); }
    float CurrentBaseSpeed() const { return ScaledByLevel(UpgradeType::AttackSpeed); }
    int CurrentBaseProjectilesCount() const { return AddedByLevel(UpgradeType::ProjectilesCount); }
    int CurrentBasePenetrationCount() const { return AddedByLevel(UpgradeType::PenetrationPower); }

    float damage() const { return _damage; }
    float speed() const { return _speed; }
    int projectilesCount() const { return _projectilesCount; }
    int penetration() const { return _penetration; }
    SpiralCircle* right() const { return _spiralCircleRight.get(); }
    SpiralCircle* left() const { return _spiralCircleLeft.get(); }
    int axeCount() const;

    void VisitFields(engine::FieldReader& fields) override;

protected:
    // The carriers, under the hero's rotation-free point: they stay with the hero after the skill.
    void BeforeFirstAttempt() override { CreateSpiralCircles(); }
    // The level: values at once and on every change, spreading again when the count grew.
    void AfterFirstAttempt() override;

private:
    void CreateSpiralCircles();
    void ComputeStats();
    // Spreads the ring where the `count`-th axe sits.
    void Respread(int count);

    std::vector<AmountAndRadius> _amountAndRadius;
    engine::TemplateRef _axePrefab;
    float _speed = 100.f;
    float _damage = 0.f;
    int _penetration = 0;
    int _projectilesCount = 0;
    engine::Handle<SpiralCircle> _spiralCircleRight;
    engine::Handle<SpiralCircle> _spiralCircleLeft;
    std::vector<engine::Handle<Axe>> _axeList;
};

}  // namespace Skills::Active
