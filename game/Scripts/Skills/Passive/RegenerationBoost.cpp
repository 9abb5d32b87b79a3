/*
 * Heals the hero in a loop while the skill is active: a routine waits until the hero is wounded
 * but alive, heals once, then sleeps before it checks again. Each heal is worked out anew from the
 * level, the regeneration statistic and the maximal hit points, so a change of these needs no
 * restart. Construct has to supply both services before Activate starts the routine.
 */
#include "Scripts/Skills/Passive/RegenerationBoost.h"

#include <algorithm>

#include "di/Di.h"
#include "engine/Resources.h"

#include "Scripts/Infrastructure/Services/HealText/HealTextService.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"

namespace Skills::Passive {

ENGINE_REGISTER_COMPONENT(RegenerationBoost, "RegenerationBoost");
[[maybe_unused]] static const bool kRegenerationBoostInjectable = di::RegisterInjectable<RegenerationBoost>();

void RegenerationBoost::Construct(Infrastructure::Services::PlayerStatsService& playerStatsService,
                                  Infrastructure::Services::HealText::HealTextService& healTextService) {
    // This is the class's own pointer, separate from the one that Skill::Construct sets for
    // Stats().
    _playerStatsService = &playerStatsService;
    _healTextService = &healTextService;
}

void RegenerationBoost::VisitFields(engine::FieldReader& fields) {
    Skill::VisitFields(fields);
    fields("_regenDelay", _regenDelay);
}

void RegenerationBoost::Activate() { StartRoutine(Regenerate()); }

void RegenerationBoost::Deactivate() { StopAllRoutines(); }

engine::Routine RegenerationBoost::Regenerate() {
    for (;;) {
        // Already wounded: the first heal comes at once.
        co_await engine::WaitUntil([this] { return ShouldUseRegeneration(); });
        Regeneration();
        co_await engine::WaitSeconds(_regenDelay);
    }
}

float RegenerationBoost::CurrentHealth() const { return _playerStatsService->Health().Value(); }

float RegenerationBoost::MaxHealth() const { return _playerStatsService->GetCurrentFloat(UpgradeType::Health).Value(); }

float RegenerationBoost::CurrentRegen() const {
    return _playerStatsService->GetUpgradableFloat(UpgradeType::Regeneration).Value() / 100.f;
}

bool RegenerationBoost::ShouldUseRegeneration() const {
    const float health = CurrentHealth();
    // Zero hit points count as dead, so the loop keeps waiting and never revives the hero.
    return health > 0.f && health < MaxHealth();
}

void RegenerationBoost::Regeneration() {
    // With a modifier of 2 and a regeneration statistic of 150, this is 2 * 1.5 = 3 percent; of
    // 200 maximal hit points that heals 6, or 4 when the hero stands at 196.
    const float percentage = Data().GetFloatModificator(UpgradeType::Regeneration, Level.Value()) * CurrentRegen();
    const float heal = std::clamp(MaxHealth() * percentage / 100.f, 0.f, MaxHealth() - CurrentHealth());
    rx::ReactiveProperty<float>& health = _playerStatsService->Health();
    health.SetValue(health.Value() + heal);
    _healTextService->ShowHealText(heal);
}

}  // namespace Skills::Passive
