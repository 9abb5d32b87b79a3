// One ring of death-particle systems, taken in turn: the oldest is reused even if it still
// plays, tinted between the dying enemy kind's two colours.
#pragma once

#include "di/Di.h"
#include "engine/Handle.h"

#include "Scripts/Infrastructure/ObjectPools/RingQueue.h"

namespace engine {
class ParticleSystem;
class SceneObject;
struct Template;
}  // namespace engine
namespace Infrastructure::StaticData {
struct EnemyStats;
}

namespace Infrastructure::ObjectPools {

class EffectsPool {
public:
    using Interfaces = di::Interfaces<>;

    // Adds `amount` instances of the particle template, switched off, at the back of the ring.
    void CreatePoolFor(const engine::Template& particleSystem, int amount);
    // The front system, switched on and put straight back at the end, its start colour a
    // random blend of the kind's StartColor and EndColor. The caller places it.
    engine::SceneObject& GetEffect(const StaticData::EnemyStats& enemyStats);

    int Count() const { return static_cast<int>(_pools.size()); }

private:
    RingQueue<engine::Handle<engine::ParticleSystem>> _pools;
};

}  // namespace Infrastructure::ObjectPools
