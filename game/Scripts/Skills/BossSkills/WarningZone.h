// The look of a boss skill's warning mark on the ground: it fades and grows in, then keeps
// turning about the vertical until it is removed. All on game time, so a pause freezes it.
#pragma once

#include "engine/Math.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine

namespace Skills::BossSkills {

class WarningZone {
public:
    WarningZone() = delete;

    static constexpr float AppearSeconds = 0.3f;
    static constexpr float TurnSeconds = 3.f;
    static constexpr float TurnDegrees = 180.f;
    // Over-bright on purpose: the sprite's colour scale runs 0 to 1 and the mark is drawn at 255.
    static constexpr engine::Color ShownColor{255.f, 255.f, 255.f, 1.f};

    // The sprite's colour to ShownColor (linear) and the zone's scale to 1 (out-back), both over
    // AppearSeconds; with `turn`, endless turns of TurnDegrees every TurnSeconds as well.
    static void Appear(engine::Renderer* zoneImage, engine::Transform& zone, bool turn = true);
    // Stops every tween on the sprite and on the zone's transform.
    static void StopTweens(engine::Renderer* zoneImage, engine::Transform& zone);
};

}  // namespace Skills::BossSkills
