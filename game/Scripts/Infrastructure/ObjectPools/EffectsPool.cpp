/*
 * Builds death-particle instances ahead of time and lends them out in rotation. CreatePoolFor has
 * to add at least one usable instance before GetEffect is called. GetEffect queues the handle
 * again before it returns, so callers have nothing to give back.
 */
#include "Scripts/Infrastructure/ObjectPools/EffectsPool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Particles.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

#include "Scripts/Infrastructure/StaticData/DataError.h"
#include "Scripts/Infrastructure/StaticData/Enemy/EnemyPrefabs.h"

namespace Infrastructure::ObjectPools {

void EffectsPool::CreatePoolFor(const engine::Template& particleSystem, int amount) {
    auto& resources = engine::Resources::Shared();
    // A negative amount counts as 0 here: cast directly, -1 would become a huge std::size_t.
    _pools.reserve(_pools.size() + static_cast<std::size_t>(std::max(amount, 0)));
    for (int i = 0; i < amount; ++i) {
        engine::SceneObject& instance = resources.Instantiate(particleSystem);
        instance.SetActive(false);
        auto* particles = instance.GetComponent<engine::ParticleSystem>();
        if (particles == nullptr) {
            engine::DestroyImmediate(instance);
            StaticData::RejectData(particleSystem.file, "components",
                                   "a death effect needs a ParticleSystem on its root");
        }
        _pools.push_back(engine::Handle<engine::ParticleSystem>(particles));
    }
}

engine::SceneObject& EffectsPool::GetEffect(const StaticData::EnemyStats& enemyStats) {
    // Dead handles are dropped for good. With A destroyed in a ring of A, B, C, this returns B and
    // leaves C, B.
    while (!_pools.empty()) {
        engine::Handle<engine::ParticleSystem> front = _pools.front();
        _pools.pop_front();
        engine::ParticleSystem* particles = front.get();
        if (particles == nullptr) continue;  // destroyed behind the pool's back
        _pools.push_back(front);
        particles->startColor = {enemyStats.StartColor, enemyStats.EndColor, true};
        // Switching on plays it with this colour; one still on (still playing) starts over.
        engine::SceneObject& object = particles->object();
        if (object.activeSelf()) particles->Play();
        else object.SetActive(true);
        return object;
    }
    // Reached when the ring was never filled or every instance in it has been destroyed; no
    // template is kept to refill from.
    throw std::logic_error("the death-effect pool is empty");
}

}  // namespace Infrastructure::ObjectPools
