#include "Scripts/Skills/BurstPeriodical.h"

namespace Skills {

bool BurstPeriodical::ActivateSkill() {
    if (!_hasBurst) {
        _hasBurst = true;
        // Runs up to its first wait here: a burst of none ends at once.
        _shootRoutine = StartRoutine(SpawnBulletsRoutine());
    }
    if (!_isOnColdown) return false;
    _hasBurst = false;
    _isOnColdown = false;
    return true;
}

engine::Routine BurstPeriodical::SpawnBulletsRoutine() {
    _isOnColdown = false;
    for (int shot = 0; shot < BurstCount(); ++shot) {
        FireShot();
        if (shot < BurstCount() - 1) co_await engine::WaitSeconds(BurstDelay());
    }
    _isOnColdown = true;
}

}  // namespace Skills
