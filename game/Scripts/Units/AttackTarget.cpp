/*
 * Keeps NearestTarget on the closest entry of the enemy factory's Units. OnEnable starts the Track
 * routine, which rescans the whole list, waits a frame and scans again. Until Construct has
 * supplied the factory, each scan simply leaves no target.
 */
#include "Scripts/Units/AttackTarget.h"

#include "di/Di.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Units/IPlayerTarget.h"

namespace Units {

ENGINE_REGISTER_COMPONENT(AttackTarget, "AttackTarget");
[[maybe_unused]] static const bool kAttackTargetInjectable = di::RegisterInjectable<AttackTarget>();

void AttackTarget::Construct(Infrastructure::Factories::EnemyFactory& enemyFactory) { _enemyFactory = &enemyFactory; }

void AttackTarget::OnEnable() { StartRoutine(Track()); }

engine::Routine AttackTarget::Track() {
    while (true) {
        FindNearest();
        co_await engine::NextFrame();
    }
}

void AttackTarget::FindNearest() {
    // Cleared first, so an empty list or an absent factory never leaves last frame's target
    // behind.
    NearestTarget = nullptr;
    if (_enemyFactory == nullptr) return;
    const engine::Vec3 position = transform().position();
    float best = 0.f;
    // Strictly nearer wins, so the first in the list keeps a tie.
    for (IPlayerTarget* target : _enemyFactory->Units) {
        const engine::Vec3 offset = target->Transform().position() - position;
        // Squared distance orders the same as distance: offsets (3,0,4) and (0,0,6) give 25 and
        // 36, so the first wins.
        const float distance = glm::dot(offset, offset);
        if (NearestTarget == nullptr || distance < best) {
            NearestTarget = target;
            best = distance;
        }
    }
}

}  // namespace Units
