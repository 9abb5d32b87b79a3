/*
 * Brings the hero back after a lethal hit and then spends itself. Activate hands the skill to the
 * hero's health, which later calls Resurrect; that restores hit points, plays the effect, sets off
 * a shock sphere and has the holder remove the skill. Resurrect uses the injected services and the
 * sphere template without checking them, so both must be in place by then.
 */
#include "Scripts/Skills/Passive/SecondChance/SecondChance.h"

#include "di/Di.h"
#include "engine/Particles.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"

#include "Scripts/Infrastructure/Factories/PlayerFactory.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Player/PlayerHealth.h"
#include "Scripts/Skills/Passive/SecondChance/SecondChanceSphere.h"

namespace Skills::Passive {

ENGINE_REGISTER_COMPONENT(SecondChance, "SecondChance");
[[maybe_unused]] static const bool kSecondChanceInjectable = di::RegisterInjectable<SecondChance>();

void SecondChance::Construct(Infrastructure::Factories::PlayerFactory& playerFactory,
                             Infrastructure::Services::PlayerStatsService& playerStatsService,
                             Infrastructure::Services::Skills::SkillHolderService& skillHolderService) {
    _playerFactory = &playerFactory;
    _playerStatsService = &playerStatsService;
    _skillHolderService = &skillHolderService;
}

void SecondChance::VisitFields(engine::FieldReader& fields) {
    Skill::VisitFields(fields);
    fields("_chanceSpherePrefab", _chanceSpherePrefab)("_resEffect", _resEffect)("_nimbus", _nimbus)(
        "_explosionRadius", _explosionRadius)("_explosionPoundPower", _explosionPoundPower);
    // Only the sphere template is required. The effect and the halo are tested for null before use
    // and may be left out.
    if (!_chanceSpherePrefab) fields.Fail("_chanceSpherePrefab", "the second chance needs its shock sphere template");
}

void SecondChance::Activate() {
    _playerHealth = object().GetComponentInParent<Player::PlayerHealth>();
    if (Player::PlayerHealth* health = _playerHealth.get()) health->SetSecondChance(this);
}

void SecondChance::Resurrect() {
    using Infrastructure::StaticData::UpgradeType;
    // Half of the current maximum, whatever the hit points were before: a maximum of 240 gives
    // 120.
    _playerStatsService->Health() = _playerStatsService->GetCurrentFloat(UpgradeType::Health).Value() * 0.5f;
    if (engine::ParticleSystem* effect = _resEffect.get()) effect->Play();

    // It moves with the hero without turning; a hero without that point carries it itself.
    engine::Transform* point = _playerFactory->FixedRotationPoint.get();
    // The skill's parent stands in for a missing point, and the skill's own transform is the last
    // resort, so Create gets a valid parent in each case.
    if (point == nullptr) point = transform().parent() != nullptr ? transform().parent() : &transform();
    SecondChanceSphere& sphere = SecondChanceSphere::Create(_chanceSpherePrefab, *point);
    _sphere = &sphere;
    sphere.Explode(_explosionRadius, _explosionPoundPower);

    // The object goes at the end of the frame, so the halo can still be switched off after it.
    _skillHolderService->RemoveSkill(&Data());
    if (engine::SceneObject* nimbus = _nimbus.get()) nimbus->SetActive(false);
}

}  // namespace Skills::Passive
