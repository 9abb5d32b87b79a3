/*
 * Makes and sets off a new shock sphere on each call to Explode. Construct hands this component to
 * the hero factory, and Explode later asks the same factory for the point the sphere hangs from.
 * Growth and pushing are left to SecondChanceSphere, which is given the radius and the power.
 */
#include "Scripts/Player/LevelUpExplosion.h"

#include <stdexcept>

#include "di/Di.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

#include "Scripts/Infrastructure/Factories/PlayerFactory.h"
#include "Scripts/Infrastructure/Services/InGameStats/InGameStatsService.h"
#include "Scripts/Skills/Passive/SecondChance/SecondChanceSphere.h"

namespace Player {

ENGINE_REGISTER_COMPONENT(LevelUpExplosion, "LevelUpExplosion");
[[maybe_unused]] static const bool kLevelUpExplosionInjectable = di::RegisterInjectable<LevelUpExplosion>();

void LevelUpExplosion::VisitFields(engine::FieldReader& fields) {
    fields("_explosionPrefab", _explosionPrefab)("_radius", _radius)("_poundPower", _poundPower);
    // Refused while the fields are read, so a missing sphere shows up before the first explosion.
    if (!_explosionPrefab) fields.Fail("_explosionPrefab", "the explosion needs its sphere template");
}

void LevelUpExplosion::Construct(Infrastructure::Factories::PlayerFactory& playerFactory,
                                 Infrastructure::Services::InGameStats::InGameStatsService&) {
    _playerFactory = &playerFactory;
    playerFactory.SetExplosion(*this);
}

void LevelUpExplosion::Explode() {
    if (!_explosionPrefab) throw std::logic_error("LevelUpExplosion on \"" + object().name() + "\" has no sphere template");
    // The point exists from the start of a run; outside one the sphere follows the hero itself.
    engine::Transform* point = _playerFactory != nullptr ? _playerFactory->FixedRotationPoint.get() : nullptr;
    Skills::Passive::SecondChanceSphere& sphere =
        Skills::Passive::SecondChanceSphere::Create(_explosionPrefab, point != nullptr ? *point : transform());
    // Only the newest sphere is remembered: a second explosion replaces the handle, and sphere()
    // then no longer leads to the first.
    _sphere = &sphere;
    sphere.Explode(_radius, _poundPower);
}

}  // namespace Player
