// A running engine with the combat world built as the game builds it, ticked by the frame
// loop: Tick every rendered frame, FixedTick every physics step. The hero's statistics are
// those of a shipped hero variant, critical values set per test.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/FloatingNumbers.h"
#include "engine/ui/Ui.h"
#include "physics/Physics.h"

#include "Scripts/Ecs/EcsStartup.h"
#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "Scripts/Infrastructure/Services/VFXText/VFXTextContainer.h"
#include "Scripts/Interfaces/IDamageable.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/PlayerVariant.h"

namespace EcsTests {

// Records what it is dealt; `onDamage` runs inside the call, as a health subscription would.
class FakeHealth : public engine::Trackable, public Interfaces::IDamageable {
public:
    void TakeDamage(float damage) override {
        taken.push_back(damage);
        if (onDamage) onDamage(damage);
    }
    engine::Handle<Interfaces::IDamageable> handle() { return {this, life()}; }

    std::vector<float> taken;
    std::function<void(float)> onDamage;
};

class EcsFixture : public ::testing::Test {
protected:
    EcsFixture() {
        stats.LoadStats(runtime.resources().Load<Infrastructure::StaticData::PlayerVariant>("PlayerVariants/Bruiser"));
        SetCritical(0, 2);
        startup.Construct(fxPool, enemyFactory, stats, vfxTextService);
        runtime.AddHook(engine::Phase::Frame, [this] { startup.Tick(); });
        runtime.AddHook(engine::Phase::PhysicsStep, [this] { startup.FixedTick(); });
    }

    ecs::World& world() { return Ecs::EcsStartup::World(); }
    // One rendered frame of `dt` real seconds.
    void Frame(float dt = 0.02f) { runtime.Frame(dt); }

    // Current values of the hero: chance in percent, multiplier as a factor.
    void SetCritical(float chance, float multiplier) {
        using Infrastructure::StaticData::UpgradeType;
        stats.GetCurrentFloat(UpgradeType::CriticalChance).SetValue(chance);
        stats.GetCurrentFloat(UpgradeType::CriticalMultiplier).SetValue(multiplier);
    }

    // Floating numbers on screen now, as (template name, text).
    std::vector<std::pair<std::string, std::string>> ShownNumbers() {
        std::vector<engine::FloatingNumber*> numbers;
        runtime.scene().FindAll(numbers);
        std::vector<std::pair<std::string, std::string>> shown;
        for (engine::FloatingNumber* n : numbers) shown.emplace_back(n->object().name(), n->text());
        return shown;
    }

    engine::Runtime runtime;
    bool registered = (engine::ui::RegisterUiComponents(), physics::RegisterComponents(), true);
    Infrastructure::ObjectPools::FXPool fxPool;
    Infrastructure::Factories::EnemyFactory enemyFactory;
    Infrastructure::Services::PlayerStatsService stats;
    Infrastructure::Services::VFXText::VFXTextService vfxTextService{
        runtime.resources().Load<Infrastructure::Services::VFXText::VFXTextContainer>(
            Infrastructure::AssetData::AssetPath::VFXTextContainer)};
    Ecs::EcsStartup startup;
};

}  // namespace EcsTests
