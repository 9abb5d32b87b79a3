/*
 * Starts and stops the tweens of a warning mark, which belong to two targets: the colour to the
 * renderer, the scale and the turning to the transform.
 */
#include "engine/Engine.h"
#include "Scripts/Skills/BossSkills/WarningZone.h"

#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "tween/Tween.h"

namespace Skills::BossSkills {

void WarningZone::Appear(engine::Renderer* zoneImage, engine::Transform& zone, bool turn) {
    if (zoneImage != nullptr) tween::ColorTo(*zoneImage, ShownColor, AppearSeconds).SetEase(tween::Ease::Linear);
    tween::Scale(zone, engine::Vec3(1.f), AppearSeconds).SetEase(tween::Ease::OutBack);
    // Each incremental loop goes on from where the last one ended, so 180 degrees every 3 s gives
    // a full turn in 6 s without a jump back. It has no end of its own and runs until the
    // transform's tweens are killed.
    if (turn)
        tween::Rotate(zone, {0.f, TurnDegrees, 0.f}, TurnSeconds, tween::Space::World)
            .SetEase(tween::Ease::Linear)
            .SetLoops(-1, tween::LoopType::Incremental);
}

void WarningZone::StopTweens(engine::Renderer* zoneImage, engine::Transform& zone) {
    if (zoneImage != nullptr) tween::Kill(zoneImage);
    tween::Kill(&zone);
}

}  // namespace Skills::BossSkills
