// The errors of the object pools: a key the pool was never given, and (in debug builds) an
// object handed back while it is already in the pool, which would hand it out twice.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Infrastructure::ObjectPools {

class PoolError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;

    // "Pool doesn't contain type {0}" with the key's name.
    static PoolError MissingKey(const std::string& keyName) {
        return PoolError("Pool doesn't contain type " + keyName);
    }
};

class DoubleReturnError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Whether returns are checked against the pool's contents: on in debug builds, or when
// SURVIVOR_POOL_CHECKS is defined to 1.
#ifndef SURVIVOR_POOL_CHECKS
#ifdef NDEBUG
#define SURVIVOR_POOL_CHECKS 0
#else
#define SURVIVOR_POOL_CHECKS 1
#endif
#endif
inline constexpr bool kCheckReturns = SURVIVOR_POOL_CHECKS != 0;

// Fails when `object` is already among `pooled`. Linear, so only where checks are on.
template <class Container, class T>
void CheckNotPooled(const Container& pooled, const T& object, const std::string& what) {
    if constexpr (kCheckReturns) {
        if (std::find(pooled.begin(), pooled.end(), object) != pooled.end())
            throw DoubleReturnError(what + " was returned to its pool twice");
    }
}

}  // namespace Infrastructure::ObjectPools
