/*
 * Turns each cooldown attempt into a salvo: it picks an aim, makes one sphere above the skill and
 * starts that sphere's Throw routine, which launches the rest. UpdateStats caches the hero's
 * values; Throw takes them by value, so a later recompute does not alter a salvo already started.
 */
#include "Scripts/Skills/ThrowingSkill.h"

#include <cmath>
#include <stdexcept>

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

#include "Scripts/Skills/FromTemplate.h"
#include "Scripts/Skills/SkillPlaces.h"
#include "Scripts/Units/IPlayerTarget.h"

namespace Skills {

void ThrowingSkill::VisitFields(engine::FieldReader& fields) {
    Periodical::VisitFields(fields);
    fields("_firstTimeStart", _firstTimeStart);
}

void ThrowingSkill::UpdateStats() {
    _values.damage = CurrentBaseDamage();
    _values.radius = CurrentBaseRadius();
    _values.throwDelay = CurrentBaseThrowDelay();
    _amount = CurrentBaseAmount();
}

bool ThrowingSkill::ActivateSkill() {
    // _firstTimeStart doubles as the first-salvo flag: FirstThrow zeroes it after throwing, and
    // later attempts then throw at once.
    if (_firstTimeStart > 0.f)
        StartRoutine(FirstThrow());
    else
        ThrowSalvo(BlindMin, BlindMax);
    return true;
}

engine::Routine ThrowingSkill::FirstThrow() {
    co_await engine::WaitSeconds(_firstTimeStart);
    ThrowSalvo(FirstBlindMin, FirstBlindMax);
    _firstTimeStart = 0.f;
}

void ThrowingSkill::ThrowSalvo(float blindMin, float blindMax) {
    if (_parentService == nullptr) throw std::logic_error("a skill was used before injection");
    if (Units::IPlayerTarget* enemy = NearestTarget()) {
        _target = enemy->Transform().position();
    } else {
        engine::Random& random = engine::Random::Shared();
        _blindRange = random.Range(blindMin, blindMax);
        // The whole range on the ground: a random direction flattened to unit length.
        const engine::Vec3 u = random.OnUnitSphere();
        engine::Vec3 direction(u.x, 0.f, u.z);
        const float length = glm::length(direction);
        // A direction pointing almost straight up or down flattens to nearly nothing and cannot be
        // normalised, so the X axis stands in.
        direction = length > 1e-5f ? direction / length : engine::Vec3(1.f, 0.f, 0.f);
        _target = transform().position() + direction * _blindRange;
        _target.y = ThrownSphere::AimHeight;
    }
    ThrownSphere& first = FromTemplate<ThrownSphere>(_spherePrefab, AboveSkill());
    _sphere = &first;
    engine::Transform* hero = transform().parent();
    // _amount includes the first sphere: with 3, two follow-ups remain; with 0 the count is -1 and
    // the loop in Throw makes none.
    StartRoutine(first.Throw(_values, _target, _amount - 1, hero != nullptr ? *hero : transform(), *_parentService));
}

}  // namespace Skills
