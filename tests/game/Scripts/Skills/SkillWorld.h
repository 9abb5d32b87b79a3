// A running engine with the combat world, physics, the hero's statistics and a container that
// injects skills, for the weapon tests: target bodies on demand and a bare hero object.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "di/Di.h"
#include "di/EngineBridge.h"
#include "support/RunScreens.h"
#include "engine/Engine.h"
#include "engine/ui/Ui.h"
#include "physics/Physics.h"

#include "Scripts/Ecs/Components/HealthComponent.h"
#include "Scripts/Ecs/EcsStartup.h"
#include "Scripts/Ecs/Flags/EnemyType/EnemyTypeCreep.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"
#include "Scripts/Enemy/EnemyHealth.h"
#include "Scripts/Enemy/EntityHolder.h"
#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Infrastructure/Factories/PlayerFactory.h"
#include "Scripts/Infrastructure/ObjectPools/EnemyPool.h"
#include "Scripts/Infrastructure/ObjectPools/FXPool.h"
#include "Scripts/Infrastructure/Services/ParentService/ParentService.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillChooser.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Infrastructure/Services/UI/Pause/PauseButton.h"
#include "Scripts/Infrastructure/Services/VFXText/VFXTextContainer.h"
#include "Scripts/Infrastructure/Services/VFXText/VFXTextService.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/PlayerVariant.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"
#include "Scripts/Units/IPlayerTarget.h"

namespace SkillTests {

// What the enemy factory lists: a body the skills can aim at.
class TargetDummy : public engine::Component, public Units::IPlayerTarget {
public:
    engine::Transform& Transform() override { return transform(); }
    // The component is dereferenced without a check, so the dummy has to sit on an object that
    // also has an EnemyHealth. Enemy() adds one before it adds the dummy.
    Enemy::EnemyHealth& GetEnemyHealth() override { return *GetComponent<Enemy::EnemyHealth>(); }
    // The dummy has no movement of its own, so there is nothing to stop.
    void StopMoving() override {}
};

// The fixture wires real services around one runtime: its constructor loads the Ranger's
// statistics, hooks the combat systems into the frame and physics phases and fills the container.
// A test then places bodies with Enemy(), gets skills through holder() and moves time on with
// Frame(), Frames() or Seconds(), which also drives the combat systems. Enemy() records a target
// in three places, the scene, the entity world and the factory's list, and Remove() takes it out
// of all three. The order of the data members matters, as later ones are initialised with the help
// of earlier ones.
class SkillWorld : public ::testing::Test {
protected:
    using UpgradeType = Infrastructure::StaticData::UpgradeType;

    // Plain pointers into one scene object and its entity. They are valid until Remove() destroys
    // that object, and copies of a Body share the same target.
    struct Body {
        engine::SceneObject* object;
        Enemy::EnemyHealth* health;
        physics::RigidBody* rigidbody;
        ecs::Entity entity;
        // Total damage since the body was made: a health of 99850 gives 100000 - 99850 = 150.
        float lost() const { return Start - health->Health.Value(); }
        // Large enough to take many hits without dying. Floats of this size are about 0.008 apart,
        // so small amounts of damage should be compared with a tolerance.
        static constexpr float Start = 100000.f;
    };

    SkillWorld() {
        // The statistics are loaded first, because the next step overwrites one of the loaded
        // values; a later load could bring the critical hits back.
        stats.LoadStats(rt.resources().Load<Infrastructure::StaticData::PlayerVariant>("PlayerVariants/Ranger"));
        // No critical hits: dealt damage equals the requests.
        stats.GetCurrentFloat(UpgradeType::CriticalChance).SetValue(0.f);
        startup.Construct(fxPool, enemyFactory, stats, vfxTextService);
        // With the systems hooked to the runtime's phases, a test has to advance rt and nothing
        // else; calling Tick() by hand as well would run them twice in a frame.
        rt.AddHook(engine::Phase::Frame, [this] { startup.Tick(); });
        rt.AddHook(engine::Phase::PhysicsStep, [this] { startup.FixedTick(); });

        // The statistics and the factory are bound as ready instances, since they were set up
        // above and the fixture goes on using them. The bindings come before Build(), and holder()
        // resolves after it.
        container.Bind<Infrastructure::Services::PlayerStatsService>().FromInstance(stats);
        container.Bind<Infrastructure::Factories::EnemyFactory>().FromInstance(enemyFactory);
        container.Bind<Infrastructure::Services::ParentService>();
        BindScreens();
        container.Bind<Infrastructure::Services::Skills::SkillHolderService>();
        container.Build();
        hero.transform().SetPosition({0, 0, 0});
    }
    // The list holds plain pointers to dummies that belong to the scene. It is emptied here,
    // before the members, and with them the runtime, are torn down.
    ~SkillWorld() override { enemyFactory.Units.clear(); }

    // The screens the holder drives that these tests reach.
    void BindScreens() {
        namespace S = Infrastructure::Services;
        testsupport::BindRunScreens(container);
        container.Bind<S::PersistentProgressService>();
        container.Bind<S::InGameStats::InGameStatsService>();
        container.Bind<S::Skills::SkillChooser>();
    }

    ecs::World& world() { return Ecs::EcsStartup::World(); }
    Infrastructure::Services::Skills::SkillHolderService& holder() {
        return container.Resolve<Infrastructure::Services::Skills::SkillHolderService>();
    }
    const Infrastructure::StaticData::SkillData& Data(const char* path) {
        return rt.resources().Load<Infrastructure::StaticData::SkillData>(path);
    }

    // A body as enemies are made: health, entity, a solid capsule on a rigid body, listed as a target.
    Body Enemy(engine::Vec3 position, bool creep = true, bool listed = true) {
        engine::SceneObject& object = engine::CreateObject("enemy");
        object.transform().SetPosition(position);
        auto& holder = object.AddComponent<Enemy::EntityHolder>();
        auto& health = object.AddComponent<Enemy::EnemyHealth>();
        // Set to the same constant that lost() subtracts from, so a new body starts with a loss of
        // 0.
        health.Health.SetValue(Body::Start);
        auto& dummy = object.AddComponent<TargetDummy>();
        auto& body = object.AddComponent<physics::RigidBody>();
        auto& capsule = object.AddComponent<physics::CapsuleCollider>();
        capsule.SetRadius(0.4f);
        capsule.SetHeight(1.8f);
        // The centre lies at half the height, 0.9 of 1.8, so the object's position is at the feet
        // of the body and not in its middle.
        capsule.SetCenter({0, 0.9f, 0});
        const ecs::Entity e = world().NewEntity();
        // Get on a new entity adds the component. For the flags the call alone is enough, which is
        // why its result is dropped.
        world().Get<Ecs::Flags::EnemyFlag>(e);
        world().Get<Ecs::Flags::Active>(e);
        // The entity now points at parts of the scene object, so the two have to go together, as
        // they do in Remove().
        world().Get<Ecs::Movement::TransformComponent>(e).Transform = &object.transform();
        world().Get<Ecs::Movement::RigidbodyComponent>(e).Rigidbody = &body;
        // The handle is typed as the interface, so the component's life is passed along with its
        // address to tie the handle to that component.
        world().Get<Ecs::Components::HealthComponent>(e).Damageable =
            engine::Handle<Interfaces::IDamageable>(&health, health.life());
        // Without this the entity is still an active enemy but carries no creep flag, for weapons
        // that treat the types differently.
        if (creep) world().Get<Ecs::Flags::EnemyType::EnemyTypeCreep>(e);
        // The link back from the object to its entity, so that code which meets the body in the
        // scene can find its combat data.
        holder.EcsEntity = e;
        // An unlisted body can still be touched by physics and has its entity, but it is absent
        // from the factory's list of targets.
        if (listed) enemyFactory.Units.push_back(&dummy);
        return {&object, &health, &body, e};
    }

    // Off the target list and out of the scene at once.
    void Remove(const Body& body) {
        // Looked up first, because the component is reached through the object that is destroyed
        // at the end.
        auto* dummy = body.object->GetComponent<TargetDummy>();
        // The list stores interface pointers, and with two base classes the interface part can
        // have another address than the dummy, hence the cast. If the body was made with listed =
        // false, nothing matches and the list stays as it is.
        std::erase(enemyFactory.Units, static_cast<Units::IPlayerTarget*>(dummy));
        world().DestroyEntity(body.entity);
        engine::DestroyImmediate(*body.object);
    }

    void Frame(float dt = 1.f / 60.f) { rt.Frame(dt); }
    void Frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) rt.Frame(dt);
    }
    // Adding 0.5 rounds to the nearest whole frame: 1 s at 1/60 gives 60 frames even if the
    // division comes out just below 60, where a bare cast would give 59.
    void Seconds(float seconds, float dt = 1.f / 60.f) { Frames(static_cast<int>(seconds / dt + 0.5f), dt); }
    // The run's start with the Ranger, going on at once as the buddy offer's answer would: no
    // frame passes, so the weapons' clocks start where the tests expect them.
    void StartAsRanger() {
        const auto& ranger = rt.resources().Load<Infrastructure::StaticData::PlayerVariant>("PlayerVariants/Ranger");
        // The holder is told the variant and the hero's transform before the panel call, which is
        // given the same variant.
        holder().SetPlayerVariant(ranger, hero.transform());
        holder().ShowFirstTimePanel(ranger);
    }

    template <class T>
    std::vector<T*> All() {
        std::vector<T*> found;
        rt.scene().FindAll(found);
        return found;
    }

    // Declared first, so it exists before the members below that load resources or create objects,
    // and it is destroyed after them.
    engine::Runtime rt;
    // The value is of no interest: the comma expression is there to register the component types
    // at this point, after the runtime and before the members below.
    bool registered = (engine::ui::RegisterUiComponents(), physics::RegisterComponents(), true);
    Infrastructure::ObjectPools::FXPool fxPool;
    Infrastructure::Factories::EnemyFactory enemyFactory;
    Infrastructure::Services::PlayerStatsService stats;
    Infrastructure::Services::VFXText::VFXTextService vfxTextService{
        rt.resources().Load<Infrastructure::Services::VFXText::VFXTextContainer>(
            Infrastructure::AssetData::AssetPath::VFXTextContainer)};
    Ecs::EcsStartup startup;
    di::Container container;
    // A reference to an object in the scene, which the fixture does not own. CreateObject names no
    // runtime, so one has to exist by now.
    engine::SceneObject& hero = engine::CreateObject("hero");
};

}  // namespace SkillTests
