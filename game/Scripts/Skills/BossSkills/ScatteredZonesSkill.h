// The patterns that mark spots around the hero one after another: the first on the hero, the
// others 3.5 to 5 units away in directions turned from the hero's facing by shuffled steps.
#pragma once

#include <vector>

#include "engine/Math.h"
#include "Scripts/Skills/BossSkills/BossSkillBehaviour.h"

namespace Skills::BossSkills {

class ScatteredZonesSkill : public BossSkillBehaviour {
public:
    static constexpr float MinDistance = 3.5f;
    static constexpr float MaxDistance = 5.f;

    // The turns, in degrees, of the zones after the first for `count` zones: the steps of
    // (180 / count, whole) - 1 from 0, in a fresh random order. At least one zone.
    static std::vector<float> ShuffledAngles(int count);
    // Where a zone turned by `angle` from straight ahead lies: angles above 90 go to the left.
    static engine::Vec3 PointAround(engine::Vec3 heroPosition, engine::Vec3 heroForward, float angle, float distance);

    engine::Routine Activate() override;

protected:
    ScatteredZonesSkill(float gapSeconds, float raise) : _gapSeconds(gapSeconds), _raise(raise) {}
    virtual void PlaceZone(engine::Vec3 point) = 0;

private:
    float _gapSeconds;
    float _raise;
    std::vector<float> _angles;
};

}  // namespace Skills::BossSkills
