/*
 * Hands out sequential ids from 0 through one shared atomic counter, throwing std::length_error
 * once an id reaches kMaxTypes.
 */
#include "ecs/TypeId.h"

#include <atomic>
#include <stdexcept>

namespace ecs::detail {

std::uint32_t NextTypeId() {
    static std::atomic<std::uint32_t> next{0};
    const std::uint32_t id = next.fetch_add(1, std::memory_order_relaxed);
    if (id >= kMaxTypes) {
        throw std::length_error("too many component types");
    }
    return id;
}

}  // namespace ecs::detail
