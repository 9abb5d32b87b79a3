// A reference to a bound service that is resolved on first use, so two services
// can name each other without a construction cycle.
#pragma once

#include <stdexcept>

namespace di {

class Container;

template <class T>
class Lazy {
 public:
  using Resolver = T* (*)(Container&);

  // Empty until the container injects a real one; Get() on it is a logic error.
  Lazy() = default;
  Lazy(Container& container, Resolver resolve) : container_(&container), resolve_(resolve) {}

  T& Get() const {
    if (value_ == nullptr) {
      if (container_ == nullptr) throw std::logic_error("di::Lazy used before injection");
      value_ = resolve_(*container_);
    }
    return *value_;
  }
  T* operator->() const { return &Get(); }
  T& operator*() const { return Get(); }

  // True once the first use has resolved the service.
  bool IsResolved() const { return value_ != nullptr; }

 private:
  Container* container_ = nullptr;
  Resolver resolve_ = nullptr;
  mutable T* value_ = nullptr;
};

}  // namespace di
