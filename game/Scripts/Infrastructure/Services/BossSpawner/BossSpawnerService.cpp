/*
 * Picks a boss template from the level number, instantiates it through the injection container,
 * gives it an ECS entity and enters it in the enemy factory's target list. Create stores the boss
 * in _bossComponent, which Stop and CustomReset work from, and CustomReset undoes the list entry,
 * the entity and the body. Only the latest boss is remembered, so CustomReset belongs between two
 * calls of Create.
 */
#include "Scripts/Infrastructure/Services/BossSpawner/BossSpawnerService.h"

#include <algorithm>
#include <vector>

#include "di/EngineBridge.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "physics/Physics.h"

#include "Scripts/Boss/BossBehaviour.h"
#include "Scripts/Ecs/Common/IComponentAdder.h"
#include "Scripts/Ecs/Components/HealthComponent.h"
#include "Scripts/Ecs/Destroy/DestroyComponents.h"
#include "Scripts/Ecs/EcsStartup.h"
#include "Scripts/Ecs/Flags/EnemyType/EnemyTypeCreep.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"
#include "Scripts/Ecs/VFX/VFXComponents.h"
#include "Scripts/Enemy/EnemyHealth.h"
#include "Scripts/Enemy/EntityHolder.h"
#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"

namespace Infrastructure::Services::BossSpawner {

BossSpawnerService::BossSpawnerService(PersistentProgressService& persistentProgressService,
                                       di::Container& diContainer, Factories::EnemyFactory& enemyFactory)
    : _persistentProgressService(persistentProgressService),
      _diContainer(diContainer),
      _enemyFactory(enemyFactory),
      _bossOrder(engine::Resources::Shared().Load<StaticData::BossOrder>(AssetData::AssetPath::BossOrder)) {}

BossSpawnerService::~BossSpawnerService() = default;

const StaticData::BossVariant& BossSpawnerService::GetBossFor(int level) const {
    // The order asset holds at least one variant (checked when it is loaded).
    const int count = static_cast<int>(_bossOrder.BossVariants.size());
    // The second modulo brings negative levels into range too: with 3 variants, level 7 gives 1,
    // and level -1 gives (-1 + 3) % 3 = 2.
    const int index = ((level % count) + count) % count;
    return *_bossOrder.BossVariants[static_cast<std::size_t>(index)];
}

Enemy::EnemyHealth& BossSpawnerService::Create() {
    const int level = _persistentProgressService.Progress().GameStats.CurrentLevel;
    const StaticData::BossVariant& variant = GetBossFor(level);

    engine::InstantiateArgs args;
    args.position = _enemyFactory.GetRandomSpawnPoint();
    args.rotation = engine::Quat(1.f, 0.f, 0.f, 0.f);
    engine::SceneObject& body = di::Instantiate(_diContainer, variant.BossPrefab, args);
    auto* boss = body.GetComponent<Boss::BossBehaviour>();
    auto* health = body.GetComponent<Enemy::EnemyHealth>();
    auto* holder = body.GetComponent<Enemy::EntityHolder>();
    // Checked before the entity is made or the handle stored, so a faulty template leaves no body
    // behind and _bossComponent unchanged.
    if (boss == nullptr || health == nullptr || holder == nullptr) {
        engine::DestroyImmediate(body);
        throw engine::LoadError(variant.BossPrefab +
                                ": a boss body needs BossBehaviour, EnemyHealth and EntityHolder on its root");
    }
    _bossComponent = engine::Handle<Boss::BossBehaviour>(boss);

    const StaticData::BossVariant::Parametres parametres = variant.GetParametres(level, _bossOrder.BossLevelModificator);

    ecs::World& world = Ecs::EcsStartup::World();
    const ecs::Entity entity = world.NewEntity();
    world.Get<Ecs::Flags::EnemyFlag>(entity);
    world.Get<Ecs::VFX::VFXHolder>(entity).Effects.clear();
    // As for every body: the hero's stuns, pushes and pulls reach creeps only.
    if (health->EnemyType() == Enemy::EnemyType::Creep) world.Get<Ecs::Flags::EnemyType::EnemyTypeCreep>(entity);
    world.Get<Ecs::Movement::TransformComponent>(entity).Transform = engine::Handle<engine::Transform>(&body.transform());
    world.Get<Ecs::Movement::RigidbodyComponent>(entity).Rigidbody =
        engine::Handle<physics::RigidBody>(body.GetComponent<physics::RigidBody>());
    world.Get<Ecs::Components::HealthComponent>(entity).Damageable =
        engine::Handle<::Interfaces::IDamageable>(health, health->life());
    world.Get<Ecs::Flags::Active>(entity);
    world.Get<Ecs::Flags::Movable>(entity);
    // The body must know its entity from here on: CustomReset reads it back from this holder to
    // flag the entity for destruction.
    holder->EcsEntity = entity;
    std::vector<Ecs::Common::IComponentAdder*> adders;
    body.GetComponentsInChildren(adders, true);
    // The adders run after the common components are set, so they extend an entity that already
    // has its transform, health and flags.
    for (Ecs::Common::IComponentAdder* adder : adders) adder->AddComponents(entity);

    // The scaled stats go in before the boss starts. It joins the target list last, so an
    // exception thrown earlier in this method leaves no entry in Units.
    boss->SetParametres(parametres.Health, parametres.Speed, parametres.Attack);
    boss->StartBoss();
    _enemyFactory.Units.push_back(boss);
    return *health;
}

void BossSpawnerService::Stop() {
    if (Boss::BossBehaviour* boss = _bossComponent.get()) boss->StopMoving();
}

void BossSpawnerService::CustomReset() {
    Boss::BossBehaviour* boss = _bossComponent.get();
    // Cleared before the null check, so Boss() returns none from here on, even when the body was
    // already destroyed elsewhere.
    _bossComponent = {};
    if (boss == nullptr) return;
    // Whoever destroys a listed target takes it off the list first.
    auto& units = _enemyFactory.Units;
    units.erase(std::remove(units.begin(), units.end(), static_cast<::Units::IPlayerTarget*>(boss)), units.end());
    // The entity is only flagged here, not removed, and only while a world exists. This has to
    // come before the body is destroyed, because the holder sits on that body.
    if (const auto* holder = boss->GetComponent<Enemy::EntityHolder>(); holder != nullptr && Ecs::EcsStartup::HasWorld())
        Ecs::EcsStartup::World().Get<Ecs::Destroy::PreDestroyFlag>(holder->EcsEntity);
    engine::Destroy(boss->object());
}

}  // namespace Infrastructure::Services::BossSpawner
