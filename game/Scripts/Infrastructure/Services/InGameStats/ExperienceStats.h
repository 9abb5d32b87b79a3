// The run's experience record: the level shown, the level whose pick is being made, the
// experience gathered towards the next level and the amount that level needs.
#pragma once

#include "rx/ReactiveProperty.h"

namespace Infrastructure::Services::InGameStats {

class ExperienceStats {
public:
    static constexpr float StartExperience = 200.f;
    // Each level needs this many times what the one before needed.
    static constexpr float ExperienceMultiplier = 3.f;

    // Raised as soon as a level is reached.
    rx::ReactiveProperty<int> VisualLevel{1};
    // Raised as each queued level's pick opens; offers and the panel read it.
    rx::ReactiveProperty<int> RealLevel{1};
    rx::ReactiveProperty<float> Experience{0.f};
    float TargetExperience = StartExperience;

    // In this order, so a reader of the levels sees the new target already.
    void Reset() {
        TargetExperience = StartExperience;
        RealLevel = 1;
        VisualLevel = 1;
        Experience = 0.f;
    }
};

}  // namespace Infrastructure::Services::InGameStats
