/*
 * Builds the combat world and the systems that work on it, then runs them on each tick. Construct
 * makes the world, fills one list for physics steps and one for frames, registers the requests
 * that last one frame, and initialises both lists. The order of the frame list is part of the
 * logic, because systems hand components to later ones in the same run. Other code reaches the
 * world through a static pointer, which Construct sets and the destructor clears.
 */
#include "Scripts/Ecs/EcsStartup.h"

#include <stdexcept>
#include <utility>

#include "Scripts/Ecs/Abilities/Stun/StunAddSystem.h"
#include "Scripts/Ecs/Abilities/Stun/StunRemover.h"
#include "Scripts/Ecs/Animator/AnimatorResumer.h"
#include "Scripts/Ecs/Animator/AnimatorSpeedSystem.h"
#include "Scripts/Ecs/Animator/AnimatorStopper.h"
#include "Scripts/Ecs/Attack/AttackEndDamageCreator.h"
#include "Scripts/Ecs/Attack/AttackRangeWatcher.h"
#include "Scripts/Ecs/Attack/DamageProcessSystem.h"
#include "Scripts/Ecs/Attack/DistanceAttackEndWatcher.h"
#include "Scripts/Ecs/Attack/RemoveMovementWhenAttack.h"
#include "Scripts/Ecs/Components/DamageDealer/DamageComponents.h"
#include "Scripts/Ecs/Components/Skills/Common/SkillRequests.h"
#include "Scripts/Ecs/Destroy/DestroyFlagger.h"
#include "Scripts/Ecs/Destroy/DestroySystem.h"
#include "Scripts/Ecs/Destroy/DestroyableHoldersKiller.h"
#include "Scripts/Ecs/Projectiles/Systems/DelayDestroyTransformSystem.h"
#include "Scripts/Ecs/Projectiles/Systems/EaseMovingSystem.h"
#include "Scripts/Ecs/Projectiles/Systems/LookAtSystem.h"
#include "Scripts/Ecs/Projectiles/Systems/ReturnProjectileToPool.h"
#include "Scripts/Ecs/Systems/DamageDealerSystem.h"
#include "Scripts/Ecs/Systems/DotSystem.h"
#include "Scripts/Ecs/Systems/ExplosionSystem.h"
#include "Scripts/Ecs/Systems/PushSystem.h"
#include "Scripts/Ecs/Systems/Skills/BoomSkillSystem.h"
#include "Scripts/Ecs/Systems/Skills/DamageAuraSystem.h"
#include "Scripts/Ecs/Systems/Skills/VampireSkillSystem.h"
#include "Scripts/Ecs/Systems/VFXDamageTextSystem.h"
#include "Scripts/Ecs/Systems/Movement/ChangeMoveThroughPlayerDirection.h"
#include "Scripts/Ecs/Systems/Movement/EnemyOutOfViewWatcher.h"
#include "Scripts/Ecs/Systems/Movement/EnemyRotationSystem.h"
#include "Scripts/Ecs/Systems/Movement/MovableRevertSystem.h"
#include "Scripts/Ecs/Systems/Movement/MoveAndStopSystem.h"
#include "Scripts/Ecs/Systems/Movement/MoveThroughPlayerSystem.h"
#include "Scripts/Ecs/Systems/Movement/MoveToPlayerSystem.h"
#include "Scripts/Ecs/Systems/Movement/RigidMoveSystem.h"
#include "Scripts/Ecs/Systems/Movement/RotationSystem.h"
#include "Scripts/Ecs/Systems/Movement/RotationTowardTargetSystem.h"
#include "Scripts/Ecs/TimerBehaviour/TimeReducer.h"
#include "Scripts/Ecs/VFX/VFXAddSystem.h"
#include "Scripts/Ecs/VFX/VFXComponents.h"
#include "Scripts/Ecs/VFX/VFXRemover.h"

namespace Ecs {

namespace {

// Adds systems to a list and notes their names, so the order is written down once.
class Registry {
public:
    // Keeps references only, so systems and names go straight into the owner's members and the
    // registry itself can be a local.
    Registry(ecs::SystemList& list, std::vector<std::string_view>& names)
        : _list(list), _names(names) {}

    // Builds an S in the list and records its name at the same position, so the names match the
    // run order. The name is typed by hand and not checked against S.
    template <class S, class... Args>
    void Add(std::string_view name, Args&&... args) {
        _list.Add<S>(std::forward<Args>(args)...);
        // Only a view is stored, so the text must outlive the names list; the string literals
        // passed below do.
        _names.push_back(name);
    }

private:
    ecs::SystemList& _list;
    std::vector<std::string_view>& _names;
};

}  // namespace

// Shared by all EcsStartup objects and not owning: the world belongs to the _world member of the
// object that constructed it.
ecs::World* EcsStartup::s_world = nullptr;

EcsStartup::EcsStartup() = default;

EcsStartup::~EcsStartup() {
    // Another EcsStartup may have set the pointer to its own world since, and that one must stay.
    // Members are destroyed after this body, so the world still exists during the comparison.
    if (s_world == _world.get()) {
        s_world = nullptr;
    }
}

ecs::World& EcsStartup::World() {
    // The pointer is null before Construct and again after the owning object is gone. Code that
    // may run at such a time can ask HasWorld first.
    if (s_world == nullptr) [[unlikely]] {
        throw std::logic_error("the combat world is made by EcsStartup::Construct; it has not run");
    }
    return *s_world;
}

bool EcsStartup::HasWorld() { return s_world != nullptr; }

void EcsStartup::Construct(Infrastructure::ObjectPools::FXPool& fxPool,
                           Infrastructure::Factories::EnemyFactory& enemyFactory,
                           Infrastructure::Services::PlayerStatsService& playerStatsService,
                           Infrastructure::Services::VFXText::VFXTextService& vfxTextService) {
    // A second Construct starts a new world; the lists of the old one go first.
    _systems.reset();
    _fixedUpdateSystems.reset();
    // The names are appended by the Add calls, so without clearing, a second Construct would list
    // the 37 frame systems as 74.
    _frameNames.clear();
    _fixedNames.clear();
    // Must happen before the assignment to _world, which destroys the old world and would leave
    // the pointer dangling until it is set again.
    if (s_world == _world.get()) {
        s_world = nullptr;
    }

    _world = std::make_unique<ecs::World>();
    s_world = _world.get();
    _systems = std::make_unique<ecs::SystemList>(*_world);
    _fixedUpdateSystems = std::make_unique<ecs::SystemList>(*_world);

    // Filled by position in the order Services declares its members. The text service comes before
    // the stats service here, the reverse of the parameter order.
    const Services services{&fxPool, &enemyFactory, &vfxTextService, &playerStatsService};
    AddFixedSystems(services);
    AddFrameSystems(services);

    // Registered on the frame list, so a physics step between two frames does not clear a request
    // still waiting for its run. DotComponent is left out because it has to last over many runs.
    _systems->MarkOneFrame<VFX::AddVFX>()
        .MarkOneFrame<Components::DamageDealer::DamageComponent>()
        .MarkOneFrame<Components::Skills::Common::ExplosionComponent>()
        .MarkOneFrame<Components::Skills::Common::PushComponent>();

    _systems->Init();
    _fixedUpdateSystems->Init();
}

void EcsStartup::AddFixedSystems(const Services&) {
    Registry fixed(*_fixedUpdateSystems, _fixedNames);
    // Runs at the rate of the physics steps: between two frames it may run several times or not at
    // all.
    fixed.Add<Systems::Movement::RigidMoveSystem>("RigidMoveSystem", *_world);
}

// The frame order. Requests put between runs are consumed in the next run; a hit exists as a
// DamageDealer only between the damage processing and its dealing, and the systems that react
// to dealt damage sit between the two; teardown comes last, then the one-frame requests go.
void EcsStartup::AddFrameSystems(const Services& services) {
    ecs::World& world = *_world;
    Registry frame(*_systems, _frameNames);
    frame.Add<Systems::Movement::EnemyOutOfViewWatcher>("EnemyOutOfViewWatcher", world, *services.enemyFactory);
    frame.Add<Attack::AttackEndDamageCreator>("AttackEndDamageCreator", world);
    frame.Add<Attack::AttackRangeWatcher>("AttackRangeWatcher", world);
    frame.Add<Systems::ExplosionSystem>("ExplosionSystem", world);
    frame.Add<Systems::PushSystem>("PushSystem", world);
    frame.Add<Systems::DotSystem>("DotSystem", world);
    frame.Add<TimerBehaviour::TimeReducer>("TimeReducer", world);
    frame.Add<Systems::Skills::DamageAuraSystem>("DamageAuraSystem", world);
    // The steps above can still add to the damage sum of this run. A DamageComponent added further
    // down does not reach the next run, since the one-frame requests are cleared at the end.
    frame.Add<Attack::DamageProcessSystem>("DamageProcessSystem", world, *services.playerStatsService);
    frame.Add<Systems::Skills::BoomSkillSystem>("BoomSkillSystem", world);
    frame.Add<Systems::Skills::VampireSkillSystem>("VampireSkillSystem", world);
    frame.Add<Systems::VFXDamageTextSystem>("VFXDamageTextSystem", world, *services.vfxTextService);
    frame.Add<Systems::DamageDealerSystem>("DamageDealerSystem", world);
    frame.Add<Projectiles::LookAtSystem>("LookAtSystem", world);
    frame.Add<Systems::Movement::RotationSystem>("RotationSystem", world);
    frame.Add<Attack::DistanceAttackEndWatcher>("DistanceAttackEndWatcher", world);
    // Follows DistanceAttackEndWatcher, so a RevertMovable flag put there is present in the same
    // run instead of waiting a frame.
    frame.Add<Systems::Movement::MovableRevertSystem>("MovableRevertSystem", world);
    frame.Add<Systems::Movement::MoveThroughPlayerSystem>("MoveThroughPlayerSystem", world);
    frame.Add<Systems::Movement::RotationTowardTargetSystem>("RotationTowardTargetSystem", world);
    frame.Add<Systems::Movement::ChangeMoveThroughPlayerDirection>("ChangeMoveThroughPlayerDirection", world);
    // An entity whose distance attack ended further up has already lost InAttackState, so it is
    // not stopped once more in this run.
    frame.Add<Attack::RemoveMovementWhenAttack>("RemoveMovementWhenAttack", world);
    // Removal comes before adding, so an effect added by the next step is first looked at by the
    // remover in the following run. The two stun systems further down keep the same order.
    frame.Add<VFX::VFXRemover>("VFXRemover", world, *services.fxPool);
    frame.Add<VFX::VFXAddSystem>("VFXAddSystem", world, *services.fxPool);
    frame.Add<Animator::AnimatorStopper>("AnimatorStopper", world);
    frame.Add<Animator::AnimatorResumer>("AnimatorResumer", world);
    frame.Add<Animator::AnimatorSpeedSystem>("AnimatorSpeedSystem", world);
    frame.Add<Systems::Movement::MoveToPlayerSystem>("MoveToPlayerSystem", world);
    frame.Add<Systems::Movement::MoveAndStopSystem>("MoveAndStopSystem", world);
    frame.Add<Systems::Movement::EnemyRotationSystem>("EnemyRotationSystem", world);
    frame.Add<Abilities::Stun::StunRemover>("StunRemover", world);
    frame.Add<Abilities::Stun::StunAddSystem>("StunAddSystem", world);
    frame.Add<Projectiles::EaseMovingSystem>("EaseMovingSystem", world);
    frame.Add<Projectiles::ReturnProjectileToPool>("ReturnProjectileToPool", world);
    frame.Add<Projectiles::DelayDestroyTransformSystem>("DelayDestroyTransformSystem", world);
    // The three teardown steps depend on this order: the holders step finds nothing until
    // DestroyFlag is set, and after DestroySystem the lists it reads would be gone. A
    // PreDestroyFlag put by a step above is carried out in this same run.
    frame.Add<Destroy::DestroyFlagger>("DestroyFlagger", world);
    frame.Add<Destroy::DestroyableHoldersKiller>("DestroyableHoldersKiller", world);
    frame.Add<Destroy::DestroySystem>("DestroySystem", world);
}

void EcsStartup::Tick() {
    // The list is null until Construct has run, so an early tick does nothing.
    if (_systems) {
        _systems->Run();
    }
}

void EcsStartup::FixedTick() {
    if (_fixedUpdateSystems) {
        _fixedUpdateSystems->Run();
    }
}

}  // namespace Ecs
