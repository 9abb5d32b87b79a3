// A running engine with the combat world built as the game builds it, ticked by the frame
// loop: Tick every rendered frame, FixedTick every physics step.
#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"

#include "Scripts/Ecs/EcsStartup.h"

namespace EcsTests {

class EcsFixture : public ::testing::Test {
protected:
    EcsFixture() {
        startup.Construct(fxPool, enemyFactory, vfxTextService);
        runtime.AddHook(engine::Phase::Frame, [this] { startup.Tick(); });
        runtime.AddHook(engine::Phase::PhysicsStep, [this] { startup.FixedTick(); });
    }

    ecs::World& world() { return Ecs::EcsStartup::World(); }
    // One rendered frame of `dt` real seconds.
    void Frame(float dt = 0.02f) { runtime.Frame(dt); }

    engine::Runtime runtime;
    Infrastructure::ObjectPools::FXPool fxPool;
    Infrastructure::Factories::EnemyFactory enemyFactory;
    Infrastructure::Services::VFXText::VFXTextService vfxTextService;
    Ecs::EcsStartup startup;
};

}  // namespace EcsTests
