/*
 * Heals the hero by a percentage of the damage dealt, with that percentage kept in the current
 * Vampirism statistic. Construct leaves a handle to this skill on the hero's entity, through which
 * Vampire can be called. Activate adds the level's full modifier to the statistic, and upgrades
 * add only the difference.
 */
#include "Scripts/Skills/Passive/VampireGlasses.h"

#include <algorithm>

#include "di/Di.h"
#include "engine/Resources.h"

#include "Scripts/Ecs/Helper/Extension.h"
#include "Scripts/Infrastructure/Factories/PlayerFactory.h"
#include "Scripts/Infrastructure/Services/HealText/HealTextService.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"

namespace Skills::Passive {

ENGINE_REGISTER_COMPONENT(VampireGlasses, "VampireGlasses");
[[maybe_unused]] static const bool kVampireGlassesInjectable = di::RegisterInjectable<VampireGlasses>();

using Ecs::Components::Skills::Vampire::IVampire;
using Ecs::Components::Skills::Vampire::VampireComponent;

void VampireGlasses::Construct(Infrastructure::Services::PlayerStatsService& playerStatsService,
                               Infrastructure::Services::HealText::HealTextService& healTextService,
                               Infrastructure::Factories::PlayerFactory& playerFactory) {
    _playerStatsService = &playerStatsService;
    _healTextService = &healTextService;
    // The hero's entity must already exist and carry a VampireComponent when the skill is
    // injected.
    Ecs::Helper::Extension::World().Get<VampireComponent>(playerFactory.PlayerEntity).VampireGlasses =
        engine::Handle<IVampire>(this, life());
}

void VampireGlasses::Activate() {
    AddToVampirism(Data().GetFloatModificator(UpgradeType::Vampirism, Level.Value()));
}

void VampireGlasses::InternalUpgrade() {
    // Skill::Upgrade has already raised the level here. If the modifier goes from 5 to 8, only 3
    // is added, because the 5 is in the statistic already.
    AddToVampirism(Data().GetFloatDeltaFor(UpgradeType::Vampirism, Level.Value()));
}

void VampireGlasses::AddToVampirism(float amount) {
    rx::ReactiveProperty<float>& vampirism = _playerStatsService->GetCurrentFloat(UpgradeType::Vampirism);
    vampirism.SetValue(vampirism.Value() + amount);
}

void VampireGlasses::Vampire(float damage) {
    rx::ReactiveProperty<float>& health = _playerStatsService->Health();
    const float missing = _playerStatsService->GetCurrentFloat(UpgradeType::Health).Value() - health.Value();
    const float share = _playerStatsService->GetCurrentFloat(UpgradeType::Vampirism).Value() * damage / 100.f;
    // With 10 hit points missing and a vampirism of 10, damage of 50 heals 5, damage of 4 gives
    // 0.4 and is raised to 1, and damage of 200 gives 20 and is cut to 10. The test for less than
    // 1 missing also keeps the lower bound of clamp from exceeding the upper one.
    const float heal = missing < 1.f ? 0.f : std::clamp(share, 1.f, missing);
    if (heal >= 1.f) _healTextService->ShowHealText(heal);
    health.SetValue(health.Value() + heal);
}

}  // namespace Skills::Passive
