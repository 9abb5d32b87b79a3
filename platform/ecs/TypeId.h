// Dense numbers for component types, handed out on first use, so pools and filters are
// found by array index instead of by name or hash.
#pragma once

#include <cstdint>
#include <type_traits>

namespace ecs::detail {

// Component types a process may use; the next one is refused with std::length_error.
inline constexpr std::uint32_t kMaxTypes = 1024;

std::uint32_t NextTypeId();

template <class T>
std::uint32_t TypeId() {
    static_assert(std::is_same_v<T, std::remove_cvref_t<T>>, "use the bare component type");
    static const std::uint32_t id = NextTypeId();
    return id;
}

}  // namespace ecs::detail
