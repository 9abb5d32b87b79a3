/*
 * Keeps switched-off enemy bodies in one stack per template, with the template's address as the
 * key. Initialize checks the enemy list and fills the stacks. GetUnit pops a body and EnableEcs
 * gives it a fresh entity; ReturnToPool pushes the body back and DisableEcs flags that entity. A
 * body is therefore reused many times, but each entity serves a single outing.
 */
#include "Scripts/Infrastructure/ObjectPools/EnemyPool.h"

#include <string>

#include "di/EngineBridge.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "physics/RigidBody.h"

#include "Scripts/Ecs/Common/IComponentAdder.h"
#include "Scripts/Ecs/Components/HealthComponent.h"
#include "Scripts/Ecs/Destroy/DestroyComponents.h"
#include "Scripts/Ecs/EcsStartup.h"
#include "Scripts/Ecs/Flags/EnemyType/EnemyTypeCreep.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"
#include "Scripts/Ecs/VFX/VFXComponents.h"
#include "Scripts/Enemy/EffectsHolder.h"
#include "Scripts/Enemy/EnemyHealth.h"
#include "Scripts/Enemy/EntityHolder.h"
#include "Scripts/Enemy/Unit.h"
#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "Scripts/Infrastructure/ObjectPools/PoolError.h"
#include "Scripts/Infrastructure/StaticData/DataError.h"
#include "Scripts/Infrastructure/StaticData/Enemy/EnemyPrefabs.h"

namespace Infrastructure::ObjectPools {

namespace {

// What a body needs for the pool and the combat world to drive it.
void CheckBody(const engine::Template& prefab, engine::SceneObject& body) {
    const auto need = [&](bool present, const char* component) {
        if (!present)
            StaticData::RejectData(prefab.file, "components",
                                   std::string("an enemy body needs a ") + component + " on its root");
    };
    need(body.GetComponent<Enemy::Unit>() != nullptr, "Unit");
    need(body.GetComponent<Enemy::EntityHolder>() != nullptr, "EntityHolder");
    need(body.GetComponent<Enemy::EnemyHealth>() != nullptr, "EnemyHealth");
    need(body.GetComponent<Enemy::EffectsHolder>() != nullptr, "EffectsHolder");
}

}  // namespace

void EnemyPool::Initialize() {
    auto& resources = engine::Resources::Shared();
    const auto& enemies = resources.Load<StaticData::EnemyPrefabs>(AssetData::AssetPath::EnemyPrefabs);
    const std::string file = resources.FileOf(AssetData::AssetPath::EnemyPrefabs).string();
    _enemyPoolDictionary.clear();
    for (std::size_t i = 0; i < enemies.EnemyPrefabsList.size(); ++i) {
        const StaticData::EnemyStats& stats = enemies.EnemyPrefabsList[i];
        // Names the entry in error messages: a bad health in the second entry is reported as
        // EnemyPrefabsList[1].Health.
        const std::string field = "EnemyPrefabsList[" + std::to_string(i) + "]";
        // A kind spawned at no health never reports a change, so it could never die.
        if (!(stats.Health > 0.f)) StaticData::RejectData(file, field + ".Health", "must be above 0");
        const engine::Template* prefab = nullptr;
        // A template that fails to load is reported against the enemy list entry that refers to
        // it.
        try {
            prefab = &resources.LoadTemplate(stats.Prefab);
        } catch (const engine::LoadError& error) {
            StaticData::RejectData(file, field + ".Prefab", error.what());
        }
        _enemyPoolDictionary.emplace_back(prefab, Stack{});
    }
    // Bodies are made only after the whole list has passed its checks, so a bad entry fails before
    // anything is instantiated.
    Spawn();
}

void EnemyPool::Spawn() {
    // Adds to what is already there: a second call would bring an untouched stack from 200 bodies
    // to 400.
    for (auto& [prefab, stack] : _enemyPoolDictionary) Fill(*prefab, stack, PoolSize);
}

// StackOf throws for a template that is not in the enemy list; no stack is created for it here.
void EnemyPool::Add(const engine::Template& prefab, int amount) { Fill(prefab, StackOf(prefab), amount); }

void EnemyPool::Fill(const engine::Template& prefab, Stack& stack, int amount) {
    stack.reserve(stack.size() + static_cast<std::size_t>(amount > 0 ? amount : 0));
    for (int i = 0; i < amount; ++i) {
        engine::SceneObject& body = di::Instantiate(_diContainer, prefab);
        // Bodies of one template have the same components, so the first one put into an empty
        // stack is checked on behalf of the rest.
        if (stack.empty()) CheckBody(prefab, body);
        Enemy::Unit& unit = *body.GetComponent<Enemy::Unit>();
        unit.SetPrefab(&prefab);
        body.SetActive(false);
        stack.emplace_back(&unit);
    }
}

Enemy::Unit& EnemyPool::GetUnit(const engine::Template& prefab, engine::Vec3 position) {
    Stack& stack = StackOf(prefab);
    Enemy::Unit* unit = nullptr;
    // Destroyed bodies are popped and skipped. If a stack holds three dead handles, all three go,
    // 20 new bodies are made and one is taken, leaving 19.
    while (unit == nullptr) {
        if (stack.empty()) Fill(prefab, stack, RefillSize);
        unit = stack.back().get();  // null for a body destroyed behind the pool's back
        stack.pop_back();
    }
    // Moved while still switched off, so whatever runs on activation already sees the new
    // position.
    unit->transform().SetPosition(position);
    unit->object().SetActive(true);
    unit->Initialize();
    EnableEcs(*unit);
    return *unit;
}

void EnemyPool::ReturnToPool(Enemy::Unit& unit, const engine::Template* enemyPrefab) {
    if (enemyPrefab == nullptr) throw PoolError::MissingKey("(no template)");
    Stack& stack = StackOf(*enemyPrefab);
    // Has to come before the push, or the check would find the handle just added. Throwing here
    // also leaves the body and its entity untouched.
    CheckNotPooled(stack, engine::Handle<Enemy::Unit>(&unit), "the enemy body \"" + unit.object().name() + "\"");
    stack.emplace_back(&unit);
    unit.object().SetActive(false);
    DisableEcs(unit);
}

void EnemyPool::EnableEcs(Enemy::Unit& unit) {
    ecs::World& world = Ecs::EcsStartup::World();
    Enemy::EnemyHealth& health = unit.GetEnemyHealth();
    const ecs::Entity entity = world.NewEntity();
    // Get attaches a component the entity does not have yet, which is why the flags below are set
    // by calls whose result is ignored.
    world.Get<Ecs::Flags::EnemyFlag>(entity);
    world.Get<Ecs::VFX::VFXHolder>(entity).Effects.clear();
    // Only creeps: the skills' stuns, pushes and pulls must not reach bosses and mini-bosses.
    if (health.EnemyType() == Enemy::EnemyType::Creep) world.Get<Ecs::Flags::EnemyType::EnemyTypeCreep>(entity);
    world.Get<Ecs::Movement::TransformComponent>(entity).Transform = engine::Handle<engine::Transform>(&unit.transform());
    world.Get<Ecs::Movement::RigidbodyComponent>(entity).Rigidbody =
        engine::Handle<physics::RigidBody>(unit.GetComponent<physics::RigidBody>());
    world.Get<Ecs::Components::HealthComponent>(entity).Damageable =
        engine::Handle<::Interfaces::IDamageable>(&health, health.life());
    // DisableEcs finds the entity through this holder, so it must be replaced on each outing.
    unit.EntityHolder->EcsEntity = entity;
    world.Get<Ecs::Flags::Active>(entity);
    world.Get<Ecs::Flags::Movable>(entity);
    // The adders run last, when the entity already carries the common components.
    for (Ecs::Common::IComponentAdder* adder : unit.ComponentAdders) adder->AddComponents(entity);
}

void EnemyPool::DisableEcs(Enemy::Unit& unit) {
    // The entity is only flagged here, not deleted. The holder keeps the old value until the next
    // EnableEcs.
    Ecs::EcsStartup::World().Get<Ecs::Destroy::PreDestroyFlag>(unit.EntityHolder->EcsEntity);
}

// Matches by address, not by content. The returned reference stays valid while bodies are added,
// because only Initialize adds or removes entries.
EnemyPool::Stack& EnemyPool::StackOf(const engine::Template& prefab) {
    for (auto& [key, stack] : _enemyPoolDictionary)
        if (key == &prefab) return stack;
    throw PoolError::MissingKey(prefab.path);
}

// Handles of destroyed bodies are counted too, until GetUnit pops them.
int EnemyPool::Count(const engine::Template& prefab) const {
    for (const auto& [key, stack] : _enemyPoolDictionary)
        if (key == &prefab) return static_cast<int>(stack.size());
    return 0;
}

std::vector<const engine::Template*> EnemyPool::Prefabs() const {
    std::vector<const engine::Template*> prefabs;
    for (const auto& entry : _enemyPoolDictionary) prefabs.push_back(entry.first);
    return prefabs;
}

}  // namespace Infrastructure::ObjectPools
