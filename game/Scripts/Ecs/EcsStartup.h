// Owns the combat world and its two system lists: the frame list and the physics-step list.
// The one object the container ticks, once per frame and once per physics step.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "di/Di.h"
#include "ecs/Ecs.h"

// Whoever binds this class resolves its collaborators, so their full classes come with it.
#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Infrastructure/ObjectPools/FXPool.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/VFXText/VFXTextService.h"

namespace Ecs {

class EcsStartup : public di::ITickable, public di::IFixedTickable {
public:
    using Interfaces = di::Interfaces<>;

    EcsStartup();
    ~EcsStartup() override;
    EcsStartup(const EcsStartup&) = delete;
    EcsStartup& operator=(const EcsStartup&) = delete;

    // The world of the game: every creator of entities uses it. Made by Construct; asking
    // before that is an error.
    static ecs::World& World();
    static bool HasWorld();

    // Creates the world and both lists and hands the services to the systems that use them.
    void Construct(Infrastructure::ObjectPools::FXPool& fxPool,
                   Infrastructure::Factories::EnemyFactory& enemyFactory,
                   Infrastructure::Services::PlayerStatsService& playerStatsService,
                   Infrastructure::Services::VFXText::VFXTextService& vfxTextService);

    // Runs the frame list once: every rendered frame, whatever the time scale.
    void Tick() override;
    // Runs the physics-step list once: every physics step.
    void FixedTick() override;

    // The systems of each list by name, in run order.
    const std::vector<std::string_view>& FrameSystemNames() const { return _frameNames; }
    const std::vector<std::string_view>& FixedSystemNames() const { return _fixedNames; }

private:
    struct Services {
        Infrastructure::ObjectPools::FXPool* fxPool;
        Infrastructure::Factories::EnemyFactory* enemyFactory;
        Infrastructure::Services::VFXText::VFXTextService* vfxTextService;
        Infrastructure::Services::PlayerStatsService* playerStatsService;
    };

    void AddFrameSystems(const Services& services);
    void AddFixedSystems(const Services& services);

    static ecs::World* s_world;

    // Declared first so the lists, whose systems hold its filters, go before it.
    std::unique_ptr<ecs::World> _world;
    std::unique_ptr<ecs::SystemList> _systems;
    std::unique_ptr<ecs::SystemList> _fixedUpdateSystems;
    std::vector<std::string_view> _frameNames;
    std::vector<std::string_view> _fixedNames;
};

}  // namespace Ecs
