/*
 * Turns each damage request into a DamageDealer holding the final amount and the kind of text to
 * show. Requests that ignore the hero's modifiers pass through unchanged and use up no random
 * draws.
 */
#include "Scripts/Ecs/Attack/DamageProcessSystem.h"

#include <cstdint>
#include <utility>

#include "engine/Random.h"

#include "Scripts/Ecs/Components/DamageDealer/DamageComponents.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"

namespace Ecs::Attack {

using Components::DamageDealer::DamageComponent;
using Components::DamageDealer::DamageDealer;
using Infrastructure::Services::VFXText::VFXTextType;
using Infrastructure::StaticData::UpgradeType;

DamageProcessSystem::Random DamageProcessSystem::MakeRandom() {
    engine::Random& shared = engine::Random::Shared();
    // Two 32-bit draws fill the high and low halves of one 64-bit seed.
    const std::uint64_t seed = (std::uint64_t{shared.NextU32()} << 32) | shared.NextU32();
    // The lambda owns the generator and must be mutable, since each draw advances its state.
    return [generator = engine::Random(seed)]() mutable { return generator.NextDouble(); };
}

DamageProcessSystem::DamageProcessSystem(ecs::World& world,
                                         Infrastructure::Services::PlayerStatsService& playerStatsService,
                                         Random random)
    : _world(world),
      _requests(world.Filter<ecs::Inc<DamageComponent, Flags::Active>>()),
      _playerStatsService(playerStatsService),
      _random(std::move(random)) {}

void DamageProcessSystem::Run() {
    if (_requests.IsEmpty()) return;
    // Read once per run, and only when some request is to be rolled: the hero's table may not
    // exist yet for damage that never asks for it.
    bool statsRead = false;
    double chance = 0;
    float multiplier = 0;
    for (ecs::Entity entity : _requests) {
        const DamageComponent request = _world.Get<DamageComponent>(entity);
        DamageDealer dealt{request.Damage, VFXTextType::Damage};
        if (request.ConsiderPlayerModifiers) {
            if (!statsRead) {
                chance = _playerStatsService.GetCurrentFloat(UpgradeType::CriticalChance).Value();
                multiplier = _playerStatsService.GetCurrentFloat(UpgradeType::CriticalMultiplier).Value();
                statsRead = true;
            }
            // With a chance of 130 and a multiplier of 2, the first roll always passes, and the
            // second passes about 30 % of the time to give 3 times the damage instead of 2. With a
            // chance of 60 the second roll would have to be at most -40, so the factor stays 2.
            if (_random() * 100 <= chance) {
                // Past 100 % the excess is the chance of one more multiple.
                const float factor = _random() * 100 <= chance - 100 ? multiplier + 1 : multiplier;
                const float critical = factor * request.Damage;
                // A multiplier of 1 or less does not raise the damage, so the hit is shown as an
                // ordinary one.
                dealt = {critical, critical > request.Damage ? VFXTextType::CriticalDamage : VFXTextType::Damage};
            }
        }
        // Replaces any DamageDealer already on the entity. The request stays; this system does not
        // remove it.
        _world.Get<DamageDealer>(entity) = dealt;
    }
}

}  // namespace Ecs::Attack
