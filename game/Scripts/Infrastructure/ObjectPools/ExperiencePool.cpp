/*
 * Keeps crystals in one queue per template and pairs each with an entity for its whole life, so
 * reuse costs no new entity. CreatePoolFor makes both and links the crystal to its template and
 * pool; GetEffect and Return then only move the crystal in and out of the queue, switch its
 * object, and add or remove the entity's Active flag.
 */
#include "Scripts/Infrastructure/ObjectPools/ExperiencePool.h"

#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

#include "Scripts/Collectables/ExperienceCollectable.h"
#include "Scripts/Ecs/EcsStartup.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"
#include "Scripts/Ecs/Rotation/RotationComponent.h"
#include "Scripts/Infrastructure/ObjectPools/PoolError.h"
#include "Scripts/Infrastructure/StaticData/DataError.h"

namespace Infrastructure::ObjectPools {

namespace {

// Degrees per second about the vertical.
constexpr engine::Vec3 kSpin{0.f, 200.f, 0.f};

}  // namespace

// Returns null for an unknown template so that CreatePoolFor can add it. The pointer is good only
// until _pools gains another entry.
ExperiencePool::Queue* ExperiencePool::Find(const engine::Template& prefab) {
    for (auto& [key, queue] : _pools)
        if (key == &prefab) return &queue;
    return nullptr;
}

ExperiencePool::Queue& ExperiencePool::QueueOf(const engine::Template& prefab) {
    if (Queue* queue = Find(prefab)) return *queue;
    throw PoolError::MissingKey(prefab.path);
}

void ExperiencePool::CreatePoolFor(const engine::Template& prefab, int amount) {
    Queue* queue = Find(prefab);
    if (queue == nullptr) queue = &_pools.emplace_back(&prefab, Queue{}).second;
    auto& resources = engine::Resources::Shared();
    ecs::World& world = Ecs::EcsStartup::World();
    queue->reserve(queue->size() + static_cast<std::size_t>(amount > 0 ? amount : 0));
    for (int i = 0; i < amount; ++i) {
        engine::SceneObject& instance = resources.Instantiate(prefab);
        instance.SetActive(false);
        auto* crystal = instance.GetComponent<Collectables::ExperienceCollectable>();
        if (crystal == nullptr) {
            // Destroyed before the error is reported, so the unusable instance does not stay in
            // the scene.
            engine::DestroyImmediate(instance);
            StaticData::RejectData(prefab.file, "components", "a crystal needs an ExperienceCollectable on its root");
        }
        // These links let Return find the right queue from the crystal alone.
        crystal->CollectablePrefab = &prefab;
        crystal->ExperiencePool = this;
        const ecs::Entity entity = world.NewEntity();
        world.Get<Ecs::Rotation::RotationComponent>(entity).RotationSpeed = kSpin;
        world.Get<Ecs::Movement::TransformComponent>(entity).Transform =
            engine::Handle<engine::Transform>(&instance.transform());
        crystal->Entity = entity;
        queue->push_back({engine::Handle<engine::SceneObject>(&instance), crystal});
    }
}

Collectables::ExperienceCollectable& ExperiencePool::GetEffect(const engine::Template& prefab, engine::Vec3 at) {
    Queue* queue = &QueueOf(prefab);
    for (;;) {
        if (queue->empty()) {
            CreatePoolFor(prefab, RefillSize);
            // Looked up again because CreatePoolFor can add entries to _pools, and growing that
            // vector would move the queues.
            queue = &QueueOf(prefab);
        }
        // Copied before the pop, since front() refers to a slot that the queue may overwrite
        // later.
        const Pooled pooled = queue->front();
        queue->pop_front();
        // The handle must be tested before the crystal is used: the crystal is a plain pointer and
        // cannot tell that its object is gone.
        engine::SceneObject* instance = pooled.object.get();
        if (instance == nullptr) continue;  // destroyed behind the pool's back
        instance->transform().SetPosition(at);
        instance->SetLayer(CollectableLayer);
        instance->SetActive(true);
        Ecs::EcsStartup::World().Get<Ecs::Flags::Active>(pooled.crystal->Entity);
        return *pooled.crystal;
    }
}

void ExperiencePool::Return(Collectables::ExperienceCollectable& experienceCollectable) {
    if (experienceCollectable.CollectablePrefab == nullptr) throw PoolError::MissingKey("(no template)");
    Queue& queue = QueueOf(*experienceCollectable.CollectablePrefab);
    const Pooled pooled{engine::Handle<engine::SceneObject>(&experienceCollectable.object()), &experienceCollectable};
    // Runs before any state changes, so a refused return leaves the crystal as it was. Entries are
    // compared by crystal pointer.
    if constexpr (kCheckReturns) {
        if (queue.any_of([&](const Pooled& queued) { return queued.crystal == &experienceCollectable; }))
            throw DoubleReturnError("the crystal \"" + experienceCollectable.object().name() +
                                    "\" was returned to its pool twice");
    }
    experienceCollectable.object().SetActive(false);
    queue.push_back(pooled);
    // The entity itself stays, with its spin and transform, ready for the next GetEffect.
    Ecs::EcsStartup::World().Del<Ecs::Flags::Active>(experienceCollectable.Entity);
}

int ExperiencePool::Count(const engine::Template& prefab) const {
    for (const auto& [key, queue] : _pools)
        if (key == &prefab) return static_cast<int>(queue.size());
    return 0;
}

}  // namespace Infrastructure::ObjectPools
