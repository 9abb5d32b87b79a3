// An experience crystal on the ground: the amount it gives, the template and pool it goes back
// to, and the entity its pool spins it with. Left by dead enemies and the chest screen.
#pragma once

#include "ecs/Entity.h"

#include "Scripts/Collectables/Collectable.h"

namespace engine {
struct Template;
}
namespace Infrastructure::ObjectPools {
class ExperiencePool;
}

namespace Collectables {

class ExperienceCollectable : public Collectable {
public:
    // The crystal template this one was made from: the key of its pool's queue.
    const engine::Template* CollectablePrefab = nullptr;
    Infrastructure::ObjectPools::ExperiencePool* ExperiencePool = nullptr;
    // Made by the pool: the crystal's spin while it is out of the pool.
    ecs::Entity Entity;

    void SetExperience(float amount) { _experienceAmount = amount; }
    float experienceAmount() const { return _experienceAmount; }
    Infrastructure::Services::Collectables::CollectablesSpawnerService* collectablesSpawner() const {
        return CollectablesSpawner();
    }

    void CollectableUse() override;
    bool TryReturnToPool() override;

private:
    float _experienceAmount = 0.f;
};

}  // namespace Collectables
