/*
 * Places a boss's zones one at a time, with a pause after each. Activate draws a fresh set of
 * shuffled turns, then walks the count, and PlaceZone, supplied by the derived skill, builds the
 * zone. The hero's position and facing are read anew for each zone, so the pattern follows a
 * moving hero.
 */
#include "Scripts/Skills/BossSkills/ScatteredZonesSkill.h"

#include "engine/Random.h"
#include "engine/Transform.h"

#include "Scripts/Skills/SkillMath.h"
#include "Korvane/Scripts/Utils.h"

namespace Skills::BossSkills {

std::vector<float> ScatteredZonesSkill::ShuffledAngles(int count) {
    std::vector<float> angles;
    if (count < 1) return angles;
    // For 5 zones the step is 180 / 5 - 1 = 35, which gives 0, 35, 70 and 105 before the shuffle;
    // a count of 1 gives none.
    const int step = 180 / count - 1;
    for (int i = 0; i < count - 1; ++i) angles.push_back(static_cast<float>(i * step));
    return Korvane::Scripts::Utils::Shuffle(angles);
}

engine::Vec3 ScatteredZonesSkill::PointAround(engine::Vec3 heroPosition, engine::Vec3 heroForward, float angle,
                                             float distance) {
    // A turn of 105 becomes 285, the same as 75 to the left.
    const float turn = angle > 90.f ? angle + 180.f : angle;
    return heroPosition + TurnedAboutUp(heroForward, turn) * distance;
}

engine::Routine ScatteredZonesSkill::Activate() {
    const int count = BossSkill ? BossSkill->ProjectileCount : 0;
    _angles = ShuffledAngles(count);
    for (int k = 0; k < count; ++k) {
        engine::Transform* hero = PlayerTransform.get();
        if (hero != nullptr) {
            engine::Vec3 point = hero->position();
            // Zone 0 has no turn, so zone k uses entry k - 1 of the count - 1 angles.
            if (k > 0)
                point = PointAround(point, hero->forward(), _angles[static_cast<std::size_t>(k - 1)],
                                    engine::Random::Shared().Range(MinDistance, MaxDistance));
            point.y += _raise;
            PlaceZone(point);
        }
        // The wait runs even when the hero is gone, so the timing of later zones does not shift.
        co_await engine::WaitSeconds(_gapSeconds);
    }
}

}  // namespace Skills::BossSkills
