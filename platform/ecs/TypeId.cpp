// Dense numbers for component types, handed out on first use, so pools and filters are
// found by array index instead of by name or hash.
#include "ecs/TypeId.h"

#include <atomic>

namespace ecs::detail {

std::uint32_t NextTypeId() {
    static std::atomic<std::uint32_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace ecs::detail
