// Ordered lists of systems: each Run runs them in the order they were added, then deletes the
// list's one-frame component types from every entity.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "ecs/World.h"

namespace ecs {

// A system is an object made once with whatever it needs (the world, its filters, services)
// passed to its constructor; it keeps its state between runs.
class System {
public:
    virtual ~System() = default;
    virtual void Init() {}
    virtual void Run() {}
};

class SystemList {
public:
    explicit SystemList(World& world) : world_(world) {}
    SystemList(const SystemList&) = delete;
    SystemList& operator=(const SystemList&) = delete;

    // Makes the system from the arguments and appends it; it lives as long as the list.
    template <class S, class... Args>
    S& Add(Args&&... args) {
        static_assert(std::is_base_of_v<System, S>, "systems derive from ecs::System");
        auto system = std::make_unique<S>(std::forward<Args>(args)...);
        S& added = *system;
        systems_.push_back(std::move(system));
        return added;
    }

    // Components of type T are deleted from every entity at the end of each Run of this list
    // (and only of this list), in the order the types were marked.
    template <class T>
    SystemList& MarkOneFrame() {
        const std::uint32_t id = world_.PoolOf<T>().TypeId();
        for (const std::uint32_t marked : oneFrame_) {
            if (marked == id) {
                return *this;
            }
        }
        oneFrame_.push_back(id);
        return *this;
    }

    // Calls Init of every system not yet initialised, in order. Run does it first if needed.
    void Init();
    void Run();

private:
    World& world_;
    std::vector<std::unique_ptr<System>> systems_;
    std::vector<std::uint32_t> oneFrame_;
    std::size_t initialised_ = 0;
};

}  // namespace ecs
