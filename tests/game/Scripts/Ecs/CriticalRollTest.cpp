// The critical roll of the damage processing, with scripted draws: the chance compared with the
// first draw, the extra multiple past 100 % with the second, and what counts as critical.
#include <deque>

#include "EcsFixture.h"
#include "Scripts/Ecs/Attack/DamageProcessSystem.h"
#include "Scripts/Ecs/Components/DamageDealer/DamageComponents.h"
#include "Scripts/Ecs/Components/HealthComponent.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Helper/Extension.h"

namespace EcsTests {
namespace {

using Ecs::Components::DamageDealer::DamageComponent;
using Ecs::Components::DamageDealer::DamageDealer;
using Infrastructure::Services::VFXText::VFXTextType;

struct Roll {
    float chance;
    float multiplier;
    std::deque<double> draws;  // in [0, 1)
    float expected;
    VFXTextType type;
    std::size_t drawsUsed;
};

class CriticalRoll : public EcsFixture {
protected:
    // The system alone on a world of its own, its draws scripted.
    DamageDealer Process(const Roll& roll, float damage, bool considerPlayerModifiers = true) {
        SetCritical(roll.chance, roll.multiplier);
        ecs::World local;
        ecs::SystemList list(local);
        std::deque<double> draws = roll.draws;
        std::size_t used = 0;
        list.Add<Ecs::Attack::DamageProcessSystem>(local, stats, [&] {
            ++used;
            const double next = draws.empty() ? 0.999 : draws.front();
            if (!draws.empty()) draws.pop_front();
            return next;
        });
        const ecs::Entity enemy = local.NewEntity();
        local.Get<Ecs::Flags::Active>(enemy);
        local.Get<DamageComponent>(enemy) = {damage, considerPlayerModifiers};
        list.Run();
        EXPECT_EQ(used, considerPlayerModifiers ? roll.drawsUsed : 0u);
        return local.Has<DamageDealer>(enemy) ? local.Get<DamageDealer>(enemy) : DamageDealer{-1, VFXTextType::Heal};
    }
};

TEST_F(CriticalRoll, ChanceAndMultiplierTable) {
    const std::vector<Roll> rolls{
        // chance 0 crits only on a first draw of exactly 0
        {0, 2, {0.0, 0.5}, 20, VFXTextType::CriticalDamage, 2},
        {0, 2, {1e-9}, 10, VFXTextType::Damage, 1},
        // chance 100 always crits; one more multiple needs a second draw of exactly 0
        {100, 2, {0.999999, 0.0}, 30, VFXTextType::CriticalDamage, 2},
        {100, 2, {0.5, 0.001}, 20, VFXTextType::CriticalDamage, 2},
        // chance 150: one more multiple for second draws up to 50
        {150, 2, {0.9, 0.5}, 30, VFXTextType::CriticalDamage, 2},
        {150, 2, {0.9, 0.51}, 20, VFXTextType::CriticalDamage, 2},
        // the chance is a percentage: 25 crits up to a first draw of 0.25
        {25, 3, {0.25, 0.9}, 30, VFXTextType::CriticalDamage, 2},
        {25, 3, {0.2501}, 10, VFXTextType::Damage, 1},
        // a multiplier of 1 or less is no critical hit, though its damage is used
        {100, 1, {0.1, 0.9}, 10, VFXTextType::Damage, 2},
        {100, 0.5f, {0.1, 0.9}, 5, VFXTextType::Damage, 2},
    };
    for (const Roll& roll : rolls) {
        const DamageDealer dealt = Process(roll, 10);
        EXPECT_FLOAT_EQ(dealt.Damage, roll.expected) << "chance " << roll.chance << " first draw " << roll.draws[0];
        EXPECT_EQ(dealt.DamageType, roll.type) << "chance " << roll.chance << " first draw " << roll.draws[0];
    }
}

TEST_F(CriticalRoll, RequestsThatDoNotAskAreNeverRolled) {
    const DamageDealer dealt = Process({100, 5, {0.0, 0.0}, 0, VFXTextType::Damage, 0}, 12, false);
    EXPECT_FLOAT_EQ(dealt.Damage, 12);
    EXPECT_EQ(dealt.DamageType, VFXTextType::Damage);
}

TEST_F(CriticalRoll, StatisticsAreTheHerosCurrentValuesAtTheRun) {
    // Through the game's own frame list and its own generator: chance 0 never crits in
    // practice, chance 100 always does.
    for (const auto& [chance, expected] : {std::pair{0.f, 10.f}, std::pair{100.f, 40.f}}) {
        SetCritical(chance, 4);
        FakeHealth health;
        const ecs::Entity enemy = world().NewEntity();
        world().Get<Ecs::Flags::Active>(enemy);
        world().Get<Ecs::Components::HealthComponent>(enemy).Damageable = health.handle();
        Ecs::Helper::Extension::AddDamage(enemy, 10, true);
        Frame();
        EXPECT_EQ(health.taken, std::vector<float>{expected}) << "chance " << chance;
        world().DestroyEntity(enemy);
    }
}

}  // namespace
}  // namespace EcsTests
