/*
 * Shoots arrows one after another around a circle. UpdateStats reads the level's numbers and has
 * CalculateDirection rebuild the offsets, which already include the radius. ActivateSkill takes
 * the next offset, makes an arrow and launches it with the current damage and stun time, so a
 * later update changes coming arrows but not those in flight.
 */
#include "Scripts/Skills/Active/FreezeConus/FreezeConus.h"

#include <cmath>
#include <numbers>

#include "di/InjectorRegistry.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

#include "Scripts/Infrastructure/Services/ParentService/ParentService.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Skills/Active/FreezeConus/FreezeConusArrow.h"
#include "Scripts/Skills/SkillPlaces.h"
#include "Scripts/Skills/FromTemplate.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(FreezeConus, "FreezeConus");
[[maybe_unused]] static const bool kInjectable = di::RegisterInjectable<FreezeConus>();

void FreezeConus::Construct(Infrastructure::Services::ParentService& parentService) { _parentService = &parentService; }

void FreezeConus::Activate() {
    // The first attempt in here finds the fan empty; the update right after fills it, and the
    // retry at the end of this frame fires.
    Periodical::Activate();
    RecomputeOnSkillUpdate([this] { UpdateStats(); });
    RecomputeOnCurrentFloat(UpgradeType::AttackStrength, [this] { UpdateStats(); });
}

void FreezeConus::UpdateStats() {
    _damage = ScaledByLevel(UpgradeType::AttackStrength);
    _radius = ScaledByLevel(UpgradeType::SkillRadius);
    _stunDuration = ScaledByLevel(UpgradeType::StunDuration);
    // The offsets carry the radius in them, so a new radius takes effect only through this
    // rebuild.
    CalculateDirection();
}

void FreezeConus::CalculateDirection() {
    // The cursor _directionsCount is left alone, so after an upgrade the circle goes on from where
    // it was.
    _directions.clear();
    for (int k = 0; k < _directionsNumber; ++k) {
        // With 8 directions and a radius of 4, k = 1 gives -45 degrees and the offset (2.83, 0,
        // -2.83).
        const float theta = -static_cast<float>(k) * 2.f * std::numbers::pi_v<float> / static_cast<float>(_directionsNumber);
        _directions.push_back({_radius * std::cos(theta), 0.f, _radius * std::sin(theta)});
    }
}

bool FreezeConus::ActivateSkill() {
    // Also holds when _directionsNumber is zero or less, since the loop then adds nothing to
    // index.
    if (_directions.empty()) return false;
    const engine::Vec3 position = transform().position();
    // A fixed world point: the arrow does not follow the hero's later moves.
    _targetPos = position + _directions[static_cast<std::size_t>(_directionsCount)];
    // Wraps after the last direction: with 8, index 7 is followed by 0.
    _directionsCount = _directionsCount + 1 == _directionsNumber ? 0 : _directionsCount + 1;

    engine::InstantiateArgs args;
    args.parent = &ProjectilesContainer(_parentService);
    args.position = position + engine::Vec3(0.f, ArrowHeight, 0.f);
    args.rotation = engine::Identity();
    FreezeConusArrow& arrow = FromTemplate<FreezeConusArrow>(_arrowPrefab, args);
    _arrow = &arrow;
    arrow.LaunchArrow(_targetPos, _damage, _stunDuration, *_parentService);
    return true;
}

void FreezeConus::VisitFields(engine::FieldReader& fields) {
    Periodical::VisitFields(fields);
    fields("_arrowPrefab", _arrowPrefab)("_directionsNumber", _directionsNumber);
}

}  // namespace Skills::Active
