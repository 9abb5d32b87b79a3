// The pool of experience crystals by template: a queue per crystal template, handed out from
// the front onto the ground and queued at the back again when collected.
#pragma once

#include <utility>
#include <vector>

#include "di/Di.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include "Scripts/Infrastructure/ObjectPools/RingQueue.h"

namespace engine {
class SceneObject;
struct Template;
}  // namespace engine
namespace Collectables {
class ExperienceCollectable;
}

namespace Infrastructure::ObjectPools {

class ExperiencePool {
public:
    using Interfaces = di::Interfaces<>;

    // Layer of crystals lying on the ground, where the hero's collector looks.
    static constexpr int CollectableLayer = 6;
    // Crystals added to a template's queue found empty.
    static constexpr int RefillSize = 10;

    // Makes sure the template has a queue, then adds `amount` crystals, switched off, at its back.
    void CreatePoolFor(const engine::Template& prefab, int amount);
    // The crystal at the front of the template's queue, at `at` on the collectable layer,
    // switched on and spinning.
    Collectables::ExperienceCollectable& GetEffect(const engine::Template& prefab, engine::Vec3 at);
    // Switched off, queued at the back of its template's queue, no longer spinning.
    void Return(Collectables::ExperienceCollectable& experienceCollectable);

    // Crystals waiting for the template; 0 for a template the pool was not given.
    int Count(const engine::Template& prefab) const;

private:
    struct Pooled {
        engine::Handle<engine::SceneObject> object;
        Collectables::ExperienceCollectable* crystal = nullptr;
    };
    using Queue = RingQueue<Pooled>;

    Queue& QueueOf(const engine::Template& prefab);
    Queue* Find(const engine::Template& prefab);

    // Few templates, so a search beats hashing.
    std::vector<std::pair<const engine::Template*, Queue>> _pools;
};

}  // namespace Infrastructure::ObjectPools
